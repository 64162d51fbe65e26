#pragma once
#include "db/Decimal.h"
#include "documents/form/DocumentChecks.h"
#include "documents/settlement/SettlementLedger.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

// The opening pending invoices of a customer (AgingDr) or bills of a vendor
// (AgingCr) in the year's opening-balance document, as their window edits
// them: four columns (number, date, amount, second amount), rules per cell,
// and a save that leaves the party's stored rows exactly the rows kept.
namespace documents {

struct OpeningInvoiceRow {
    qint64 serial = 0;  // the stored row, 0 for a new one
    QString number;     // the invoice number (AgingDr) or the vendor's number (AgingCr)
    QDate date;
    std::optional<db::Decimal> amount;
    std::optional<db::Decimal> amount2;
    // A stored row as it was read. Left as it was, it is written back as it is; while its number
    // stays the same number (a vendor's number in any case of its letters) it keeps its key: the
    // kind of the invoice carried from another year, and its serial (a bill's own, shown as its
    // number while it has no vendor's number). Another number makes it an invoice typed here.
    std::optional<OpenItem> stored;
    bool isBlank() const { return number.isEmpty() && !date.isValid() && !amount && !amount2; }
};

class OpeningInvoiceSet {
public:
    static constexpr int kRows = 100;
    static constexpr int kMoreRows = 10;  // blank rows after a stored set that fills the grid
    enum Column { Number = 0, Date = 1, Amount = 2, Amount2 = 3 };

    OpeningInvoiceSet() = default;
    // The party's stored rows in Serial order, padded with blank rows to 100
    // (a larger stored set is shown whole, with a few blank rows after it).
    static OpeningInvoiceSet load(const QSqlDatabase& db, AgingTable table, qint64 tranNo, qint64 party);
    // A set of blank rows only.
    static OpeningInvoiceSet blank(AgingTable table, qint64 party);

    AgingTable table() const { return table_; }
    qint64 party() const { return party_; }
    int rowCount() const { return int(rows_.size()); }
    const OpeningInvoiceRow& row(int r) const { return rows_[r]; }
    QString cellText(int row, int column) const;

    // The messages that keep a cell closed, in order; none when it may be edited.
    QStringList editRefusals(int row, int column) const;
    // Takes a typed value when the column's rule accepts it (an empty text
    // clears the cell); false leaves the cell as it was.
    bool setCell(int row, int column, const QString& text);
    // Whether the cell would take the typed value (setCell's rule), leaving it as it is.
    bool takes(int row, int column, const QString& text) const;

    // The totals of the two amount columns.
    db::Decimal total(int column) const;

    // Rows given a number and a date are kept; two of them with one key would
    // list one invoice twice, so they are refused.
    std::optional<Refusal> check() const;
    QVector<OpenItem> keptItems() const;
    // While returns or settlements of other documents point at a stored row, its number and
    // date stay, it is not dropped, and its amount is not brought below what they settle and
    // return on it: the refusal names the row and what points at it.
    std::optional<Refusal> settledRefusal(const QSqlDatabase& db, qint64 tranNo, int fyid, int companyId) const;
    // Joins the caller's write guard.
    void write(const QSqlDatabase& db, qint64 tranNo, int fyid, int companyId) const;

private:
    // The open-item row a kept row is written as.
    OpenItem keptItem(const OpeningInvoiceRow& row) const;
    // Types the text into the row's cell when the column's rule takes it.
    bool typeInto(OpeningInvoiceRow& row, int column, const QString& text) const;

    AgingTable table_ = AgingTable::AgingDr;
    qint64 party_ = 0;
    QVector<OpeningInvoiceRow> rows_;
};

// A date as typed: "dd-MM-yyyy" and the other usual day-first forms.
QDate typedDate(const QString& text);

}  // namespace documents
