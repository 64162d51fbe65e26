#pragma once
#include "db/Decimal.h"
#include "documents/form/DrillDown.h"
#include "platform/GridColumns.h"
#include "platform/ReportData.h"
#include "session/Periods.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace reports {

// How a report window's pickers start (the period helpers live with the login state).
using session::DefaultPeriod;
using session::Period;
using session::PeriodForm;

// The exact total of an amount column of a result, empty amounts as 0.
db::Decimal sumColumn(const platform::ReportRows& rows, const QString& column);

// One column of a report grid: its caption, the result column it shows and
// how a value reads.
struct GridColumn {
    QString caption;
    QString column;
    std::function<QString(const QVariant&)> format;  // unset: the value as text
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    platform::ColumnKind kind = platform::ColumnKind::Measured;
};

// How a report grid writes an amount: two places, a negative in brackets.
inline const QString kMoneyCellForm = QStringLiteral("0.00;(0.00)");
// An amount cell of a report grid; empty where the amount is.
QString moneyCell(const QVariant& v);
// The same grouped in thousands ("#,##0.00;(#,##0.00)"), for a grid that groups its figures' digits.
QString groupedMoneyCell(const QVariant& v);
// A quantity, rate or unit cost cell of a report grid, in the one form of quantities ungrouped
// (db::formatPlainQuantity): the decimals it holds, two at least, up to four; empty where it is.
QString quantityCell(const QVariant& v);
// The same grouped in thousands (db::formatQuantity), for a grid that groups its figures' digits.
QString groupedQuantityCell(const QVariant& v);
// A date cell of a report grid (dd-mm-yy) from a stored date or date and time.
QString dateCell(const QVariant& v);
// A report window's date picker: a calendar drops down, the date reads dd-MM-yyyy.
QDateEdit* reportDatePicker(const QString& name, QWidget* parent);
// A report window's heading: bold, four points above the window's font.
QLabel* reportHeading(const QString& text, QWidget* parent);
// A report window's button with its control name.
QPushButton* reportButton(const QString& caption, const QString& name, QWidget* parent);

// The rows a report grid reads, however a result keeps them: a count, the
// columns by name and one cell at a time.
class GridRows {
public:
    virtual ~GridRows() = default;
    virtual int rowCount() const = 0;
    virtual int columnIndex(const QString& name) const = 0;  // -1 when absent
    virtual QVariant value(int row, int column) const = 0;   // null outside the rows
    QVariant value(int row, const QString& column) const { return value(row, columnIndex(column)); }
};

// A read-only grid model over a report's result; the result stays the
// window's and is only read here.
class ReportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ReportGridModel(QVector<GridColumn> columns, QObject* parent = nullptr);

    void attach(std::shared_ptr<const platform::ReportRows> rows);
    void attach(std::shared_ptr<const GridRows> rows);
    void detach();
    // The result as attached: a set of rows (null when compact rows are attached),
    // and the rows as the grid reads them.
    const platform::ReportRows* rows() const { return table_.get(); }
    const GridRows* source() const { return rows_.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVector<GridColumn> columns_;
    QVector<int> source_;  // result column of each grid column, -1 when absent
    std::shared_ptr<const platform::ReportRows> table_;
    std::shared_ptr<const GridRows> rows_;
};

// A read-only report grid over its model: whole rows selected, one at a time; its
// columns show their headings and values whole.
void styleReportGrid(QTableView* grid, ReportGridModel* model);

// The base of report windows: opens at the top left of the main window,
// keeps the current line's TranNo and TranType in the hidden boxes LTranNo
// and LTranType, and opens the line's document on a double-click.
class ReportForm : public QWidget {
    Q_OBJECT
public:
    QLineEdit* LTranNo;
    QLineEdit* LTranType;

    // The grid's current line (-1 when there is none).
    int currentLine() const { return current_; }
    // Moves the current line, as a click on the grid does.
    void setCurrentLine(int row);
    // What a double-click on the current line does.
    documents::DrillDownOutcome drillDown();

protected:
    explicit ReportForm(QWidget* parent = nullptr);
    // At the first showing: Tab follows the screen, every grid column shows and the first
    // control in Tab order takes the focus.
    void showEvent(QShowEvent* event) override;

    void bindGrid(QTableView* grid, ReportGridModel* model,
                  const documents::DrillDownCaller& caller = {});
    // Detaching before a run leaves the grid and the current-line boxes empty.
    void detachResult();
    void attachResult(std::shared_ptr<const platform::ReportRows> rows);
    void attachResult(std::shared_ptr<const GridRows> rows);

    // For windows that show more of the current line.
    virtual void currentLineChanged(int row);
    // The control the window opens on; null: its first control in Tab order.
    virtual QWidget* openingFocus() { return nullptr; }

private:
    QTableView* grid_ = nullptr;
    ReportGridModel* model_ = nullptr;
    documents::DrillDownCaller caller_;
    int current_ = -1;
    bool laidOut_ = false;
};

}  // namespace reports
