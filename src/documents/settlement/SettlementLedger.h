#pragma once
#include "db/Decimal.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <optional>

// The open-item ledger: invoice by invoice, what customers still owe
// (AgingDr) and what is still owed to vendors (AgingCr). Every writer of
// open-item rows and every reader of open balances goes through here, so the
// rows a document writes and the balance rule live in one place.
namespace documents {

enum class AgingTable { AgingDr, AgingCr };

QString agingTableName(AgingTable table);

// Document types whose rows name an invoice in lists and reports.
constexpr int kOpeningType = 11;
QVector<int> invoiceRowTypes(AgingTable table);  // {11, 31, 32} or {11, 21, 22}

enum class OpenItemKind { Invoice, ConvertedInvoice, TypedOpening, ImportedOpening, Settlement, Return };

// The rows of one invoice share its key within a year and company: its kind,
// its number, its date and its party. The kind tells apart the invoices of
// the two kinds, which are numbered apart: the invoice's or bill's own type
// (31, 32; 21, 22), or kOpeningType for one typed as an opening balance. The
// number is the serial in AgingDr; in AgingCr the vendor's invoice number,
// or the bill's own serial while it has none (a converted bill), so two such
// bills never join (typed opening bills all hold serial 1 and always carry
// the vendor's number).
struct InvoiceKey {
    qint64 docNo = 0;
    QString vendorInvNo;
    QDate tranDate;
    qint64 partyCode = 0;
    int invType = 0;
};

// A bill known by the vendor's number (AgingCr, a number other than blanks);
// every other invoice or bill is known by its serial.
bool keyedByVendorNumber(AgingTable table, const QString& vendorInvNo);
// A vendor's number as the open items compare it: its ASCII letters in lower case, as SQLite's
// NOCASE compares texts.
QString vendorNumberFolded(QString vendorInvNo);
// The VendorInvNo a bill's row stores: the vendor's number, or none (Null, never blanks).
QVariant vendorNumberValue(const QString& vendorInvNo);

// The number an invoice or bill is shown, typed and listed by: the serial,
// or a bill's vendor number when it has one.
QString keyNumber(AgingTable table, qint64 docNo, const QString& vendorInvNo);

// --- How an open item's number reads where invoices or bills are listed by
// it: the pending lists, the settlement grids and their narrations, the
// aging and settlement reports, the purchase register.

// A bill's number: the vendor's, or "Bill No. " and the serial of a bill
// stored without one (every converted bill).
QString billNumberText(const QString& vendorInvNo, qint64 docNo);

// The number as those places show it: an invoice's serial, a bill's number
// (billNumberText); and where one of the party's invoices (or bills) with
// sales tax carries the same number, a non-tax one's followed by
// " (Non Tax)", so the two are told apart.
QString openItemNumberText(AgingTable table, qint64 docNo, const QString& vendorInvNo, int invType,
                           bool numberOfBothKinds);

// Which numbers a party's invoices of both kinds share, for openItemNumberText.
class OpenItemNumbers {
public:
    explicit OpenItemNumbers(AgingTable table = AgingTable::AgingDr) : table_(table) {}
    // Notes one invoice row (its own or an opening one) of the party.
    void add(qint64 party, qint64 docNo, const QString& vendorInvNo, int invType);
    bool ofBothKinds(qint64 party, qint64 docNo, const QString& vendorInvNo) const;
    QString text(qint64 party, qint64 docNo, const QString& vendorInvNo, int invType) const;
    QString text(const InvoiceKey& k) const { return text(k.partyCode, k.docNo, k.vendorInvNo, k.invType); }

private:
    struct Number {
        qint64 party = 0;
        qint64 serial = 0;  // 0 for a bill known by the vendor's number
        QString vendor;     // that number, its ASCII letters folded as the key compares them
        bool operator==(const Number&) const = default;
    };
    friend size_t qHash(const Number& n, size_t seed = 0) noexcept {
        return qHashMulti(seed, n.party, n.serial, n.vendor);
    }
    Number number(qint64 party, qint64 docNo, const QString& vendorInvNo) const;
    AgingTable table_;
    QHash<Number, int> kinds_;  // 1 with sales tax, 2 without, 3 both
};

// The invoice rows of posted, uncancelled documents of the year and company
// (of one party when given).
OpenItemNumbers openItemNumbers(const QSqlDatabase& db, AgingTable table, int fyid, int companyId,
                                std::optional<qint64> party = std::nullopt);

// "with sales tax", "without sales tax" or "brought forward", after the word
// and number of an invoice of that kind.
QString invoiceKindText(int invType);

// The invoice key in SQL, over a table's rows under an alias; every reader of
// open items spells the key through these.
// The expressions a group of one invoice's rows is formed by (for GROUP BY).
QString openItemKeyGroup(AgingTable table, const QString& alias);
// The same, named KeyType, KeySerial, KeyNumber, KeyDate and KeyParty (for a
// grouped sub-result).
QString openItemKeySelect(AgingTable table, const QString& alias);
// A row (rowAlias) belongs to the group (groupAlias, of openItemKeySelect).
QString openItemKeyJoin(AgingTable table, const QString& groupAlias, const QString& rowAlias);
// A row belongs to the invoice of the key; its values are appended to binds.
QString openItemKeyMatch(AgingTable table, const QString& alias, const InvoiceKey& key, QVariantList& binds);

// One open-item row, apart from the writer's TranNo and the year and company,
// which the writing functions add.
struct OpenItem {
    qint64 serial = 0;  // the stored row's key; 0 for a row not stored yet
    OpenItemKind kind = OpenItemKind::Invoice;
    int tranType = 0;
    int invType = 0;  // the kind of the invoice the row belongs to (InvoiceKey)
    qint64 docNo = 0;
    qint64 docNo2 = 0;
    QString vendorInvNo;
    QDate tranDate;
    QDate tranDate2;
    qint64 partyCode = 0;
    db::Decimal trAmount;
    db::Decimal trAmountExTax;
    db::Decimal returned;  // the Return column
    db::Decimal payment;
    db::Decimal whTaxRt, whTax;
    db::Decimal floodTaxRt, floodTax;
    db::Decimal stRt, sTax;
    db::Decimal advAdj;
    db::Decimal discount;
    db::Decimal totPayment;

