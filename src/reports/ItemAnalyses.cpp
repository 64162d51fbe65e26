/*
 * Reads the stock lines of one item or service into a uniform row set, and builds the landscape
 * layout that prints such rows. itemAnalysis grows one SQL text and its list of bound values side
 * by side, then turns each record into the column order it declares. PurchSaleAnalysis runs no
 * query: it refers to those columns by name, so a column renamed in one has to be renamed in the
 * other. analysisPeriodLine words the period for the captions the layout is given.
 */
#include "reports/ItemAnalyses.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/prints/PrintSupport.h"
#include "reports/TradeReports.h"

#include <QSqlQuery>

namespace reports {

using platform::ReportBand;
using platform::ReportControl;
using platform::SumScope;

namespace {

// Sale and Service share the document types, the account join and the four extra columns, so
// everything but Purchase counts as a sale here.
bool isSale(AnalysisKind kind) { return kind != AnalysisKind::Purchase; }

// The columns a filter may name, so that no text of a caller reaches the SQL.
bool knownColumn(AnalysisKind kind, const QString& column) {
    // The purchase query does not join AccLevel3, so the columns under the alias a exist only for
    // the sale kinds.
    static const QStringList purchase{QStringLiteral("t.PartyCode2"), QStringLiteral("t.EmpID")};
    static const QStringList sale{QStringLiteral("t.PartyCode2"), QStringLiteral("t.EmpID"),
                                  QStringLiteral("a.SectorID"),   QStringLiteral("a.Region1ID"),
                                  QStringLiteral("a.Region2ID"),  QStringLiteral("e.Department")};
    // The match is exact, alias and case included: "PartyCode2" without its "t." is refused.
    return (isSale(kind) ? sale : purchase).contains(column);
}

// A null stays an empty QVariant instead of becoming zero. Any other value passes through Decimal,
// so 150.00 with negate set comes out as -150.00.
QVariant amount(const QVariant& v, bool negate) {
    if (v.isNull()) return {};
    const db::Decimal d = db::Decimal::fromVariant(v);
    return (negate ? -d : d).toVariant();
}

}  // namespace

platform::ReportRows itemAnalysis(const QSqlDatabase& db, int fyid, int companyId, AnalysisKind kind,
                                  const AnalysisChoice& choice) {
    const bool sale = isSale(kind);
    // The loop below reads this select list by position, so its order is fixed: seven leading
    // columns, four more for the sale kinds, then the line's columns from f.ItemCode on. COALESCE
    // keeps TranRefShort from turning null when one of its two parts is missing, because joining a
    // null with || gives null.
    QString sql = QStringLiteral(
        "SELECT t.TranNo, t.TranType, COALESCE(y.\"short\", '') || ' ' || COALESCE(CAST(t.DocNo AS TEXT), '') "
        "AS TranRefShort, t.D1, t.TranDate, t.Text1, e.EmpName, ");
    if (sale) sql += QStringLiteral("e.Department, a.Region1ID, a.Region2ID, a.SectorID, ");
    sql += QStringLiteral(
        "f.ItemCode, f.ItemName, f.StockIn, f.StockOut, f.Unit, f.Rate, f.GrossAmt, f.DiscAmt, f.ItemValue, "
        "f.Tax1Amt, f.Tax2Amt, f.TotalInclTax, t.DocNo, t.D2 "
        "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo "
        "JOIN TranType y ON y.TranType = t.TranType "
        "LEFT JOIN Employees e ON e.EmpID = t.EmpID ");
    // A sale whose party is not an account of the chart is never listed.
    if (sale) sql += QStringLiteral("JOIN AccLevel3 a ON a.AccCode = t.PartyCode2 ");
    // The type list is one of two literals picked by kind. The three placeholders take the item
    // code, the year and the company, the order in which binds starts.
    sql += QStringLiteral("WHERE f.ItemCode = ? AND t.TranType IN (%1) AND t.Posted <> 0 AND t.Cancel = 0 "
                          "AND t.FYID = ? AND t.CompanyID = ?")
               .arg(sale ? QStringLiteral("31, 32, 35") : QStringLiteral("21, 22, 25"));
    QVariantList binds{choice.itemCode, fyid, companyId};
    for (const AnalysisCondition& c : choice.conditions) {
        // A column name cannot be bound like a value, so it has to pass this check before it
        // becomes part of the statement. An unknown name throws before anything is run.
        if (!knownColumn(kind, c.column)) throw db::DbError(QStringLiteral("Unknown analysis filter ") + c.column);
        sql += c.column == QStringLiteral("e.Department") ? QStringLiteral(" AND e.Department = ? COLLATE NOCASE")
                                                          : QStringLiteral(" AND %1 = ?").arg(c.column);
        // Appended in the same pass as its placeholder; each condition adds one of each, which
        // keeps the positions of text and values in step.
        binds << c.value;
    }
    if (choice.period) {
        // The upper bound is the day after the last one, and exclusive, so a line stamped with a
        // time on the last day still counts. A period from 1 to 31 March binds 1 March and 1
        // April.
        sql += QStringLiteral(" AND t.TranDate >= ? AND t.TranDate < ?");
        binds << choice.period->first.toString(Qt::ISODate) << choice.period->second.addDays(1).toString(Qt::ISODate);
    }
    // FlowId comes last in each order and settles the lines that are equal in the first two keys,
    // such as several lines of one document.
    switch (kind) {
        case AnalysisKind::Purchase:
            sql += QStringLiteral(" ORDER BY t.TranDate, CAST(t.D1 AS TEXT), f.FlowId");
            break;
        case AnalysisKind::Sale:
            sql += QStringLiteral(" ORDER BY t.TranDate, TranRefShort, f.FlowId");
            break;
        case AnalysisKind::Service:
            sql += QStringLiteral(" ORDER BY TranRefShort, t.TranDate, f.FlowId");
            break;
    }
    QSqlQuery q = db::exec(db, sql, binds);

    // These names follow the order in which r is filled below. StockIn and StockOut become the
    // single Quantity, while DocNo and D2 are read only to work out the purchase number and get no
    // column.
    QStringList columns{"TranNo", "TranType", "TranRefShort", "D1", "TranDate", "Text1", "EmpName"};
    if (sale) columns << "Department" << "Region1ID" << "Region2ID" << "SectorID";
    columns << "ItemCode" << "ItemName" << "Quantity" << "Unit" << "Rate" << "GrossAmount" << "DiscAmount"
            << "AmtExclTax" << "GST" << "SED" << "AmtInclTax";
    platform::ReportRows rows(columns);
    // Position of f.ItemCode in the record; the offsets in the loop count from it. It must change
    // together with the columns selected ahead of f.ItemCode.
    const int lead = sale ? 11 : 7;  // the first line column
    // The last type of each list in the WHERE clause is the one treated as a return.
    const int returnType = sale ? 35 : 25;
    while (q.next()) {
        const bool back = q.value(1).toInt() == returnType;
        QVector<QVariant> r;
        for (int c = 0; c < lead; ++c) r << q.value(c);
        // A bill without the vendor's number (or a return of one) reads by the bill's serial.
        if (!sale) r[3] = purchaseNumber(r[3], q.value(lead + 12), q.value(lead + 13), back);
        r << q.value(lead) << q.value(lead + 1);
        // Sales go out of stock, purchases come in; a return is the other way and negated.
        const int quantity = lead + ((sale != back) ? 3 : 2);
        // A sale reads lead + 3 = 14, StockOut; its return reads 13, StockIn, and a 5 there
        // becomes -5. A purchase reads 7 + 2 = 9, StockIn, and its return 10, StockOut. The rate
        // keeps its sign because it is a price per unit and the sign is already in the quantity
        // and the amounts.
        r << amount(q.value(quantity), back) << q.value(lead + 4) << amount(q.value(lead + 5), false);
        // Six amounts from GrossAmt to TotalInclTax, in the order of the last six column names:
        // ItemValue lands in AmtExclTax, Tax1Amt in GST and Tax2Amt in SED. With returns negated,
        // a plain sum is already net: a sale of 1,000.00 and a return of 200.00 add up to 800.00.
        for (int c = lead + 6; c <= lead + 11; ++c) r << amount(q.value(c), back);
        rows.addRow(r);
    }
    return rows;
}

QString analysisPeriodLine(const std::optional<std::pair<QDate, QDate>>& period, const QDate& today,
                           const QDate& yearEnd) {
    // This mask is for db::formatDate; QDate::toString would need capital M for the month.
    const QString form = QStringLiteral("mmmm dd, yyyy");
    if (!period) {
        // With a year ending on 30 June, a print on 15 May names 15 May and one on 10 August names
        // 30 June. An invalid yearEnd leaves today in place.
        const QDate day = yearEnd.isValid() && today > yearEnd ? yearEnd : today;
        return QStringLiteral("For The Period Ended On  ") + db::formatDate(day, form);
    }
    return QStringLiteral("For The Period From  ") + db::formatDate(period->first, form) + QStringLiteral("  To  ") +
           db::formatDate(period->second, form);
}

namespace {

// The second section puts negative amounts in parentheses, so -1234.5 prints as (1,234.50).
const QString kPrintNumber = QStringLiteral("#,##0.00;(#,##0.00)");
const QColor kGrey(224, 224, 224);
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
// The right edge shared by the bands. The last column starts at 12240 and is 1290 wide, so it ends
// at 13530, just inside.
constexpr int kWidth = 13536;

// Takes the size as a double because the layout uses fractional sizes such as 14.25 and 8.25.
QFont font(double points, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
QString number(const QVariant& v) {
    if (v.isNull()) return {};
    return db::formatNumber(db::Decimal::fromVariant(v), kPrintNumber);
}
// A sum arrives as Decimal's raw integer units and not as a QVariant, hence fromRaw; the mask is
// the one the lines use.
QString sumNumber(qint64 units) { return db::formatNumber(db::Decimal::fromRaw(units), kPrintNumber); }
// Only the first ten characters are parsed, so a time after the date does not matter.
QString shortDate(const QVariant& v) {
    return db::formatDate(QDate::fromString(v.toString().left(10), Qt::ISODate), QStringLiteral("dd-mm-yy"));
}

}  // namespace

// The kind changes the wording, the file name and the first detail column; positions, fonts and
// totals are the same for the three prints.
platform::ReportLayout PurchSaleAnalysis(AnalysisKind kind, const AnalysisCaptions& c) {
    platform::ReportLayout l;
    const bool purchase = kind == AnalysisKind::Purchase;
    switch (kind) {
        case AnalysisKind::Purchase:
            l.title = QStringLiteral("Purchase Analysis -- ") + c.itemName;
            break;
        case AnalysisKind::Sale:
            l.title = QStringLiteral("Sale Analysis -- ") + c.itemName;
            break;
        case AnalysisKind::Service:
            l.title = QStringLiteral("Service Analysis");
            break;
    }
    // Offered under the analysed item's or service's name.
    l.fileName = kind == AnalysisKind::Service ? l.title + QStringLiteral(" -- ") + c.itemName : l.title;
    // The heading on the paper, which names the item for each kind, whereas l.title leaves a
    // service's name out.
    const QString title = (purchase                     ? QStringLiteral("Purchase Analysis of ")
                           : kind == AnalysisKind::Sale ? QStringLiteral("Sale Analysis of ")
                                                        : QStringLiteral("Service Analysis of ")) +
                          c.itemName;
    const QString party = purchase                     ? QStringLiteral("Purchased From")
                          : kind == AnalysisKind::Sale ? QStringLiteral("Sold To")
                                                       : QStringLiteral("Customer");
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = 800;
    l.page.topMargin = l.page.bottomMargin = 300;

    const QFont titles = font(12, true, true);
    l.reportHeader = ReportBand(1155);
    l.reportHeader.add(ReportControl::label(c.bizName, 0, 0, kWidth, 432).named("CoName").withFont(font(14.25, true)))
        .add(ReportControl::label(title, 0, 432, kWidth, 288).named("ReportLabel").withFont(titles).growing())
        .add(ReportControl::label(c.periodLine, 0, 720, kWidth, 288).named("ReportDate").withFont(titles));

    const QFont head = font(8.25, true, true);
    auto heading = [&head](const QString& text, int x, int w, Qt::Alignment a) {
        return ReportControl::label(text, x, 0, w, 285).withFont(head).aligned(a);
    };
    // The unit has no heading of its own: the Quantity heading runs from 5616 to 6636, over the
    // end of the quantity field and the whole unit field.
    l.pageHeader = ReportBand(435);
    l.pageHeader.add(ReportControl::box(0, 0, kWidth, 285).filled(kGrey))
        .add(heading(QStringLiteral("Invoice No."), 0, 1005, kCentre))
        .add(heading(QStringLiteral("Date"), 1008, 870, kCentre))
        .add(heading(party, 1872, 3312, kLeft).named("PName"))
        .add(heading(QStringLiteral("Quantity"), 5616, 1020, kCentre))
        .add(heading(QStringLiteral("Rate"), 6624, 1155, kRight))
        .add(heading(QStringLiteral("Gross Amt."), 7776, 1305, kRight))
        .add(heading(QStringLiteral("DIscount"), 9072, 870, kRight))
        .add(heading(QStringLiteral("Amt. Ex. Tax"), 9936, 1290, kRight))
        .add(heading(QStringLiteral("G.S.T."), 11232, 1005, kRight))
        .add(heading(QStringLiteral("Amt. Inc. Tax"), 12240, 1245, kRight));

    const QFont body = font(9);
    // The column must be a name that itemAnalysis puts into its rows. Columns of plain text pass
    // no formatter.
    auto field = [&body](const char* column, int x, int w, Qt::Alignment a, platform::ValueFormatter f = {}) {
        return ReportControl::field(QString::fromLatin1(column), x, 0, w, 285, std::move(f)).withFont(body).aligned(a);
    };
    // Text1 is the one growing field, so a long party name is what can make a line taller than
    // 285.
    l.detail = ReportBand(285);
    l.detail.canGrow = true;
    l.detail.add(field(purchase ? "D1" : "TranRefShort", 0, 1005, kCentre))
        .add(field("TranDate", 1008, 870, kCentre, shortDate))
        .add(field("Text1", 1872, 3024, kLeft).growing())
        // A quantity prints with the decimals it holds, up to four: its box holds "(1,234.5678)".
        .add(field("Quantity", 4896, 1293, kRight, documents::print::quantity))
        .add(field("Unit", 6192, 435, kCentre))
        .add(field("Rate", 6624, 1155, kRight, documents::print::heldRate))
        .add(field("GrossAmount", 7776, 1305, kRight, number))
        .add(field("DiscAmount", 9072, 870, kRight, number))
        .add(field("AmtExclTax", 9936, 1290, kRight, number))
        .add(field("GST", 11232, 1008, kRight, number))
        .add(field("AmtInclTax", 12240, 1290, kRight, number));

    const QFont foot = font(8.25, false, true);
    l.pageFooter = ReportBand(390);
    l.pageFooter.add(ReportControl::line(0, 144, kWidth, 0, QColor(128, 128, 128)))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 144, 1725, 240).withFont(foot))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), 6192, 144, 2010, 240)
                 .withFont(foot)
                 .aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + c.userName, 9216, 144, 4305, 240)
                 .named("PrintByLbl")
                 .withFont(foot)
                 .aligned(Qt::AlignRight | Qt::AlignTop)
                 .growing());

    const QFont totals = font(9, true);
    // SumScope::Report adds up the whole report, not a page. Rate gets no sum, since adding unit
    // prices of different lines gives no meaningful figure.
    auto sum = [&totals](const char* column, int x, int w, platform::UnitsFormatter f = sumNumber) {
        return ReportControl::sum(QString::fromLatin1(column), SumScope::Report, x, 144, w, 285, std::move(f))
            .withFont(totals)
            .aligned(kRight);
    };
    // Each sum starts at the x of its detail field, so moving a column means moving its sum as
    // well.
    l.reportFooter = ReportBand(432);
    l.reportFooter.add(ReportControl::box(0, 144, kWidth, 288).filled(kGrey))
        .add(ReportControl::label(QStringLiteral("Totals  ") + c.currencySymbol, 3456, 144, 1290, 285)
                 .named("TLbl")
                 .withFont(font(9, true, true))
                 .aligned(kRight))
        .add(sum("Quantity", 4896, 1290, documents::print::quantitySum))
        .add(sum("GrossAmount", 7776, 1290))
        .add(sum("DiscAmount", 9072, 855))
        .add(sum("AmtExclTax", 9936, 1296))
        .add(sum("GST", 11232, 1008))
        .add(sum("AmtInclTax", 12240, 1290));
    return l;
}

}  // namespace reports
