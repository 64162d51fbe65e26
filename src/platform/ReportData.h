#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QSqlQuery;

namespace platform {

// Rows handed to a printed report: named columns, looked up without regard to
// letter case, and rows of values read once from a query.
class ReportRows {
public:
    ReportRows() = default;
    explicit ReportRows(const QStringList& columns);

    // Reads every remaining row of an executed SELECT.
    static ReportRows fromQuery(QSqlQuery& query);

    const QStringList& columns() const { return columns_; }
    int columnCount() const { return int(columns_.size()); }
    int columnIndex(const QString& name) const;  // -1 when absent
    bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }

    int rowCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.isEmpty(); }
    // Short rows are padded with nulls, long ones cut to the columns.
    void addRow(QVector<QVariant> values);
    void reserveRows(int count) { rows_.reserve(count); }
    const QVector<QVariant>& row(int r) const { return rows_[r]; }
    QVariant value(int row, int column) const;  // null outside the set
    QVariant value(int row, const QString& column) const;

private:
    QStringList columns_;
    QHash<QString, int> index_;  // case-folded name -> column
    QVector<QVector<QVariant>> rows_;
};

// A report's input: the parent rows and, for a header-with-lines report, the
// child rows of each parent row.
class ReportData {
public:
    ReportData() = default;
    explicit ReportData(ReportRows rows) : rows_(std::move(rows)) {}

    static ReportData fromQuery(QSqlQuery& query);
    // Gives each parent row the child rows whose childColumn equals its
    // parentColumn (text compared without regard to case), in child order.
    static ReportData related(ReportRows parent, const ReportRows& child,
                              const QString& parentColumn, const QString& childColumn);
    static ReportData fromQueries(QSqlQuery& parent, QSqlQuery& child,
                                  const QString& parentColumn, const QString& childColumn);

    const ReportRows& rows() const { return rows_; }
    int rowCount() const { return rows_.rowCount(); }
    bool hasChildRows() const { return !children_.isEmpty(); }
    const ReportRows& childRows(int parentRow) const;  // an empty set when there are none
    void setChildRows(int parentRow, ReportRows rows);

private:
    ReportRows rows_;
    QVector<ReportRows> children_;  // one per parent row once any is set
};

// Report amounts are totalled exactly, in ten-thousandths.
constexpr qint64 kUnitsPerOne = 10000;

// A value as ten-thousandths: whole numbers and decimal texts exactly, binary
// floating point rounded to the nearest unit; null and non-numbers are 0.
qint64 toUnits(const QVariant& value);
// Rounded half away from zero to `places` (0..4) decimals, optionally with
// thousands separators: formatUnits(10050, 2) is "1.01".
QString formatUnits(qint64 units, int places = 2, bool thousands = false);
// The exact decimal text of ten-thousandths, as "-1234.5600".
QString unitsToDecimal(qint64 units);

}  // namespace platform