    InvoiceKey key() const { return {docNo, vendorInvNo, tranDate, partyCode, invType}; }
};

// An invoice still open: its first invoice row and the totals of its group.
struct OpenInvoice {
    qint64 tranNo = 0;
    int tranType = 0;
    int invType = 0;  // the invoice's kind (InvoiceKey)
    qint64 docNo = 0;
    QString vendorInvNo;
    QDate tranDate;
    qint64 partyCode = 0;
    db::Decimal trAmounts;
    db::Decimal trAmountsExTax;  // the largest of the group
    db::Decimal returns, payments, whTaxs, floodTaxs, gsTaxs, advAdjs, discounts, totPayments;
    db::Decimal balAmt;  // trAmounts - totPayments

    InvoiceKey key() const { return {docNo, vendorInvNo, tranDate, partyCode, invType}; }
};

// --- The rows each kind of writer produces

// A sale invoice (31, 32) or purchase bill (21, 22) on its own save. The
// sales tax total is the settlement base on 31 and 21, the net total on 32
// and 22; what was paid on the document itself settles it at once.
OpenItem invoiceItem(int tranType, qint64 serial, const QDate& date, qint64 party,
                     const db::Decimal& netTotal, const db::Decimal& salesTaxTotal,
                     const db::Decimal& paidOnDocument, const QString& vendorInvNo = {});

// The one row a conversion gives the invoice or bill it creates.
OpenItem convertedInvoiceItem(int tranType, qint64 serial, const QDate& date, qint64 party,
                              const db::Decimal& amountOwed, const db::Decimal& salesTaxTotal,
                              const QString& vendorInvNo = {});

// An opening invoice of a customer typed invoice by invoice.
OpenItem typedOpeningInvoice(qint64 invoiceNo, const QDate& date, qint64 party,
                             const db::Decimal& amount, const db::Decimal& salesTax);
// An opening bill of a vendor: serial 1, told apart by the vendor's number and date.
// Both typed kinds are of kind kOpeningType.
OpenItem typedOpeningBill(const QString& vendorInvNo, const QDate& date, qint64 party,
                          const db::Decimal& amount, const db::Decimal& amountExTax);

// An invoice still open at the end of another year, carried as an opening row
// of the same key, kind included.
OpenItem importedOpeningItem(AgingTable table, const OpenInvoice& open);

// What a receipt or payment settles on one invoice, from its settlement grid.
struct SettlementAmounts {
    db::Decimal payment;
    db::Decimal whTaxRt, whTax;
    db::Decimal floodTaxRt, floodTax;
    db::Decimal stRt, sTax;
    db::Decimal advAdj;
    db::Decimal discount;
    db::Decimal totPayment;
};
OpenItem settlementItem(int tranType, qint64 serial, const QDate& date, const OpenInvoice& settled,
                        const SettlementAmounts& amounts);

// A sale (35) or purchase (25) return against an invoice: it takes the
// return's balance (net total less what was paid back) off the invoice.
OpenItem returnItem(int tranType, qint64 serial, const QDate& date, const InvoiceKey& returned,
                    const db::Decimal& netTotal, const db::Decimal& paidBack);

// --- Writing: every function is one unit and joins an outer write guard.

// A row that could not be found again by its invoice key (no date, number,
// party or kind) is never written: throws DbError.
void requireOpenItemKey(AgingTable table, const OpenItem& item);

// One-row writers (invoices, bills, returns): the document's rows are replaced
// by its one row, or by none when the document is cancelled (no item).
void writeDocumentItem(const QSqlDatabase& db, AgingTable table, qint64 tranNo, int fyid,
                       int companyId, const std::optional<OpenItem>& item);

// Grid writers: the document's rows (of one party when given) become exactly
// the items kept. A kept item with a serial updates that stored row, which
// must be one of the document's rows in scope; one without is added; stored
// rows not kept are deleted. Returns the serials of the kept items, in order.
QVector<qint64> writeGridItems(const QSqlDatabase& db, AgingTable table, qint64 tranNo,
                               std::optional<qint64> party, const QVector<OpenItem>& kept,
                               int fyid, int companyId);

// The import: rows added to the document, none removed.
void addItems(const QSqlDatabase& db, AgingTable table, qint64 tranNo,
              const QVector<OpenItem>& items, int fyid, int companyId);

// The document's stored rows (of one party when given), in Serial order.
QVector<OpenItem> storedItems(const QSqlDatabase& db, AgingTable table, qint64 tranNo,
                              std::optional<qint64> party = std::nullopt);

// --- Reading balances

struct OpenInvoiceQuery {
    AgingTable table = AgingTable::AgingDr;
    QVector<int> types;  // invoice-row types to list; empty: invoiceRowTypes(table)
    int fyid = 0;
    int companyId = 0;
    std::optional<qint64> party;
};

// Every invoice of the year and company with a positive open balance: one
// line per invoice key, named by its first invoice row of the requested types
// whose document is posted and not cancelled. Only rows of posted, uncancelled
// documents count. Ordered by date, then serial (AgingCr: date, then the
// vendor's number).
QVector<OpenInvoice> OpenInvoiceBalance(const QSqlDatabase& db, const OpenInvoiceQuery& query);

// A document's open-item key already names another stored invoice or bill
// of that kind of the party in the year and company (not the document
// itself), so the two would merge into one open item.
bool openItemKeyTaken(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key, int fyid,
                      int companyId, qint64 exceptTranNo);
// Rows of other documents (settlements, returns) point at the key, so the
// document that owns it cannot change its serial, date or party. Those rows
// are looked for in the owner's year (fyid) and every later year of the
// company: an invoice carried open into the next year is settled and returned
// there, and one paid in full may still be returned there.
bool openItemKeySettled(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key, int fyid,
                        int companyId, qint64 ownerTranNo);

// A document whose rows point at a key: a receipt, payment or return.
struct KeyPointer {
    qint64 tranNo = 0;
    int tranType = 0;
    qint64 docNo = 0;
    int fyid = 0;
    QString typeName;  // the type's name ("Cash Receipt", "Sale Return"), empty for a type without one
    QString year;      // its year's abbreviation
};
// The documents pointing at the key, as openItemKeySettled finds them: by
// year, then type and serial.
QVector<KeyPointer> documentsOnKey(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key, int fyid,
                                   int companyId, qint64 ownerTranNo);

// What the rows of other documents (settlements, returns) settle on the key,
// in the same years.
db::Decimal settledOnKey(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key, int fyid,
                         int companyId, qint64 ownerTranNo);

// The open balance of one invoice key (zero or below when settled).
db::Decimal invoiceBalance(const QSqlDatabase& db, AgingTable table, const InvoiceKey& key,
                           int fyid, int companyId);

}  // namespace documents
