/*
 * Builds the sale and purchase reports in three shapes: a row per document, per item line or per
 * party. Each config starts from tradeBase and adds columns, totals and callbacks: load queries
 * with the window's filters, print groups the rows by document type under the captions, and sheet
 * sets the export titles. The loaders carry amounts twice, as stored and with returns negated, and
 * the money columns and their totals use the signed ones. Query values are read by position and
 * placeholders are filled in order, so the SELECT list, column names and binds must change
 * together. registerTradeReportWindows ties the configs to window names and must run before those
 * windows are requested.
 */
#include "reports/TradeReports.h"

#include "db/Connection.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/settlement/SettlementLedger.h"
#include "platform/WindowRegistry.h"
#include "reports/TradeReportPrints.h"
#include "session/LoginState.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSqlQuery>

#include <cmath>

namespace reports {

// Sale and purchase documents sit in one table, Transactions, and are told apart by these type
// numbers. The type filter, the group names and the sign of returns all start from here, so a
// changed number takes effect in all of them.
TradeTypes tradeTypes(TradeSide side) {
    return side == TradeSide::Sale ? TradeTypes{31, 32, 35} : TradeTypes{21, 22, 25};
}

// Returns stay in the list whichever option is chosen, so a filtered report is still net of
// returns, and those returns are not split into taxed and untaxed. The option numbers follow the
// order of the options list in tradeBase, counted from 0; any value other than 1 or 2 gives all
// three types.
QVector<int> chosenTradeTypes(TradeSide side, int option) {
    const TradeTypes t = tradeTypes(side);
    if (option == 1) return {t.taxed, t.returns};
    if (option == 2) return {t.plain, t.returns};
    return {t.taxed, t.plain, t.returns};
}

// A type that is neither the side's return nor its taxed type gets the non sales tax name, so a
// new type number would print under that heading until it has a test of its own.
QString tradeTypeName(TradeSide side, int type) {
    const TradeTypes t = tradeTypes(side);
    if (side == TradeSide::Sale) {
        if (type == t.returns) return QStringLiteral("SALE RETURNS");
        if (type == t.taxed) return QStringLiteral("SALES TAX INVOICES");
        return QStringLiteral("SALES INVOICES (NON SALES TAX)");
    }
    if (type == t.returns) return QStringLiteral("PURCHASE RETURNS");
    if (type == t.taxed) return QStringLiteral("PURCHASES (SALES TAX)");
    return QStringLiteral("PURCHASES (NON SALES TAX)");
}

// With the period unticked, the line names today if it lies in the financial year, both end days
// included, and otherwise the year's last day. For a year from 1 July 2023 to 30 June 2024, 10
// March 2024 is shown as it is, while 15 August 2024 gives 30 June 2024. A day before the year
// starts also gives the year's end.
QString tradePeriodLine(bool ticked, const QDate& from, const QDate& to, const QDate& fyStart, const QDate& fyEnd,
                        const QDate& today) {
    const QString form = QStringLiteral("mmmm dd, yyyy");
    if (ticked)
        return QStringLiteral("For The Period From  ") + db::formatDate(from, form) + QStringLiteral("  To  ") +
               db::formatDate(to, form);
    const QDate on = today >= fyStart && today <= fyEnd ? today : fyEnd;
    return QStringLiteral("For The Period Ended On  ") + db::formatDate(on, form);
}

namespace {

// Adds one placeholder and one bind per type, so the two stay in step. The caller must place the
// returned text where its marks come next after those already bound. An empty list would leave IN
// () in the query; chosenTradeTypes returns at least two types.
QString typeList(const QVector<int>& types, QVariantList& binds) {
    QStringList marks;
    for (int t : types) {
        marks << QStringLiteral("?");
        binds << t;
    }
    return marks.join(QStringLiteral(", "));
}

// Amounts are kept to four places: each one is taken as whole ten-thousandths
// and the sum is made in integers, exactly as the decimal type does it, without
// building one for every cell of a long report.
qint64 tenThousandths(const QVariant& v) { return std::llround(v.toDouble() * double(db::Decimal::kScale)); }

// first - the minus amounts (+ plus), null when any of them is.
QVariant combine(std::initializer_list<QVariant> minus, const QVariant& first, const QVariant& plus = QVariant(0)) {
    // An unknown part makes the result unknown: null is passed on and not counted as zero, so the
    // cell stays empty and does not show a figure that ignores the missing part.
    if (first.isNull() || plus.isNull()) return {};
    // For example, 12.5 becomes 125000 ten-thousandths. Rounding each value before adding removes
    // the small binary errors of the doubles, so they cannot build up in the result.
    qint64 v = tenThousandths(first) + tenThousandths(plus);
    for (const QVariant& m : minus) {
        if (m.isNull()) return {};
        v -= tenThousandths(m);
    }
    return db::Decimal::fromRaw(v).toVariant();
}

// A value that is not negated goes back untouched, with its own type, while a negated one becomes
// a double. Zero is returned as plain 0.0 because negating a double zero gives -0.0, which can
// show up as a minus sign in formatted text.
QVariant negatedIf(bool negate, const QVariant& v) {
    if (!negate || v.isNull()) return v;
    const double d = v.toDouble();
    return d == 0 ? QVariant(0.0) : QVariant(-d);
}

// The documents of the year and company that count, with their joins.
QString documentsSql(TradeSide side, bool lines) {
    // This text holds no placeholders, so it adds nothing to the binds. The aliases t, y, s, e and
    // a are used by the SELECT lists and by the filter conditions in tradeBase, so they must not
    // be renamed here alone.
    QString sql = QStringLiteral("FROM Transactions t JOIN TranType y ON y.TranType = t.TranType ");
    // With the lines joined, a document comes back once per item line, and one without item lines
    // drops out. Document amounts such as TrAmount must not be summed over this join, since they
    // would repeat for every line.
    if (lines) sql += QStringLiteral("JOIN StockFlow s ON s.TranNo = t.TranNo ");
    // A left join, so a document with no employee stays in the report with empty employee columns.
    sql += QStringLiteral("LEFT JOIN Employees e ON e.EmpID = t.EmpID ");
    // An inner join: a sale whose party code is not in AccLevel3 is left out. Purchases have no
    // such join, so there is no alias a on that side.
    if (side == TradeSide::Sale) sql += QStringLiteral("JOIN AccLevel3 a ON a.AccCode = t.PartyCode2 ");
    return sql;
}

// Appends its binds in the order of its marks: the document types, the year, the company, then
// whatever the window's filters add. Placeholders that stand earlier in the statement must be
// bound before this is called, as loadTradeParties does for its signed sums.
QString whereSql(TradeSide side, const ReportQuery& q, QVariantList& binds) {
    QString sql = QStringLiteral("WHERE t.TranType IN (%1) AND t.Posted <> 0 AND t.Cancel = 0 AND t.FYID = ? "
                                 "AND t.CompanyID = ?")
                      .arg(typeList(chosenTradeTypes(side, q.option), binds));
    binds << q.fyId << q.companyId;
    q.appendConditions(sql, binds);
    // The trailing blank lets the caller add ORDER BY or GROUP BY directly.
    return sql + QLatin1Char(' ');
}

// These columns need the alias a, which documentsSql joins for sales only. Their order must match
// the Level2ID, Region1ID, Region2ID and SectorID names that both loaders add to their column
// lists.
QString partyColumns(TradeSide side) {
    return side == TradeSide::Sale ? QStringLiteral(", a.Level2ID, a.Region1ID, a.Region2ID, a.SectorID") : QString();
}

}  // namespace

// Looks at the bill serial first: the document's own, or for a return that of the bill it returns.
// A null, non-numeric or non-positive serial leaves D1 as stored; otherwise D1 and the serial go
// together to billNumberText, which makes the text to show.
QVariant purchaseNumber(const QVariant& d1, const QVariant& docNo, const QVariant& returnedBill, bool isReturn) {
    const qint64 bill = (isReturn ? returnedBill : docNo).toLongLong();
    if (bill <= 0) return d1;
    return documents::billNumberText(d1.toString(), bill);
}

// Returns one row per document. The leading columns are copied straight from the query, and the
// amounts after them are worked out here, unsigned first and then signed for returns.
platform::ReportRows loadTradeSummary(TradeSide side, const QSqlDatabase& db, const ReportQuery& q) {
    QVariantList binds;
    const QString from = documentsSql(side, false);
    // The WHERE clause has the only placeholders of this statement, so the binds it fills are the
    // complete list.
    const QString where = whereSql(side, q, binds);
    const QString sql =
        QStringLiteral("SELECT t.TranNo, t.TranType, t.TranDate, "
                       "COALESCE(y.\"short\", '') || ' ' || COALESCE(t.DocNo, '') AS TranRefShort, t.D1, t.Nature, "
                       "t.Text1, t.Text4, t.Text5, e.EmpName, e.Department%1, "
                       "t.TrAmount, t.Carriage, t.Discount, t.Tax2, t.Tax1, t.DocNo, t.D2 ")
            .arg(partyColumns(side)) +
        from + where +
        (side == TradeSide::Sale ? QStringLiteral("ORDER BY t.TranDate, t.DocNo") : QStringLiteral("ORDER BY t.TranDate, t.D1"));
    QSqlQuery query = db::exec(db, sql, binds);
    query.setForwardOnly(true);
    QStringList columns{QStringLiteral("TranNo"), QStringLiteral("TranType"), QStringLiteral("TranDate"),
                        QStringLiteral("TranRefShort"), QStringLiteral("D1"), QStringLiteral("Nature"),
                        QStringLiteral("Text1"), QStringLiteral("Text4"), QStringLiteral("Text5"),
                        QStringLiteral("EmpName"), QStringLiteral("Department")};
    if (side == TradeSide::Sale)
        columns << QStringLiteral("Level2ID") << QStringLiteral("Region1ID") << QStringLiteral("Region2ID")
                << QStringLiteral("SectorID");
    // Up to here the names match the query's columns one for one, so this count is also the query
    // index of TrAmount: 11 for purchases and 15 for sales, which have four party columns more.
    // The amounts, DocNo and D2 are read relative to it.
    const int firstAmount = int(columns.size());
    columns << QStringLiteral("TrAmount") << QStringLiteral("Carriage") << QStringLiteral("Discount")
            << QStringLiteral("Tax2") << QStringLiteral("Tax1") << QStringLiteral("GST")
            << QStringLiteral("TrExclAmount") << QStringLiteral("TrGross") << QStringLiteral("TotAmount")
            << QStringLiteral("TotCarriage") << QStringLiteral("TotSED") << QStringLiteral("TotGST")
            << QStringLiteral("TotExTax") << QStringLiteral("TotDiscount") << QStringLiteral("TotGross");
    platform::ReportRows rows(columns);
    const int returns = tradeTypes(side).returns;
    while (query.next()) {
        QVector<QVariant> row;
        row.reserve(columns.size());
        for (int c = 0; c < firstAmount; ++c) row << query.value(c);
        const QVariant amount = query.value(firstAmount), carriage = query.value(firstAmount + 1),
                       discount = query.value(firstAmount + 2), tax2 = query.value(firstAmount + 3),
                       tax1 = query.value(firstAmount + 4);
        // TrAmount includes carriage and both taxes and is already net of discount. With amount
        // 1280, carriage 100, Tax1 180, Tax2 0 and discount 50, the value without tax is 1000 and
        // the gross is 1050, so gross less discount gives the value without tax again.
        const QVariant excl = combine({carriage, tax1, tax2}, amount);
        const QVariant gross = combine({carriage, tax1, tax2}, amount, discount);
        const bool negate = query.value(1).toInt() == returns;
        // Index 4 is D1. The text is replaced after the query has run, so the rows remain sorted
        // by the stored D1 and not by the number shown.
        if (side == TradeSide::Purchase)
            row[4] = purchaseNumber(row[4], query.value(firstAmount + 5), query.value(firstAmount + 6), negate);
        // The order must follow the column names above. Tax1 is written twice, once as Tax1 and
        // once as GST, and Tax2 feeds TotSED. The Tot columns are the signed copies: a return of
        // 1280 has TrAmount 1280 and TotAmount -1280, so a plain sum of TotAmount is net of
        // returns.
        row << amount << carriage << discount << tax2 << tax1 << tax1 << excl << gross << negatedIf(negate, amount)
            << negatedIf(negate, carriage) << negatedIf(negate, tax2) << negatedIf(negate, tax1)
            << negatedIf(negate, excl) << negatedIf(negate, discount) << negatedIf(negate, gross);
        rows.addRow(std::move(row));
    }
    return rows;
}

// Returns one row per item line with its document's details repeated on it. Amounts come from the
// line itself, so here nothing has to be split or derived from the document totals.
platform::ReportRows loadTradeRegister(TradeSide side, const QSqlDatabase& db, const ReportQuery& q) {
    QVariantList binds;
    const QString from = documentsSql(side, true);
    const QString where = whereSql(side, q, binds);
    const bool sale = side == TradeSide::Sale;
    const QString sql =
        QStringLiteral("SELECT t.DocNo, t.D1, t.TranDate, t.EmpID, t.TranType, t.PartyCode2, t.Text1, t.Text2, "
                       "t.Text4, t.Text5, e.Department%1, s.Serial, s.ItemCode, s.ItemName, s.StockIn, s.StockOut, "
                       "s.Unit, s.Rate, s.ItemValue, s.Tax1Rate, s.Tax1Amt, s.Tax2Rate, s.Tax2Amt, s.TotalInclTax, "
                       "t.TranNo, COALESCE(t.Text7, ''), t.D2 ")
            .arg(partyColumns(side)) +
        from + where +
        (sale ? QStringLiteral("ORDER BY t.TranDate, t.DocNo, s.Serial") : QStringLiteral("ORDER BY t.TranDate, t.D1, s.Serial"));
    QSqlQuery query = db::exec(db, sql, binds);
    query.setForwardOnly(true);
    QStringList head{QStringLiteral("DocNo"), QStringLiteral("D1"), QStringLiteral("TranDate"), QStringLiteral("EmpID"),
                     QStringLiteral("TranType"), QStringLiteral("PartyCode2"), QStringLiteral("Text1"),
                     QStringLiteral("Text2"), QStringLiteral("Text4"), QStringLiteral("Text5"),
                     QStringLiteral("Department")};
    if (sale)
        head << QStringLiteral("Level2ID") << QStringLiteral("Region1ID") << QStringLiteral("Region2ID")
             << QStringLiteral("SectorID");
    // The index of Serial in both the query and the row, 11 for purchases and 15 for sales. The
    // two part ways after ItemName: the query has StockIn and StockOut where the row has a single
    // Qty, and it ends with Text7 and D2, which are used here but not passed on.
    const int at = int(head.size());  // Serial
    QStringList columns = head;
    columns << QStringLiteral("Serial") << QStringLiteral("ItemCode") << QStringLiteral("ItemName")
            << QStringLiteral("Qty") << QStringLiteral("Unit") << QStringLiteral("Rate") << QStringLiteral("ItemValue")
            << QStringLiteral("Tax1Rate") << QStringLiteral("Tax1Amt") << QStringLiteral("Tax2Rate")
            << QStringLiteral("Tax2Amt") << QStringLiteral("TotalInclTax") << QStringLiteral("TotQty")
            << QStringLiteral("LineQty") << QStringLiteral("TotExAmt") << QStringLiteral("TotGST")
            << QStringLiteral("TotSED") << QStringLiteral("TotInAmt") << QStringLiteral("TranNo");
    platform::ReportRows rows(columns);
    const int returns = tradeTypes(side).returns;
    while (query.next()) {
        QVector<QVariant> row;
        row.reserve(columns.size());
        for (int c = 0; c < at; ++c) row << query.value(c);
        // Index 4 is TranType in this query, where the summary has it at index 1.
        const bool isReturn = query.value(4).toInt() == returns;
        // A bill without the vendor's number (a return: the bill it returns) reads by its serial.
        if (!sale) row[1] = purchaseNumber(query.value(1), query.value(0), query.value(at + 15), isReturn);
        const QVariant in = query.value(at + 3), out = query.value(at + 4);
        // Qty reads the side's normal direction, goods out for sales and goods in for purchases,
        // for returns as well. The quantity a return really moved is in LineQty and TotQty.
        const QVariant qty = sale ? out : in;
        // A return moves the goods the other way: its own quantity, negated on screen. A rate
        // adjustment note (its nature 1) moves none: it takes value off, never quantity.
        const bool rateAdjustment = isReturn && query.value(at + 14).toString() == QStringLiteral("1");
        // A sale return of 5 with StockIn 5 and StockOut 0 gets LineQty 5 and TotQty -5, while its
        // Qty is 0. A purchase return reads StockOut in the same way. For a rate adjustment both
        // LineQty and TotQty are 0, but its value and taxes are still negated below.
        const QVariant lineQty = rateAdjustment ? QVariant(0.0)
                                 : sale        ? (isReturn ? in : out)
                                               : (isReturn ? out : in);
        const QVariant value = query.value(at + 7), tax1 = query.value(at + 9), tax2 = query.value(at + 11),
                       incl = query.value(at + 12);
        // The order must match the column list above. Rates and the stored amounts go in unsigned;
        // the Tot columns from TotQty to TotInAmt hold the signed copies, and TranNo closes the
        // row.
        row << query.value(at) << query.value(at + 1) << query.value(at + 2) << qty << query.value(at + 5)
            << query.value(at + 6) << value << query.value(at + 8) << tax1 << query.value(at + 10) << tax2 << incl
            << negatedIf(isReturn, lineQty) << lineQty << negatedIf(isReturn, value) << negatedIf(isReturn, tax1)
            << negatedIf(isReturn, tax2) << negatedIf(isReturn, incl) << query.value(at + 13);
        rows.addRow(std::move(row));
    }
    return rows;
}

// Lets the database add up the documents of each party. With byType false, a party's sales and
// returns are netted in one row; with byType true, each document type has its own row and a
// TranType column, which tradeGroups needs to place the rows under their headings.
platform::ReportRows loadTradeParties(TradeSide side, const QSqlDatabase& db, const ReportQuery& q, bool byType) {
    QVariantList binds;
    const int returns = tradeTypes(side).returns;
    const auto sum = [](const QString& e) { return db::Decimal::exactSumSql(e); };
    // The same sum as the summary's value without tax. It stays free of outer brackets, so
    // signedSum has to bracket it before negating; otherwise only TrAmount would change sign.
    const QString excl = QStringLiteral("t.TrAmount - t.Carriage - t.Tax1 - t.Tax2");
    // Each call adds one placeholder and binds the return type for it at once. These marks stand
    // in the SELECT list, ahead of the WHERE clause, so all calls must be made before whereSql
    // adds its own binds.
    const auto signedSum = [&](const QString& e) {
        binds << returns;
        return sum(QStringLiteral("CASE WHEN t.TranType = ? THEN -(%1) ELSE (%1) END").arg(e));
    };
    // COUNT skips documents whose DocNo is null. Returns are counted like invoices, so the count
    // grows with a return while the signed amounts shrink.
    QString sql = QStringLiteral("SELECT t.PartyCode2, t.Text1, t.Text2, t.Text4, t.Text5, COUNT(t.DocNo), ");
    sql += QStringList{sum(QStringLiteral("t.TrAmount")), sum(QStringLiteral("t.Carriage")), sum(QStringLiteral("t.Tax2")),
                       sum(QStringLiteral("t.Tax1")), sum(excl)}
               .join(QStringLiteral(", "));
    sql += QStringLiteral(", ");
    QStringList signedSums;
    // The same five expressions in the same order as the unsigned sums, which gives ten sums at
    // query indexes 6 to 15. The column names further down rely on this order.
    for (const QString& e : {QStringLiteral("t.TrAmount"), QStringLiteral("t.Carriage"), QStringLiteral("t.Tax2"),
                             QStringLiteral("t.Tax1"), excl})
        signedSums << signedSum(e);
    sql += signedSums.join(QStringLiteral(", "));
    // TranType goes last, at index 16, so the indexes before it are the same with and without it.
    if (byType) sql += QStringLiteral(", t.TranType");
    sql += QLatin1Char(' ');
    // Sales need the employee and account joins for the department, region, sector and customer
    // type filters. Purchases have no alias a or e here, so a filter on either would make this
    // query fail.
    sql += side == TradeSide::Sale ? QStringLiteral("FROM Transactions t LEFT JOIN Employees e ON e.EmpID = t.EmpID "
                                                    "JOIN AccLevel3 a ON a.AccCode = t.PartyCode2 ")
                                   : QStringLiteral("FROM Transactions t ");
    sql += whereSql(side, q, binds);
    // The name, address and tax numbers are part of the key. If they differ between a party's
    // documents, that party gets one row for each variant.
    sql += QStringLiteral("GROUP BY t.PartyCode2, t.Text1, t.Text2, t.Text4, t.Text5");
    if (byType) sql += QStringLiteral(", t.TranType");
    sql += QStringLiteral(" ORDER BY t.Text1");
    QSqlQuery query = db::exec(db, sql, binds);
    query.setForwardOnly(true);
    QStringList columns{QStringLiteral("PartyCode2"), QStringLiteral("Text1"),        QStringLiteral("Text2"),
                        QStringLiteral("Text4"),      QStringLiteral("Text5"),        QStringLiteral("TotInvoices"),
                        QStringLiteral("TotIncAmount"), QStringLiteral("TtlCarriage"), QStringLiteral("SED"),
                        QStringLiteral("GST"),        QStringLiteral("TotExcAmount"), QStringLiteral("TotTrAmount"),
                        QStringLiteral("TotCarriage"), QStringLiteral("TotSED"),      QStringLiteral("TotGST"),
                        QStringLiteral("TotExTax")};
    if (byType) columns << QStringLiteral("TranType");
    platform::ReportRows rows(columns);
    while (query.next()) {
        QVector<QVariant> row;
        row.reserve(columns.size());
        for (int c = 0; c < 6; ++c) row << query.value(c);
        // The sums were written with exactSumSql, so they are read back through its counterpart
        // fromSqlSum and not as plain numbers.
        for (int c = 6; c < 16; ++c) row << db::Decimal::fromSqlSum(query.value(c)).toVariant();
        if (byType) row << query.value(16);
        rows.addRow(std::move(row));
    }
    return rows;
}

// Makes one parent row per chosen type and links the report rows to it through TranType, so the
// rows passed in must have that column. A type missing from the TranType table gets no parent, and
// a type without documents still gets its heading.
platform::ReportData tradeGroups(TradeSide side, const QSqlDatabase& db, int option, const platform::ReportRows& rows) {
    QVariantList binds;
    const QString sql = QStringLiteral("SELECT TranType FROM TranType WHERE TranType IN (%1) ORDER BY TranType")
                            .arg(typeList(chosenTradeTypes(side, option), binds));
    QSqlQuery q = db::exec(db, sql, binds);
    platform::ReportRows parents({QStringLiteral("TranType"), QStringLiteral("TypeName")});
    while (q.next()) parents.addRow({q.value(0), tradeTypeName(side, q.value(0).toInt())});
    return platform::ReportData::related(std::move(parents), rows, QStringLiteral("TranType"), QStringLiteral("TranType"));
}

namespace {

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
// The part after the semicolon is for negative amounts and puts them in brackets. Totals can fall
// below zero when returns exceed the invoices of the period.
const QString kTotalForm = QStringLiteral("#,##0.00; (#,##0.00)");
const QString kCountTotalForm = QStringLiteral("#,##0; (#,##0)");

// A null count gives an empty cell and not a 0.
QString reportCount(const QVariant& v) {
    return v.isNull() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0;(#,##0)"));
}
// Only the first ten characters are parsed, so a stored time is dropped: 2024-03-05 00:00:00 is
// read as 2024-03-05.
QString reportDate(const QVariant& v) {
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate), QStringLiteral("dd-mm-yy"));
}

// The filters and choices every trade report shares.
ReportConfig tradeBase(TradeSide side) {
    const bool sale = side == TradeSide::Sale;
    // One class number serves both the party filter and the party type filter, so the two offer
    // entries from the same side.
    const int partyClass = sale ? 120 : 210;
    ReportConfig c;
    c.size = {1100, 640};
    c.options = sale ? QStringList{QStringLiteral("All Sales"), QStringLiteral("Sales Tax Invoices"),
                                   QStringLiteral("Sale Invoices (Non Tax)")}
                     : QStringList{QStringLiteral("All Purchases"), QStringLiteral("Sales Tax"),
                                   QStringLiteral("Non Sales Tax")};
    // The last argument names the column in SQL, so it has to use the aliases set in documentsSql
    // and in loadTradeParties.
    ReportFilterSpec party = selectionFilter(0, FilterKind::Party, sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"),
                                             QStringLiteral("ACodeTxt"), QStringLiteral("t.PartyCode2"));
    party.partyType = partyClass;
    party.printSaysPrint = true;
    ReportFilterSpec employee = selectionFilter(1, FilterKind::Employee, QStringLiteral("Employee"),
                                                QStringLiteral("EmployeeList"), QStringLiteral("t.EmpID"));
    employee.printSaysPrint = true;
    // Sales compare the type held in AccLevel3, while purchases pass a whole condition with its
    // own placeholder. The vendor code is cast to text and its first five characters are compared,
    // so code 2100100007 belongs to type 21001.
    ReportFilterSpec type = selectionFilter(
        2, FilterKind::PartyType, sale ? QStringLiteral("Customer Type") : QStringLiteral("Vendor Type"),
        QStringLiteral("SubList"),
        // The vendor's type is read from its code, so a vendor outside the chart still counts.
        sale ? QStringLiteral("a.Level2ID") : QStringLiteral("SUBSTR(CAST(t.PartyCode2 AS TEXT), 1, 5) = CAST(? AS TEXT)"));
    type.partyType = partyClass;
    c.filters = {party, employee, type};
    // Sales only: the sector and region conditions need alias a, which no purchase query has, and
    // the department condition needs alias e, which the purchase party query lacks.
    if (sale)
        c.filters << selectionFilter(4, FilterKind::Sector, QStringLiteral("Business Sector"), QStringLiteral("SectorList"),
                                     QStringLiteral("a.SectorID"))
                  << selectionFilter(5, FilterKind::Department, QStringLiteral("Department"), QStringLiteral("EmpDeptt"),
                                     QStringLiteral("e.Department"))
                  << selectionFilter(6, FilterKind::MainRegion, QStringLiteral("Main Region"), QStringLiteral("RegionList1"),
                                     QStringLiteral("a.Region1ID"))
                  << selectionFilter(7, FilterKind::SubRegion, QStringLiteral("Sub Region"), QStringLiteral("RegionList2"),
                                     QStringLiteral("a.Region2ID"));
    c.filterColumns = 4;
    c.period.caption = QStringLiteral("Period From");
    c.period.fromName = QStringLiteral("DateFrom");
    c.period.toName = QStringLiteral("DateTo");
    c.period.column = QStringLiteral("t.TranDate");
    // The period takes number 3, which is why the filters above go from 2 straight to 4. Each
    // number must stay unique among the filters and the period.
    c.period.filterIndex = 3;
    c.totalsName = QStringLiteral("DetailTotals");
    c.totalsCaption = QStringLiteral("Totals");
    c.loadAtOpen = true;
    return c;
}

// Reads the period controls at the moment of the call, so a print or export states the period then
// set in the window. The current day is left to the default of tradePeriodLine.
QString periodLine(ReportWindow& w) {
    const session::LoginState& s = session::loginState();
    return tradePeriodLine(w.periodTicked(), w.periodDate(0)->date(), w.periodDate(1)->date(), s.FYStart, s.FYEnd);
}

// Gathers everything the print layouts need to know beyond the rows, so they read neither the
// session nor the window. The business details are those of the current login.
TradePrintCaptions captions(ReportWindow& w, TradeSide side) {
    const session::LoginState& s = session::loginState();
    TradePrintCaptions k;
    k.sale = side == TradeSide::Sale;
    k.bizName = s.BizName;
    k.bizAdd = s.BizAdd;
    k.bizGST = s.BizGST;
    k.bizNTN = s.BizNTN;
    k.currencySymbol = s.CurrencySymbol;
    k.userName = s.UName;
    k.periodLine = periodLine(w);
    return k;
}

// The name set here must equal the one given in registerTradeReportWindows. The callbacks capture
// the side by value because they run long after this function has returned.
ReportConfig summaryConfig(TradeSide side) {
    const bool sale = side == TradeSide::Sale;
    ReportConfig c = tradeBase(side);
    c.name = sale ? QStringLiteral("SaleReport") : QStringLiteral("PurchaseReport");
    c.title = sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report");
    c.heading = sale ? QStringLiteral("Sale Report") : QStringLiteral("PURCHASE REPORT");
    // An entry gives the field, the screen caption, width, format and alignment, then the export
    // caption and width, and the name of its total box. Text5 and Text4 have no screen caption and
    // width 0, so they serve the export only. The amounts are the signed Tot fields, so returns
    // appear as negatives.
    c.columns = {
        {sale ? QStringLiteral("TranRefShort") : QStringLiteral("D1"), QStringLiteral("   Invoice No."), 1350, {}, kLeft,
         QStringLiteral("Invoice No"), 15, {}, {}},
        {QStringLiteral("TranDate"), QStringLiteral("      Date"), 1125, reportDate, kCentre, QStringLiteral("Date"), 10, {}, {}},
        freeText({QStringLiteral("Text1"), sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"), 3000, {}, kLeft,
                  QStringLiteral("Party Name"), 30, {}, {}}),
        {QStringLiteral("Text5"), {}, 0, {}, kLeft, QStringLiteral("N.T.N./C.N.I.C."), 15, {}, {}},
        {QStringLiteral("Text4"), {}, 0, {}, kLeft, QStringLiteral("S.T.R.N."), 15, {}, {}},
        {QStringLiteral("TotGross"), QStringLiteral("        Amount"), 1500, groupedMoneyCell, kRight,
         QStringLiteral("Gross Total"), 15, QStringLiteral("TGr"), {}},
        {QStringLiteral("TotDiscount"), QStringLiteral("    Discount"), 1200, groupedMoneyCell, kRight,
         QStringLiteral("Discount"), 15, QStringLiteral("TD"), {}},
        {QStringLiteral("TotExTax"), QStringLiteral("Amount Excl. Tax"), 1650, groupedMoneyCell, kRight,
         QStringLiteral("Amt. Excl. Taxes"), 15, QStringLiteral("TEx"), {}},
        {QStringLiteral("TotGST"), QStringLiteral("       G.S.T."), 1200, groupedMoneyCell, kRight,
         QStringLiteral("Sales Tax"), 15, QStringLiteral("TGST"), {}},
        {QStringLiteral("TotCarriage"), QStringLiteral(" Carriage / Fr."), 1500, groupedMoneyCell, kRight,
         QStringLiteral("Carriage"), 15, QStringLiteral("TFr"), {}},
        {QStringLiteral("TotAmount"), QStringLiteral(" Amount Incl. Tax"), 1650, groupedMoneyCell, kRight,
         QStringLiteral("Amt. Incl. Taxes"), 15, QStringLiteral("TIn"), {}},
    };
    // The first value must repeat the total name given in the matching column, and the second is
    // the field that is summed. Summing the signed fields makes these totals net of returns.
    c.totals = {
        {QStringLiteral("TGr"), QStringLiteral("TotGross"), kTotalForm, {}},
        {QStringLiteral("TD"), QStringLiteral("TotDiscount"), kTotalForm, {}},
        {QStringLiteral("TEx"), QStringLiteral("TotExTax"), kTotalForm, {}},
        {QStringLiteral("TGST"), QStringLiteral("TotGST"), kTotalForm, {}},
        {QStringLiteral("TFr"), QStringLiteral("TotCarriage"), kTotalForm, {}},
        {QStringLiteral("TIn"), QStringLiteral("TotAmount"), kTotalForm, {}},
    };
    c.load = [side](const QSqlDatabase& db, const ReportQuery& q) {
        return ReportResult{std::make_shared<platform::ReportRows>(loadTradeSummary(side, db, q)), {}};
    };
    // Prints the rows the window already holds, without running the main query again. Only the
    // type headings are read from the database, for the option now chosen in the window.
    c.print = [side](ReportWindow& w, int) -> std::optional<ReportPrint> {
        auto data = std::make_shared<platform::ReportData>(
            tradeGroups(side, session::loginState().Veskconn, w.query().option, *w.rows()));
        return ReportPrint{SalePurch(captions(w, side)), data};
    };
    c.sheet = [side](ReportWindow& w) {
        SheetLayout sheet;
        sheet.fileName = side == TradeSide::Sale ? QStringLiteral("Sale Report") : QStringLiteral("Purchase Report");
        sheet.title = side == TradeSide::Sale ? QStringLiteral("SALE REPORT") : QStringLiteral("PURCHASE REPORT");
        sheet.periodLine = periodLine(w);
        // The totals row repeats the boxes' texts as they show.
        sheet.totalsAsText = true;
        return sheet;
    };
    return c;
}

// Built like the summary, but each row is an item line, so a document's number, date and party
// repeat for every item it has.
ReportConfig registerConfig(TradeSide side) {
    const bool sale = side == TradeSide::Sale;
    ReportConfig c = tradeBase(side);
    c.name = sale ? QStringLiteral("SaleReportRegister") : QStringLiteral("PurchaseReportRegister");
    c.title = sale ? QStringLiteral("Sale Register") : QStringLiteral("Purchase Register");
    c.heading = sale ? QStringLiteral("Sale Register") : QStringLiteral("PURCHASE REGISTER");
    c.headingName = sale ? QStringLiteral("Label1") : QStringLiteral("Label2");
    // TranDate is listed twice: the first entry has only an export caption and no format, so the
    // sheet gets the date as stored, and the second has only a screen caption and shows it through
    // reportDate. Quantity uses TotQty, so returned goods appear negative and rate adjustments as
    // 0.
    c.columns = {
        {QStringLiteral("TranDate"), {}, 0, {}, kCentre, QStringLiteral("Date"), 12, {}, {}},
        {sale ? QStringLiteral("DocNo") : QStringLiteral("D1"), QStringLiteral("  Invoice No."), 1095, {}, kCentre,
         QStringLiteral("Invoice No"), 10, {}, {}},
        {QStringLiteral("TranDate"), QStringLiteral("     Date"), 1125, reportDate, kCentre, {}, 0, {}, {}},
        freeText({QStringLiteral("Text1"), sale ? QStringLiteral("Customer") : QStringLiteral("Vendor"), 2415, {}, kLeft,
                  QStringLiteral("Party Name"), 30, {}, {}}),
        {QStringLiteral("Text5"), {}, 0, {}, kLeft, QStringLiteral("N.T.N./C.N.I.C."), 20, {}, {}},
        {QStringLiteral("Text4"), {}, 0, {}, kLeft, QStringLiteral("S.T.R.N."), 20, {}, {}},
        {QStringLiteral("ItemCode"), QStringLiteral("  Item Code"), 1095, {}, kLeft, {}, 0, {}, {}},
        freeText({QStringLiteral("ItemName"), QStringLiteral("Item Name"), 2805, {}, kLeft, QStringLiteral("Item Description"), 35, {}, {}}),
        {QStringLiteral("TotQty"), QStringLiteral("  Quantity"), 1005, groupedQuantityCell, kRight, QStringLiteral("Quantity"), 10, {}, {}},
        {QStringLiteral("Unit"), QStringLiteral("  Unit"), 600, {}, kCentre, QStringLiteral("Unit"), 6, {}, {}},
        {QStringLiteral("Rate"), QStringLiteral("      Rate"), 1005, groupedQuantityCell, kRight, QStringLiteral("Rate"), 10, {}, {}},
        {QStringLiteral("TotExAmt"), QStringLiteral(" Amt Exc. Tax"), 1400, groupedMoneyCell, kRight,
         QStringLiteral("Value Excl. Tax"), 15, QStringLiteral("TEx"), {}},
        {QStringLiteral("Tax1Rate"), {}, 0, quantityCell, kRight, QStringLiteral("G.S.T. Rate %"), 12, {}, {}},
        {QStringLiteral("TotGST"), QStringLiteral("    G.S.T."), 1005, groupedMoneyCell, kRight, QStringLiteral("G.S.T. Amount"), 15,
         QStringLiteral("TGST"), {}},
        {QStringLiteral("TotInAmt"), QStringLiteral(" Amt Inc. Tax"), 1400, groupedMoneyCell, kRight,
         QStringLiteral("Value Incl. Tax"), 15, QStringLiteral("TIn"), {}},
    };
    // Only the money columns have totals. Quantities of different items and units have no
    // meaningful sum, and neither do rates.
    c.totals = {
        {QStringLiteral("TEx"), QStringLiteral("TotExAmt"), kTotalForm, {}},
        {QStringLiteral("TGST"), QStringLiteral("TotGST"), kTotalForm, {}},
        {QStringLiteral("TIn"), QStringLiteral("TotInAmt"), kTotalForm, {}},
    };
    c.load = [side](const QSqlDatabase& db, const ReportQuery& q) {
        return ReportResult{std::make_shared<platform::ReportRows>(loadTradeRegister(side, db, q)), {}};
    };
    // Uses the loaded lines as they are, since loadTradeRegister already includes the TranType
    // that tradeGroups links on.
    c.print = [side](ReportWindow& w, int) -> std::optional<ReportPrint> {
        auto data = std::make_shared<platform::ReportData>(
            tradeGroups(side, session::loginState().Veskconn, w.query().option, *w.rows()));
        return ReportPrint{SalePurchDetail(captions(w, side)), data};
    };
    c.sheet = [side](ReportWindow& w) {
        SheetLayout sheet;
        sheet.fileName = side == TradeSide::Sale ? QStringLiteral("Sale Register") : QStringLiteral("Purchase Register");
        sheet.title = side == TradeSide::Sale
                          ? QStringLiteral("REGISTER OF SUPPLIES AND SALES (Under Section 22(1)(a) of the Sales Tax Act, 1990)")
                          : QStringLiteral("REGISTER OF PURCHASES (Under Section 22(1)(a) of the Sales Tax Act, 1990)");
        sheet.periodLine = periodLine(w);
        // The register's totals are written as numbers.
        sheet.shownTotalsAsNumbers = true;
        sheet.numberFormat = QStringLiteral("#,##0.00;(#,##0.00)");
        return sheet;
    };
    return c;
}

// The screen shows the netted rows of loadTradeParties, while the print splits them by document
// type, so the two callbacks load different rows from the same filters.
ReportConfig partyConfig(TradeSide side) {
    const bool sale = side == TradeSide::Sale;
    ReportConfig c = tradeBase(side);
    c.name = sale ? QStringLiteral("SaleReportParty") : QStringLiteral("PurchaseReportParty");
    c.title = sale ? QStringLiteral("Party Sale Summary") : QStringLiteral("Party Purchase Summary");
    c.heading = sale ? QStringLiteral("Party Sale Summary") : QStringLiteral("PARTY PURCHASE SUMMARY");
    c.columns = {
        {QStringLiteral("PartyCode2"), sale ? QStringLiteral(" Customer Code") : QStringLiteral("   Vendor Code"), 1395, {},
         kLeft, QStringLiteral("Party Code"), 15, {}, {}},
        freeText({QStringLiteral("Text1"), sale ? QStringLiteral("Customer Name") : QStringLiteral("Vendor Name"), 5835, {}, kLeft,
                  QStringLiteral("Party Name"), 10, {}, {}}),
        {QStringLiteral("Text2"), {}, 0, {}, kLeft, QStringLiteral("Address"), 30, {}, {}},
        {QStringLiteral("Text5"), {}, 0, {}, kLeft, QStringLiteral("N.T.N./C.N.I.C."), 15, {}, {}},
        {QStringLiteral("Text4"), {}, 0, {}, kLeft, QStringLiteral("S.T.R.N."), 15, {}, {}},
        {QStringLiteral("TotInvoices"), QStringLiteral(" No. of Invoices"), 1305, reportCount, kRight,
         QStringLiteral("No. of Invoices"), 15, QStringLiteral("TotInv"), {}},
        {QStringLiteral("TotExTax"), QStringLiteral(" Amount Exc. Tax"), 1500, groupedMoneyCell, kRight,
         QStringLiteral("Amt. Excl. Taxes"), 15, QStringLiteral("TotEx"), {}},
        {QStringLiteral("TotGST"), QStringLiteral("     Sales Tax"), 1395, groupedMoneyCell, kRight, QStringLiteral("Sales Tax"), 15,
         QStringLiteral("TotGST"), {}},
        {QStringLiteral("TotCarriage"), QStringLiteral("Carriage /Freight"), 1395, groupedMoneyCell, kRight,
         QStringLiteral("Carriage"), 15, QStringLiteral("TotFr"), {}},
        {QStringLiteral("TotTrAmount"), QStringLiteral(" Amount Incl. Tax"), 1500, groupedMoneyCell, kRight,
         QStringLiteral("Amt. Incl. Taxes"), 15, QStringLiteral("TotInc"), {}},
    };
    // The invoice count has a form without decimals. It is a plain count of documents, returns
    // included, while the amounts below it are net of returns.
    c.totals = {
        {QStringLiteral("TotInv"), QStringLiteral("TotInvoices"), kCountTotalForm, {}},
        {QStringLiteral("TotEx"), QStringLiteral("TotExTax"), kTotalForm, {}},
        {QStringLiteral("TotGST"), QStringLiteral("TotGST"), kTotalForm, {}},
        {QStringLiteral("TotFr"), QStringLiteral("TotCarriage"), kTotalForm, {}},
        {QStringLiteral("TotInc"), QStringLiteral("TotTrAmount"), kTotalForm, {}},
    };
    // No drill-down: a party line is no document.
    c.openLine = [](ReportWindow&) {};
    c.load = [side](const QSqlDatabase& db, const ReportQuery& q) {
        return ReportResult{std::make_shared<platform::ReportRows>(loadTradeParties(side, db, q)), {}};
    };
    // The rows on screen have no TranType, so the print runs its own query with byType true. A
    // party with sales of 1000 and returns of 200 shows 800 on screen; in print it has 1000 under
    // the invoices and -200 under the returns. Since the data is read again, documents posted
    // after the window was loaded are included.
    c.print = [side](ReportWindow& w, int) -> std::optional<ReportPrint> {
        const QSqlDatabase& db = session::loginState().Veskconn;
        // Taken once, so the option that picks the headings and the filters that pick the rows
        // come from the same state of the window.
        const ReportQuery q = w.query();
        auto data = std::make_shared<platform::ReportData>(
            tradeGroups(side, db, q.option, loadTradeParties(side, db, q, true)));
        return ReportPrint{SalePurchParty(captions(w, side)), data};
    };
    c.sheet = [side](ReportWindow& w) {
        SheetLayout sheet;
        sheet.fileName = side == TradeSide::Sale ? QStringLiteral("Party Sale Summary") : QStringLiteral("Party Purchase Summary");
        sheet.title = side == TradeSide::Sale
                          ? QStringLiteral("SALE SUMMARY STATEMENT UNDER SECTION 26(5) OF THE SALES TAX ACT, 1990")
                          : QStringLiteral("PURCHASE SUMMARY STATEMENT UNDER SECTION 26(5) OF THE SALES TAX ACT, 1990");
        sheet.periodLine = periodLine(w);
        // The statement's totals row repeats the boxes' texts as they show.
        sheet.totalsAsText = true;
        return sheet;
    };
    return c;
}

}  // namespace

