/*
 * Carries a trade document from the figures in its window to its stored rows, with a
 * TradeDocumentConfig supplying what differs between kinds of document. saveTradeDocument runs the
 * whole course inside one write guard: common checks, totals, trade checks, building the
 * DocumentWrite, saving, commit. The totals must be computed before tradeChecks,
 * creditLimitPassed, tradeFigures or completeTradeWrite, since these read v.totals and do not
 * calculate it. v.stored holds what was read from the database earlier, and comparing it with the
 * header shows whether a settled document is being moved. The last functions read and write a
 * company's default terms.
 */
#include "documents/trade/TradeRules.h"

#include "admin/CompanyRules.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/prints/AmountToWords.h"

#include <memory>

namespace documents {

// Formats the amount as a box shows it and reads that text back, so comparisons use the figure the
// user sees and not hidden decimals. Text that does not read as money counts as zero.
db::Decimal shownAmount(const db::Decimal& amount) {
    return platform::moneyValue(boxText(amount)).value_or(db::Decimal());
}

// Carriage is the one box that may go below zero; the other amount boxes refuse a minus sign.
platform::AmountSign amountBoxSign(const QString& boxName) {
    return boxName == QLatin1String("Carriage") ? platform::AmountSign::Signed : platform::AmountSign::Unsigned;
}

// With no party chosen this is false, so the typed received amount stands.
bool receivedFollowsNetTotal(const TradeDocumentConfig& c, const TradeHeader& h) {
    return c.walkInPaysAtOnce && h.partyCode && *h.partyCode == c.walkInParty;
}

// Must run again after a change to the lines or the amount boxes, because the checks and the write
// take v.totals as it is. Without lines the totals start from their defaults, and only received
// and balance are filled in.
void computeTradeTotals(const TradeDocumentConfig& c, TradeValue& v) {
    const TradeHeader& h = v.header;
    AmountBoxes boxes;
    boxes.additionalTax = h.additionalTax;
    boxes.discount = h.discount;
    boxes.carriage = h.carriage;
    boxes.received = h.received;
    boxes.receivedIsNetTotal = receivedFollowsNetTotal(c, h);
    v.totals = v.lines ? RecalcTotals(*v.lines, boxes) : TradeTotals();
    // For a walk-in party that pays at once, received is the net total as shown, while the balance
    // is taken from the exact one. If boxes show two decimals, a net total of 100.004 gives 100.00
    // received and a balance of 0.004; tradeChecks and creditLimitPassed therefore pass the
    // balance through shownAmount before testing it for zero.
    v.totals.received = boxes.receivedIsNetTotal ? shownAmount(v.totals.netTotal) : h.received;
    v.totals.balance = v.totals.netTotal - v.totals.received;
}

namespace {

// The document's own open-item key: of its own kind; a bill is known by the
// vendor's number where its window keeps one, by its serial where not.
std::optional<InvoiceKey> openItemKey(const TradeDocumentConfig& c, const TradeHeader& h) {
    // An open item belongs to a party, so without one there is no key, and tradeChecks skips the
    // comparisons that need it.
    if (!h.partyCode) return std::nullopt;
    InvoiceKey k;
    k.docNo = h.serial();
    if (c.openItemByVendorInvoice) k.vendorInvNo = h.d1;
    k.tranDate = h.date;
    k.partyCode = *h.partyCode;
    k.invType = c.window.scope.tranType;
    return k;
}

// A list whose text names none of its entries, as the window says it.
std::optional<QString> listRefusal(ListCheck list, const TradeHeader& h) {
    // An unset id means refusal, also for job and employee. A box left blank on purpose passes
    // only when the header holds a value for it, such as 0.
    switch (list) {
        case ListCheck::Location:
            if (!h.location) return QStringLiteral("Select a correct location of inventory.");
            break;
        case ListCheck::Job:
            if (!h.jobId)
                return QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.");
            break;
        case ListCheck::Employee:
            if (!h.empId)
                return QStringLiteral(
                    "Select a correct employee or leave it blank if you do not want to save an employee reference.");
            break;
    }
    return std::nullopt;
}

// The vendor's number counts only where the kind is keyed by it, and case is ignored: changing
// "ab-1" to "AB-1" is no move, while a new date, serial or party is.
bool keyMoved(const TradeDocumentConfig& c, const InvoiceKey& stored, const InvoiceKey& now) {
    return stored.docNo != now.docNo || stored.tranDate != now.tranDate || stored.partyCode != now.partyCode ||
           (c.openItemByVendorInvoice && stored.vendorInvNo.compare(now.vendorInvNo, Qt::CaseInsensitive) != 0);
}

// The amount boxes under the grid, whatever way their text came in (typed,
// pasted, dropped, set): the first holding an amount a save refuses, named,
// with the focus on it.
std::optional<Refusal> amountBoxRefusal(const TradeDocumentConfig& c, const TradeHeader& h, const TradeTotals& t) {
    // The text in the box is judged first; the amount's own text stands in only where the header
    // holds none under that name. The name is also the key into amountTexts and decides the sign
    // allowed.
    const auto box = [&h](const char* name, const db::Decimal& amount, const QString& what) {
        const QString n = QString::fromLatin1(name);
        return platform::MoneyBox{n, h.amountTexts.value(n, amount.toString()), what, amountBoxSign(n)};
    };
    // The order here decides which box is named when several are wrong.
    return moneyBoxChecks({box("Received", t.received, c.receivedCaption.trimmed().toLower()),
                           box("Discount", h.discount, QStringLiteral("additional discount")),
                           box("AddTax", h.additionalTax, QStringLiteral("additional tax")),
                           box("Carriage", h.carriage, QStringLiteral("carriage and freight"))});
}

}  // namespace

// Uses the key as stored, not the one now in the header, because settlements were made against the
// stored one. A document without a stored key gets an empty key, so tradeChecks calls this only
// when one exists.
SettledDocument settledDocument(const TradeDocumentConfig& c, const TradeValue& v, int fyid, int companyId) {
    return SettledDocument{c.openItemTable, v.stored.key.value_or(InvoiceKey()), v.header.tranNo, fyid, companyId,
                           c.documentWord};
}

SettledDocumentSave settledSave(const TradeValue& v) {
    SettledDocumentSave s;
    s.storedCounts = v.stored.counts;
    s.posted = v.header.posted;
    s.cancelled = v.header.cancelled;
    s.netTotal = v.totals.netTotal;
    s.received = v.totals.received;
    return s;
}

// The first failing check gives the refusal, so the order decides which message the user sees;
// nullopt means that all passed. A database error during a check also comes back as a refusal, not
// as an exception.
std::optional<Refusal> tradeChecks(const QSqlDatabase& db, const TradeDocumentConfig& c, TradeValue& v, int fyid,
                                   int companyId) {
    const TradeHeader& h = v.header;
    const TradeTotals& t = v.totals;
    try {
        if (c.firstCheck)
            if (const std::optional<QString> why = c.firstCheck(v)) return Refusal{*why};
        if (!c.requiredD1Text.isEmpty() && h.d1.isEmpty()) return Refusal{c.requiredD1Text};
        if (c.secondAccount && h.secondName.isEmpty()) return Refusal{c.noSecondText};
        if (c.partyBox && h.partyName.isEmpty()) return Refusal{c.noPartyText};
        // Only what reaches the books can leave the walk-in party owing.
        if (c.posts && h.partyCode && *h.partyCode == c.walkInParty && shownAmount(t.balance) != db::Decimal())
            return Refusal{c.walkInBalanceText};
        for (const ListCheck list : c.listChecks)
            if (const std::optional<QString> why = listRefusal(list, h)) return Refusal{*why};
        if (c.negativeLinesRefused) {
            // Nothing below zero on a line, said as such (the grid takes what is typed).
            if (v.lines)
                if (const std::optional<QString> why = negativeLineText(*v.lines, c.quantityField))
                    return Refusal{*why};
            // A net total below zero first: against it every amount received reads as too much,
            // which the window's own check says where its refusal covers it.
            const bool receivedCheckSays = c.negativeNetTotalAsReceivedAbove && shownAmount(t.netTotal) < t.received;
            // With a net total of -50 and nothing received, -50 is below 0, so a kind with
            // negativeNetTotalAsReceivedAbove skips this message and the received check below
            // refuses instead. A total that is negative only in hidden decimals shows as zero, is
            // not covered by that check, and is refused here.
            if (t.netTotal < db::Decimal() && !receivedCheckSays)
                return Refusal{QStringLiteral("The net total of this %1 is below zero. Correct the carriage or the "
                                              "lines before saving.")
                                   .arg(c.documentWord)};
        }
        if (const std::optional<Refusal> r = amountBoxRefusal(c, h, t)) return r;
        // Nothing received stays nothing received, whatever the total.
        if ((c.negativeLinesRefused || t.received != db::Decimal()) && shownAmount(t.netTotal) < t.received)
            return Refusal{c.receivedAboveText};

        // Beyond the listed checks: what would store a wrong or unbalanced document.
        if (c.partyClassChecked && (!h.partyCode || !accountOfClass(db, *h.partyCode, c.partyClass)))
            return Refusal{c.partyClassText};
        // The earlier check looked only at the name; a name that matched no account has no code
        // and stops here.
        if (c.secondAccount && (!h.secondCode || !accountOfClass(db, *h.secondCode, c.secondClass)))
            return Refusal{c.secondClassText};
        if (c.posts) {
            const std::optional<InvoiceKey> key = openItemKey(c, h);
            const std::optional<InvoiceKey>& stored = v.stored.key;
            // Receipts, payments and returns point at the open item by its key. Changing the key
            // of a settled document would leave them pointing at nothing, so the stored key is
            // checked for settlements first.
            if (stored && key && keyMoved(c, *stored, *key))
                if (const std::optional<QString> why = settledKeyRefusal(db, settledDocument(c, v, fyid, companyId)))
                    return Refusal{*why};
            // What receipts, payments or returns settle on it stays settled.
            if (stored && !c.openItem)
                if (const std::optional<QString> why =
                        settledSaveRefusal(db, settledDocument(c, v, fyid, companyId), settledSave(v)))
                    return Refusal{*why};
            // A cancelled document writes no open item and so cannot clash. Kinds with their own
            // openItem hook are left out, as their row is not keyed by openItemKey.
            if (key && !c.openItem && !h.cancelled &&
                openItemKeyTaken(db, c.openItemTable, *key, fyid, companyId, h.tranNo))
                return Refusal{QStringLiteral("Another %1 of this party with the same %2 and date is already stored, "
                                              "so the two could not be settled apart. Change the %2 or the date.")
                                   .arg(c.documentWord, c.openItemByVendorInvoice ? QStringLiteral("invoice number")
                                                                                  : QStringLiteral("serial"))};
        }
        if (c.lastCheck)
            if (const std::optional<QString> why = c.lastCheck(v)) return Refusal{*why};
    } catch (const db::DbError& e) {
        return Refusal{e.message()};
    }
    return std::nullopt;
}

// Only answers whether to ask the user; it refuses nothing. A limit of zero or less means no
// limit, and reaching the limit exactly does not pass it.
bool creditLimitPassed(const TradeDocumentConfig& c, const TradeValue& v, const db::Decimal& creditLimit,
                       const db::Decimal& partyBalance) {
    if (!c.creditLimitQuestion) return false;
    const db::Decimal balance = shownAmount(v.totals.balance);
    if (balance == db::Decimal() || creditLimit <= db::Decimal()) return false;
    // What stays on credit now, on top of what the party owes without this
    // document: its stored balance is in the party's balance only when it counts,
    // and only in the balance of the party it was stored under.
    const bool sameParty = v.stored.party && v.header.partyCode == v.stored.party;
    // Example: limit 1000, party balance 700 of which 200 is this document as stored, new balance
    // 400. The projection is 400 + 700 - 200 = 900, within the limit. Had the document been stored
    // under another party, nothing is taken off and 1100 passes it.
    const db::Decimal projected =
        balance + partyBalance -
        (v.header.tranNo != 0 && v.stored.counts && sameParty ? v.stored.balance : db::Decimal());
    return projected > creditLimit;
}

// Gathers what the ledger lines and open item are built from. A missing account becomes code 0,
// and a value without lines has an empty narration.
TradeFigures tradeFigures(const TradeDocumentConfig& c, const TradeValue& v) {
    const TradeHeader& h = v.header;
    TradeFigures f;
    f.serial = h.serial();
    f.party = {h.partyCode.value_or(0), h.partyName};
    f.second = {h.secondCode.value_or(0), h.secondName};
    f.totals = v.totals;
    f.narration = v.lines ? ItemsNarration(*v.lines, c.quantityField, c.withTax) : QString();
    f.reference = h.d1;
    f.reference2 = h.d2;
    return f;
}

// Adds the trade columns, lines, ledger lines and open items to a write whose common columns are
// already set. It also changes v, since cleared stored lines are removed from its batch.
void completeTradeWrite(const TradeDocumentConfig& c, TradeValue& v, DocumentWrite& w) {
    const TradeHeader& th = v.header;
    const TradeTotals& t = v.totals;
    const int location = th.location.value_or(0);
    HeaderValues& h = w.header;
    h.set(QStringLiteral("Nature"), th.terms);
    h.set(QStringLiteral("D1"), th.d1);
    h.set(QStringLiteral("D1Date"), th.d1Date);
    h.set(QStringLiteral("D2"), th.d2);
    h.set(QStringLiteral("D2Date"), th.d2Date);
    // With a second account, PartyCode holds that account and PartyCode2 the party; otherwise both
    // hold the party. An absent code is written as null, not 0.
    const std::optional<qint64>& first = c.secondAccount ? th.secondCode : th.partyCode;
    h.set(QStringLiteral("PartyCode"), first ? QVariant(*first) : QVariant());
    h.set(QStringLiteral("PartyCode2"), th.partyCode ? QVariant(*th.partyCode) : QVariant());
    h.set(QStringLiteral("Text1"), th.partyName);
    h.set(QStringLiteral("Text2"), th.partyAddress);
    h.set(QStringLiteral("Text3"), th.partyTel);
    h.set(QStringLiteral("Text4"), th.partyGST);
    h.set(QStringLiteral("Text5"), th.partyNTN);
    // Emptied before the steps below fill the ones this kind uses; doing it later would wipe the
    // contact, conditions and note type.
    for (const char* col : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11"})
        h.set(QString::fromLatin1(col), QString());
    if (c.contactBox) h.set(QStringLiteral("Text6"), th.contact);
    if (c.conditionsBox) h.set(QStringLiteral("Text8"), th.conditions);
    for (const TradeTextBox& t : c.texts) h.set(t.column, th.texts.value(t.column));
    h.set(QStringLiteral("Text12"), th.typeText);
    // A negative note type means the document has none; 0 is a valid type and is stored.
    if (th.noteType >= 0) h.set(QStringLiteral("Text7"), QString::number(th.noteType));
    h.set(QStringLiteral("Numeric1"), 0);
    h.set(QStringLiteral("Numeric2"), 0);
    h.set(QStringLiteral("Discount"), t.discount.toVariant());
    h.set(QStringLiteral("Tax1"), t.salesTax.toVariant());
    h.set(QStringLiteral("Tax2"), t.exciseDuty.toVariant());
    h.set(QStringLiteral("AdditionalTax"), t.additionalTax.toVariant());
    h.set(QStringLiteral("Carriage"), t.carriage.toVariant());
    h.set(QStringLiteral("TrAmount"), t.netTotal.toVariant());
    h.set(QStringLiteral("Received"), t.received.toVariant());
    h.set(QStringLiteral("Balance"), t.balance.toVariant());
    h.set(QStringLiteral("WordsAmt"), storedWords(t.netTotal));
    h.set(QStringLiteral("LocationFrom"), location);
    h.set(QStringLiteral("LocationTo"), location);
    // The note type's flag goes before the general one, which serves when no note type is set.
    // With neither hook the flag is 0.
    h.set(QStringLiteral("InvLedger"), c.noteStockFlag && th.noteType >= 0 ? c.noteStockFlag(th.noteType)
                                       : c.stockFlag                     ? c.stockFlag()
                                                                         : 0);
    for (const auto& [label, column] : c.noteLabels) w.keptOnEdit << column;

    // A stored line whose item was cleared goes with this save.
    if (v.lines) {
        LineBatch& lines = *v.lines;
        // Runs from the last row up, so removing one does not shift the rows still to be visited.
        // An unused row without a FlowId was never stored and stays in the batch.
        for (int r = lines.rowCount() - 1; r >= 0; --r)
            if (!lines.inUse(r) && !lines.value(r, QStringLiteral("FlowId")).isNull()) lines.removeRow(r);
        w.lines = v.lines;
    }
    const qint64 job = th.jobId.value_or(0);
    // Shared, so copies of the stamping function continue one count: lines get 1, 2, 3 in the
    // order they are stamped.
    auto serial = std::make_shared<int>(0);
    w.stampLine = [serial, location, job](LineBatch& b, int row, qint64 tranNo) {
        b.setValue(row, QStringLiteral("Serial"), ++*serial);
        b.setValue(row, QStringLiteral("TranNo"), tranNo);
        b.setValue(row, QStringLiteral("LocationID"), location);
        b.setValue(row, QStringLiteral("JobID"), job);
        b.setValue(row, QStringLiteral("Packs"), 1);
        b.setValue(row, QStringLiteral("PackPcs"), 1);
    };

    w.openItemTable = agingTableName(c.openItemTable);
    if (!c.posts) {
        // Nothing reaches the books: no ledger lines and no open item.
        w.ledgerLines = QVector<LedgerLine>();
        w.openItems = QVector<QVariantMap>();
        w.mustBalance = false;
        // Runs last on both paths, so the hook sees the write otherwise complete and can replace
        // its values.
        if (c.columns) c.columns(v, w);
        return;
    }
    const TradeFigures f = tradeFigures(c, v);
    // Built for a cancelled document too; cancelling drops only the open item below.
    w.ledgerLines = c.ledgerLines ? c.ledgerLines(f) : tradeLedgerLines(c.posting, f);
    w.openItems = QVector<QVariantMap>();
    if (!th.cancelled && c.openItem) {
        w.openItems->append(openItemRow(c.openItem(v, f), c.openItemTable));
        if (c.writeCheck) {
            TradeValue checked = v;
            // The check runs later, during the save, so its copy gives up the pointer to the
            // lines. A writeCheck must not count on them.
            checked.lines = nullptr;
            auto before = w.afterLines;
            // Runs within the write, ahead of any afterLines hook set earlier, which is kept and
            // called next. A refusal is thrown, so saveTradeDocument never reaches its commit.
            w.afterLines = [check = c.writeCheck, checked, before](const QSqlDatabase& db, qint64 tranNo) {
                if (const std::optional<QString> why = check(db, checked)) throw db::DbError(*why);
                if (before) before(db, tranNo);
            };
        }
    } else if (!th.cancelled) {
        // The vendor's number is passed under the same condition as in openItemKey, so the row
        // stored matches the key that was checked for duplicates.
        const OpenItem item = invoiceItem(c.window.scope.tranType, f.serial, th.date, f.party.code, t.netTotal,
                                          t.salesTax, t.received, c.openItemByVendorInvoice ? th.d1 : QString());
        w.openItems->append(openItemRow(item, c.openItemTable));
    }
    if (c.columns) c.columns(v, w);
}

// A refusal from any check is thrown as DbError. TranNo 0 means a new document; the number is
// returned and not put into the header, so the caller must keep it.
qint64 saveTradeDocument(const QSqlDatabase& db, const TradeDocumentConfig& c, TradeValue& v,
                         const TradeSaveContext& ctx) {
    // Taken before the first check, so that what the checks read and what is written belong to one
    // unit.
    db::WriteGuard guard(db);
    TradeHeader& h = v.header;
    CommonCheckInput in;
    in.scope = c.window.scope;
    in.fyid = ctx.fyid;
    in.companyId = ctx.companyId;
    in.fyStart = ctx.fyStart;
    in.fyEnd = ctx.fyEnd;
    in.adding = h.tranNo == 0;
    // Read afresh from the database so the common checks can tell a kept serial from a changed
    // one.
    if (h.tranNo != 0)
        in.storedSerial = db::scalar(db, QStringLiteral("SELECT DocNo FROM Transactions WHERE TranNo = ?"), {h.tranNo})
                              .toLongLong();
    in.serialText = h.serialText;
    in.date = h.date;
    if (!c.window.duplicateSerialText.isEmpty()) in.duplicateText = c.window.duplicateSerialText;
    if (const std::optional<Refusal> r = commonChecks(db, in)) throw db::DbError(r->text);
    // Totals already in v may be older than the boxes, so they are computed again before being
    // checked and stored.
    computeTradeTotals(c, v);
    if (const std::optional<Refusal> r = tradeChecks(db, c, v, ctx.fyid, ctx.companyId)) throw db::DbError(r->text);

    DocumentWrite w;
    w.tranNo = h.tranNo;
    w.readVersion = v.stored.version;
    CommonHeader common;
    common.serial = h.serial();
    common.date = h.date;
    common.description = h.description;
    common.tranType = c.window.scope.tranType;
    common.empId = h.empId.value_or(0);
    common.jobId = h.jobId.value_or(0);
    common.posted = h.posted;
    common.cancelled = h.cancelled;
    common.fyid = ctx.fyid;
    common.companyId = ctx.companyId;
    common.userId = ctx.userId;
    common.now = ctx.now;
    setCommonColumns(w.header, common);
    // Uses the same text as the common checks, so a duplicate serial reads alike wherever it is
    // found.
    w.uniqueSerial = UniqueSerial{c.window.scope, ctx.fyid, ctx.companyId, common.serial, in.duplicateText};
    completeTradeWrite(c, v, w);
    // The caller's last chance to alter the write; anything set earlier would be overwritten by
    // the steps above.
    if (ctx.amend) ctx.amend(w);
    const qint64 tranNo = SaveDocument(db, w);
    guard.commit();
    // Updated only after the commit: a failed save keeps the version that was read, and a further
    // save from the same value starts from the new one.
    v.stored.version = w.savedVersion;
    return tranNo;
}

namespace {
// The company columns that hold a document kind's default terms; never typed text.
QString termsColumn(const QString& column) {
    // The name is placed into the SQL text, where a bound parameter cannot stand for a column, so
    // only these fixed names pass and any other throws.
    static const QStringList allowed = {QStringLiteral("termsquote"), QStringLiteral("termspo")};
    if (!allowed.contains(column)) throw db::DbError(QStringLiteral("Unknown terms column."));
    return column;
}
}  // namespace

// Terms never set are null in the table and come back as empty text.
QString defaultTerms(const QSqlDatabase& db, int companyId, const QString& column) {
    return db::scalar(db, QStringLiteral("SELECT COALESCE(%1, '') FROM Companies WHERE CompanyID = ?").arg(termsColumn(column)),
                      {companyId})
        .toString();
}

void setDefaultTerms(const QSqlDatabase& db, int companyId, const QString& column, const QString& text) {
    // The document's own text becomes the default whatever was the default before. No company
    // window shows or writes the terms, so one holding the row from before saves over it unhindered
    // and leaves the terms as set here.
    db::updateRowAsStored(db, admin::companyRow(companyId), {termsColumn(column)}, {text});
}

QString defaultQuotationTerms(const QSqlDatabase& db, int companyId) {
    return defaultTerms(db, companyId, QStringLiteral("termsquote"));
}

void setDefaultQuotationTerms(const QSqlDatabase& db, int companyId, const QString& text) {
    setDefaultTerms(db, companyId, QStringLiteral("termsquote"), text);
}

}  // namespace documents
