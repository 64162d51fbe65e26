#include "documents/trade/DocumentConversion.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Recordset.h"
#include "db/RowVersion.h"
#include "documents/prints/AmountToWords.h"
#include "documents/form/DocumentNumbering.h"
#include "documents/grids/ItemLineGrid.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"

namespace documents {

using db::Decimal;

namespace {

// The names the table below is written in.
constexpr ConversionPosting NoPosting = ConversionPosting::None;
constexpr ConversionPosting SalesTax = ConversionPosting::SalesTax;
constexpr ConversionPosting NonTax = ConversionPosting::NonTax;
constexpr ConversionPosting PurchaseTax = ConversionPosting::PurchaseTax;
constexpr ConversionPosting PurchaseNonTax = ConversionPosting::PurchaseNonTax;
constexpr ConversionAmount Posting = ConversionAmount::Posting;
constexpr ConversionAmount ExclTax = ConversionAmount::ExclTax;
constexpr ConversionAmount SourceAmount = ConversionAmount::SourceAmount;

// What the target's header takes from the source, a flag each; what is not
// named is left as a new document has it.
enum Header : unsigned {
    Employee = 1u << 0,            // EmpID (else 0)
    Job = 1u << 1,                 // the job (else 0)
    Location = 1u << 2,            // LocationTo (else the login's location)
    References = 1u << 3,          // D1 and D1Date
    Reference2 = 1u << 4,          // D2 and D2Date
    SourceAsReference2 = 1u << 5,  // D2 and D2Date: the source's own serial and date
    SourceDateAsD1Date = 1u << 6,  // with References: D1Date is the source's date
    Texts = 1u << 7,               // Text6 to Text8 (time of supply, vehicle, driver)
    TimeOfSupply = 1u << 8,        // Text6: the time of the conversion
};

// The source window's button: its name, caption, timer and save action.
struct Button {
    const char* name;
    const char* caption;
    const char* timer;
    quint8 action;
};

// The source as the refusals name it.
QString sourceWord(int sourceType) {
    switch (sourceType) {
    case 91: return QStringLiteral("quotation");
    case 93: return QStringLiteral("sale order");
    case 94: return QStringLiteral("delivery challan");
    case 31:
    case 32: return QStringLiteral("sale invoice");
    case 30: return QStringLiteral("gate pass");
    case 92: return QStringLiteral("purchase order");
    case 20: return QStringLiteral("inwards gate pass");
    }
    return {};
}

// One conversion. An invoice or a bill is posted as the company posts, into
// "Sales" or "Purchases"; every other target is stored posted. `more` sets
// what only a few rows have.
ConversionRow row(int source, int target, const char* noteColumn, ConversionPosting posting, ConversionAmount amount,
                  unsigned header, const Button& button, const std::function<void(ConversionRow&)>& more = {}) {
    ConversionRow r;
    r.sourceType = source;
    r.targetType = target;
    r.noteColumn = QString::fromLatin1(noteColumn);
    r.posting = posting;
    r.amount = amount;
    r.employeeKept = header & Employee;
    r.jobKept = header & Job;
    r.locationKept = header & Location;
    r.referencesKept = header & References;
    r.reference2Kept = header & Reference2;
    r.sourceAsReference2 = header & SourceAsReference2;
    r.sourceDateAsD1Date = header & SourceDateAsD1Date;
    r.textsKept = header & Texts;
    r.timeOfSupply = header & TimeOfSupply;
    r.alwaysPosted = posting == NoPosting;
    if (posting == SalesTax || posting == NonTax) {
        r.secondAccount = 40001001;
        r.secondName = QStringLiteral("Sales");
    } else if (posting == PurchaseTax || posting == PurchaseNonTax) {
        r.secondAccount = 50001002;
        r.secondName = QStringLiteral("Purchases");
    }
    r.buttonName = QString::fromLatin1(button.name);
    r.caption = QString::fromLatin1(button.caption);
    r.timerName = QString::fromLatin1(button.timer);
    r.action = button.action;
    r.sourceWord = sourceWord(source);
    if (more) more(r);
    return r;
}

// The note names the target by this prefix, not its type's.
std::function<void(ConversionRow&)> prefixed(const char* prefix) {
    return [prefix](ConversionRow& r) { r.notePrefix = QString::fromLatin1(prefix); };
}

// The note is the target's bare serial, today's date beside it.
void serialNote(ConversionRow& r) { r.noteIsSerial = true; }

// A second conversion into this kind is refused with `refusal` (%1 the note).
void once(ConversionRow& r, const char* refusal) {
    r.once = true;
    r.onceText = QString::fromLatin1(refusal);
}

// A source's date as the references of its target hold it.
QString sourceDateText(const db::Recordset& src) {
    return QDate::fromString(src.text(QStringLiteral("TranDate")).left(10), Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy"));
}

// Each conversion writes a new document and the note names the latest one,
// unless the row says `once`. A row: source, target, the source's note column,
// the target's posting and amount, what its header takes from the source;
// then the source window's button.
QVector<ConversionRow> buildTable() {
    const Button order{"ConvertBttn", "Convert Order", "ConvertTimerOrder", 5};
    const Button challan{"ConvertBttn2", "Convert D.C.", "ConvertTimerDC", 4};
    const Button taxInvoice{"ConvertBttn3", "Convert Invoice (Tax)", "ConvertTimerInvoice", 3};
    const char* const challanOnce =
        "This sale invoice already names delivery challan No. %1. It cannot be converted into another one.";
    const char* const passOnce =
        "This sale invoice has already been converted (%1). It cannot be converted into another outwards gate pass.";
    const char* const taxBill = "Purchase (Tax) No. ";
    const char* const nonTaxBill = "Purchase (Non Tax) No. ";
    return {
        // The quotation.
        row(91, 93, "Text9", NoPosting, ExclTax, Employee, order,
            [](ConversionRow& r) { r.fixedStockFlag = 1; }),  // an order never counts in stock
        row(91, 94, "Text10", NoPosting, ExclTax, TimeOfSupply, challan),
        row(91, 31, "Text11", SalesTax, Posting, Employee, taxInvoice),
        row(91, 32, "Text11", NonTax, Posting, Employee,
            {"ConvertBttn4", "Convert Invoice", "ConvertTimerInvoiceSimple", 2}),

        // The sale order: its reference and date travel with it.
        row(93, 94, "Text9", NoPosting, ExclTax, Job | References | SourceDateAsD1Date | SourceAsReference2 | TimeOfSupply,
            challan),
        row(93, 31, "Text10", SalesTax, Posting, Employee | Job | References | SourceDateAsD1Date, taxInvoice),
        row(93, 32, "Text10", NonTax, Posting, Employee | Job | References | SourceDateAsD1Date,
            {"ConvertBttn4", "Convert Invoice", "ConvertTimerInvoiceSimple", 2}),

        // The sales tax invoice: one challan and one gate pass, never a second.
        row(31, 94, "D2", NoPosting, SourceAmount, Job | Location | References | TimeOfSupply, challan,
            [=](ConversionRow& r) {
                serialNote(r);
                once(r, challanOnce);
            }),
        row(31, 30, "Text10", NoPosting, ExclTax, Job | Location | References | Reference2 | TimeOfSupply,
            {"ConvertBttn3", "Convert O.G.P.", "ConvertTimerOGP", 5}, [=](ConversionRow& r) { once(r, passOnce); }),

        // The delivery challan: Text10 names the latest invoice, Text9 the latest gate pass.
        row(94, 31, "Text10", SalesTax, Posting, Job | Location | References | SourceAsReference2, taxInvoice),
        row(94, 32, "Text10", NonTax, Posting, Job | Location | References | SourceAsReference2,
            {"ConvertBttn4", "Convert Invoice", "ConvertTimerInvoice2", 4}),
        row(94, 30, "Text9", NoPosting, ExclTax, Job | Location | References | SourceAsReference2 | Texts,
            {"ConvertBttn5", "Convert O.G.P.", "ConvertTimerOGP", 5}),

        // The outwards gate pass: its references, job and location travel with it.
        row(30, 31, "Text9", SalesTax, Posting, Job | Location | References | Reference2, taxInvoice),
        row(30, 32, "Text9", NonTax, Posting, Job | Location | References | Reference2,
            {"ConvertBttn4", "Convert Invoice", "ConvertTimerInvoice2", 4}),

        // The non-tax sale invoice: the same two targets as the sales tax invoice, as often as asked.
        row(32, 94, "D2", NoPosting, SourceAmount, Job | Location | References | TimeOfSupply, challan, serialNote),
        row(32, 30, "Text10", NoPosting, ExclTax, Job | Location | References | Reference2 | TimeOfSupply,
            {"ConvertBttn3", "Convert O.G.P.", "ConvertTimerOGP", 5}),

        // The purchase order: into a bill as often as goods arrive, the order's
        // serial and date its second reference (the vendor's invoice is typed
        // in the bill later); into an inwards gate pass at the company's own
        // location (the vendor's challan, vehicle and driver typed in the pass).
        row(92, 21, "Text10", PurchaseTax, Posting, Employee | Job | SourceAsReference2,
            {"ConvertBttn", "Convert Purchase (Tax)", "ConvertTimer", 3}, prefixed(taxBill)),
        row(92, 20, "Text9", NoPosting, ExclTax, Employee | Job | SourceAsReference2 | TimeOfSupply,
            {"ConvertBttn2", "Convert I.G.P.", "ConvertTimerIGP", 4}),
        row(92, 22, "Text10", PurchaseNonTax, Posting, Employee | Job | SourceAsReference2,
            {"ConvertBttn3", "Convert Purchase", "ConvertTimer2", 2}, prefixed(nonTaxBill)),

        // The inwards gate pass: into a bill at its location and for its job,
        // with the purchase order reference it holds.
        row(20, 21, "Text9", PurchaseTax, Posting, Job | Location | Reference2,
            {"ConvertBttn3", "Convert Purchase (Tax)", "ConvertTimerInvoice", 3}, prefixed(taxBill)),
        row(20, 22, "Text9", PurchaseNonTax, Posting, Job | Location | Reference2,
            {"ConvertBttn4", "Convert Purchase", "ConvertTimerInvoice2", 4}, prefixed(nonTaxBill)),
    };
}

const QStringList kCopiedLineColumns = {
    QStringLiteral("ItemCode"),     QStringLiteral("ItemName"),  QStringLiteral("ProductSerials"),
    QStringLiteral("Packs"),        QStringLiteral("PackPcs"),   QStringLiteral("Unit"),
    QStringLiteral("Rate"),         QStringLiteral("GrossAmt"),  QStringLiteral("DiscRate"),
    QStringLiteral("DiscAmt"),      QStringLiteral("ItemValue"), QStringLiteral("Tax1RateType"),
    QStringLiteral("Tax1Rate"),     QStringLiteral("Tax1Amt"),   QStringLiteral("Tax2RateType"),
    QStringLiteral("Tax2Rate"),     QStringLiteral("Tax2Amt"),   QStringLiteral("TotalInclTax"),
    QStringLiteral("StockOut"),     QStringLiteral("StockIn"),   QStringLiteral("Serial")};

bool purchase(ConversionPosting p) { return p == ConversionPosting::PurchaseTax || p == ConversionPosting::PurchaseNonTax; }
// A target of the purchase chain: a bill, or the inwards gate pass that posts nothing.
bool purchaseSide(const ConversionRow& row) { return purchase(row.posting) || row.targetType == 20; }
bool taxFree(ConversionPosting p) { return p == ConversionPosting::NonTax || p == ConversionPosting::PurchaseNonTax; }

db::Recordset sourceHeader(const QSqlDatabase& db, const ConversionRow& row, qint64 tranNo) {
    db::Recordset h = db::Recordset::open(
        db, QStringLiteral("SELECT * FROM Transactions WHERE TranNo = ? AND TranType = ?"), {tranNo, row.sourceType});
    if (h.isEmpty()) throw db::DbError(QStringLiteral("The saved %1 is no longer there.").arg(row.sourceWord));
    return h;
}

QString notePrefix(const ConversionRow& row) {
    if (!row.notePrefix.isEmpty()) return row.notePrefix;
    const session::DocumentType* t = session::documentType(row.targetType);
    return t ? t->notePrefix : QString();
}

void add(QVector<LedgerLine>& out, Side side, const TradeAccount& a, const QString& desc, const Decimal& amount) {
    if (side == Side::Debit) out.append({a.code, a.name, desc, amount, std::nullopt});
    else out.append({a.code, a.name, desc, std::nullopt, amount});
}

// The ledger lines of a converted invoice or bill, in their order.
QVector<LedgerLine> conversionLedgerLines(ConversionPosting p, const TradeFigures& f) {
    const TradeTotals& t = f.totals;
    const Decimal zero;
    const QString named = f.party.name + QStringLiteral(" - ") + f.narration;
    const TradeAccount salesTax{22001002, QStringLiteral("Sales Tax Payable")};
    const TradeAccount excise{22001003, QStringLiteral("Excise Duty Payable")};
    QVector<LedgerLine> out;
    if (!purchase(p)) {
        add(out, Side::Debit, f.party, f.narration, t.netTotal);
        if (p == ConversionPosting::SalesTax) {
            if (t.salesTax > zero) add(out, Side::Credit, salesTax, named, t.salesTax);
            if (t.exciseDuty > zero) add(out, Side::Credit, excise, named, t.exciseDuty);
        }
        add(out, Side::Credit, f.second, named, t.valueExclTax);
    } else {
        add(out, Side::Debit, f.second, named, t.valueExclTax);
        if (p == ConversionPosting::PurchaseTax) {
            if (t.salesTax > zero) add(out, Side::Debit, salesTax, named, t.salesTax);
            if (t.exciseDuty > zero) add(out, Side::Debit, excise, named, t.exciseDuty);
        }
        add(out, Side::Credit, f.party, f.narration, t.netTotal);
    }
    return out;
}

// The rules the target is checked and written by: the sales or purchase
// trade document of its type, with the conversion's own posting.
TradeDocumentConfig targetRules(const ConversionRow& row, const ConversionContext& c) {
    TradeDocumentConfig config;
    config.window.scope = {row.targetType, false};
    config.posts = row.posting != ConversionPosting::None;
    config.secondAccount = config.posts;
    config.walkInPaysAtOnce = false;  // what a conversion leaves on credit stays there
    config.creditLimitQuestion = false;
    // A sale order takes the lines below zero a quotation may hold; every other
    // target refuses them by its own checks.
    config.negativeLinesRefused = row.targetType != 93;
    if (purchaseSide(row)) {
        config.partyClass = 210;
        config.walkInParty = 21001001;
        config.secondClass = 500;
        config.openItemTable = AgingTable::AgingCr;
        config.noPartyText = QStringLiteral("Select a correct vendor.");
        config.partyClassText =
            QStringLiteral("The account in the vendor box is not a vendor. Select a vendor from the list.");
        config.secondClassText = QStringLiteral(
            "The account in the purchase account box is not a purchase account. Select a purchase account from the "
            "list.");
        // The bill window's own refusal.
        config.walkInBalanceText = QStringLiteral(
            "Select a correct vendor to give credit for balance amount. Credit cannot be given to a Retail / Cash "
            "Purchase Account.");
        config.documentWord = row.targetType == 20 ? QStringLiteral("inwards gate pass") : QStringLiteral("bill");
        config.quantityField = QStringLiteral("StockIn");
    }
    if (row.targetType == 31 || row.targetType == 32)
        config.window.duplicateSerialText = QStringLiteral(
            "This Serial No. already exists in either Sales Tax Invoices or Sale Invoices (Non Tax). Saving this would "
            "create duplicate values.");
    const quint8 flag =
        row.fixedStockFlag >= 0 ? quint8(row.fixedStockFlag) : (c.state ? session::stockFlagOf(row.targetType, *c.state) : 0);
    config.stockFlag = [flag] { return flag; };
    return config;
}

}  // namespace

const QVector<ConversionRow>& conversionTable() {
    static const QVector<ConversionRow> table = buildTable();
    return table;
}

const ConversionRow* conversionRow(int sourceType, int targetType) {
    for (const ConversionRow& r : conversionTable())
        if (r.sourceType == sourceType && r.targetType == targetType) return &r;
    return nullptr;
}

QVector<ConversionRow> conversionsFrom(int sourceType) {
    QVector<ConversionRow> out;
    for (const ConversionRow& r : conversionTable())
        if (r.sourceType == sourceType) out << r;
    return out;
}

ConversionContext conversionContext(const session::LoginState& s) {
    ConversionContext c;
    c.fyid = s.FYID;
    c.companyId = s.CompanyID;
    c.userId = s.VeskUser;
    c.fyStart = s.FYStart;
    c.fyEnd = s.FYEnd;
    c.location = s.SLocation;
    c.autoPost = s.AutoPost != 0;
    c.state = &s;
    return c;
}

namespace {
std::optional<QString> refusal(const QSqlDatabase& db, const ConversionRow& row, qint64 sourceTranNo,
                               bool storedCancelCounts) {
    const db::Recordset h = sourceHeader(db, row, sourceTranNo);
    if (storedCancelCounts && h.boolean(QStringLiteral("Cancel")))
        return QStringLiteral("This %1 is cancelled. A cancelled %1 cannot be converted.").arg(row.sourceWord);
    if (row.once) {
        const QString note = h.text(row.noteColumn).trimmed();
        if (!note.isEmpty()) return row.onceText.arg(note);
    }
    return std::nullopt;
}
}  // namespace

std::optional<QString> conversionRefused(const QSqlDatabase& db, const ConversionRow& row, qint64 sourceTranNo) {
    return refusal(db, row, sourceTranNo, true);
}

std::optional<QString> conversionRefusedBeforeSave(const QSqlDatabase& db, const ConversionRow& row,
                                                   qint64 sourceTranNo) {
    return refusal(db, row, sourceTranNo, false);
}

qint64 convertDocument(const QSqlDatabase& db, const ConversionRow& row, qint64 sourceTranNo,
                       const ConversionContext& c) {
    if (!headerColumns().contains(row.noteColumn, Qt::CaseInsensitive))
        throw db::DbError(QStringLiteral("The conversion names no note column."));
    db::WriteGuard guard(db);
    if (c.sourceVersion)
        db::requireRow(db, QStringLiteral("Transactions"), QStringLiteral("TranNo"), sourceTranNo, *c.sourceVersion);
    if (const std::optional<QString> why = conversionRefused(db, row, sourceTranNo)) throw db::DbError(*why);
    const QDate today = c.now.date();
    if (today < c.fyStart || today > c.fyEnd)
        throw db::DbError(QStringLiteral("Today lies outside the current financial year. A converted document is "
                                         "dated today, so nothing was converted."));
    const db::Recordset src = sourceHeader(db, row, sourceTranNo);

    // The lines as saved, copied in their order.
    const LineTable table = itemLineTable();
    const LineBatch source = LineBatch::open(db, table, sourceTranNo, 0);
    LineBatch lines = LineBatch::open(db, table, 0, source.rowCount());
    // Serials travel only from a document whose lines keep them.
    const session::DocumentType* sourceType = session::documentType(row.sourceType);
    const bool serialsKept = sourceType && sourceType->productSerials;
    for (int r = 0; r < source.rowCount(); ++r) {
        for (const QString& col : kCopiedLineColumns)
            if (serialsKept || col != QStringLiteral("ProductSerials")) lines.setValue(r, col, source.value(r, col));
        if (taxFree(row.posting)) {
            for (const char* col : {"Tax1Rate", "Tax1Amt", "Tax2Rate", "Tax2Amt"}) lines.setValue(r, QString::fromLatin1(col), 0);
            lines.setValue(r, QStringLiteral("TotalInclTax"), source.value(r, QStringLiteral("ItemValue")));
        }
    }
    const QString quantityField = purchaseSide(row) ? QStringLiteral("StockIn") : QStringLiteral("StockOut");
    // The narration is the source's, as its save built it (with its taxes).
    const QString narration = ItemsNarration(source, quantityField, true);
    const Decimal valueExclTax = Decimal::fromSqlSum(db::scalar(
        db, QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ?").arg(Decimal::exactSumSql(QStringLiteral("ItemValue"))),
        {sourceTranNo}));

    const TradeDocumentConfig config = targetRules(row, c);
    TradeValue v;
    TradeHeader& h = v.header;
    h.serialText = QString::number(nextSerial(db, config.window.scope, c.fyid, c.companyId));
    h.date = today;
    h.description = src.text(QStringLiteral("Desc"));
    h.posted = row.alwaysPosted || c.autoPost;
    h.jobId = row.jobKept ? src.integer(QStringLiteral("JobIDFrom")) : 0;
    h.empId = row.employeeKept ? src.integer(QStringLiteral("EmpID")) : 0;
    if (row.referencesKept) {
        h.d1 = src.text(QStringLiteral("D1"));
        h.d1Date = row.sourceDateAsD1Date ? sourceDateText(src) : src.text(QStringLiteral("D1Date"));
    }
    if (row.reference2Kept) {
        h.d2 = src.text(QStringLiteral("D2"));
        h.d2Date = src.text(QStringLiteral("D2Date"));
    }
    if (row.sourceAsReference2) {
        h.d2 = src.text(QStringLiteral("DocNo"));
        h.d2Date = sourceDateText(src);
    }
    h.terms = src.text(QStringLiteral("Nature"));
    if (!src.isNull(QStringLiteral("PartyCode2"))) h.partyCode = src.integer(QStringLiteral("PartyCode2"));
    h.partyName = src.text(QStringLiteral("Text1"));
    h.partyAddress = src.text(QStringLiteral("Text2"));
    h.partyTel = src.text(QStringLiteral("Text3"));
    h.partyGST = src.text(QStringLiteral("Text4"));
    h.partyNTN = src.text(QStringLiteral("Text5"));
    if (config.secondAccount) {
        h.secondCode = row.secondAccount;
        h.secondName = row.secondName;
    }
    h.location = row.locationKept ? int(src.integer(QStringLiteral("LocationTo"))) : c.location;
    v.lines = &lines;

    const Decimal sourceAmount = src.decimal(QStringLiteral("TrAmount"));
    TradeSaveContext save;
    save.fyid = c.fyid;
    save.companyId = c.companyId;
    save.userId = c.userId;
    save.fyStart = c.fyStart;
    save.fyEnd = c.fyEnd;
    save.now = c.now;
    save.amend = [&](DocumentWrite& w) {
        HeaderValues& hv = w.header;
        if (row.timeOfSupply) hv.set(QStringLiteral("Text6"), c.now.time().toString(QStringLiteral("HH:mm:ss")));
        if (row.textsKept)
            for (const char* col : {"Text6", "Text7", "Text8"})
                hv.set(QString::fromLatin1(col), src.text(QString::fromLatin1(col)));
        if (row.posting == ConversionPosting::None) {
            for (const char* col : {"Discount", "Tax1", "Tax2", "AdditionalTax", "Carriage", "Received"})
                hv.set(QString::fromLatin1(col), 0);
            const Decimal amount = row.amount == ConversionAmount::SourceAmount ? sourceAmount : valueExclTax;
            hv.set(QStringLiteral("TrAmount"), amount.toVariant());
            hv.set(QStringLiteral("Balance"), valueExclTax.toVariant());
            hv.set(QStringLiteral("WordsAmt"), storedWords(amount));
            return;
        }
        TradeFigures f = tradeFigures(config, v);
        f.narration = narration;
        w.ledgerLines = conversionLedgerLines(row.posting, f);
        OpenItem item = invoiceItem(row.targetType, f.serial, today, f.party.code, f.totals.netTotal, f.totals.salesTax,
                                    Decimal());
        // A converted non-tax document keeps no base for the tax withheld until its own window saves it.
        if (taxFree(row.posting)) item.trAmountExTax = Decimal();
        w.openItems = QVector<QVariantMap>{openItemRow(item, config.openItemTable)};
    };
    const qint64 tranNo = saveTradeDocument(db, config, v, save);

    // The note on the source.
    const QString serial = h.serialText;
    if (row.noteIsSerial)
        db::exec(db, QStringLiteral("UPDATE Transactions SET %1 = ?, %1Date = ? WHERE TranNo = ?").arg(row.noteColumn),
                 {serial, today.toString(QStringLiteral("dd-MM-yyyy")), sourceTranNo});
    else
        db::exec(db, QStringLiteral("UPDATE Transactions SET %1 = ? WHERE TranNo = ?").arg(row.noteColumn),
                 {notePrefix(row) + serial, sourceTranNo});
    guard.commit();
    return tranNo;
}

QVector<TradeConversion> tradeConversions(int sourceType) {
    QVector<TradeConversion> out;
    for (const ConversionRow& row : conversionsFrom(sourceType)) {
        const session::DocumentType* target = session::documentType(row.targetType);
        TradeConversion t;
        t.buttonName = row.buttonName;
        t.caption = row.caption;
        t.timerName = row.timerName;
        t.right = target ? target->openRight : 0;
        t.action = row.action;
        t.targetWindow = target ? target->window : QString();
        t.refused = [row](const QSqlDatabase& db, qint64 tranNo) { return conversionRefusedBeforeSave(db, row, tranNo); };
        t.convert = [row](const QSqlDatabase& db, qint64 tranNo, qint64 version) {
            ConversionContext c = conversionContext(session::loginState());
            c.sourceVersion = version;
            return convertDocument(db, row, tranNo, c);
        };
        out << t;
    }
    return out;
}

}  // namespace documents