// These wrappers take no arguments, so they fit the plain function pointer that
// registerTradeReportWindows expects.
ReportConfig saleReportConfig() { return summaryConfig(TradeSide::Sale); }
ReportConfig purchaseReportConfig() { return summaryConfig(TradeSide::Purchase); }
ReportConfig saleRegisterConfig() { return registerConfig(TradeSide::Sale); }
ReportConfig purchaseRegisterConfig() { return registerConfig(TradeSide::Purchase); }
ReportConfig salePartySummaryConfig() { return partyConfig(TradeSide::Sale); }
ReportConfig purchasePartySummaryConfig() { return partyConfig(TradeSide::Purchase); }

// The registered names match the name field set inside each config, so a rename has to be made in
// both places.
void registerTradeReportWindows() {
    auto& r = platform::WindowRegistry::instance();
    const auto add = [&r](const char* name, ReportConfig (*config)()) {
        // The config function is called inside the factory, so every window gets a freshly built
        // config and none is built before a window is requested. The pointer is captured by value
        // because the parameter is gone by the time the factory runs.
        r.registerWindow(QString::fromLatin1(name), [config](QWidget* p) { return new ReportWindow(config(), p); });
    };
    add("SaleReport", saleReportConfig);
    add("PurchaseReport", purchaseReportConfig);
    add("SaleReportRegister", saleRegisterConfig);
    add("PurchaseReportRegister", purchaseRegisterConfig);
    add("SaleReportParty", salePartySummaryConfig);
    add("PurchaseReportParty", purchasePartySummaryConfig);
}

}  // namespace reports
