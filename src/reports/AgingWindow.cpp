/*
 * Builds the receivables or payables aging window and its landscape print, both from one
 * configuration that depends on the table passed in. agingConfig gives ReportWindow the filters,
 * columns and totals with two callbacks: load turns loadAging's result into rows and the texts T1
 * to T9, and print lays out the bucket set chosen at that moment. Both sets are loaded together,
 * entries 0-3 for the 10-day set and 4-7 for the 30-day set, and this order ties grid, totals and
 * print together. The print takes its bucket totals from the window's T texts, so it relies on an
 * earlier load.
 */
#include "reports/AgingWindow.h"

#include "db/Format.h"
#include "platform/Fonts.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace reports {

using documents::AgingTable;

using platform::ReportBand;
using platform::ReportControl;
using platform::SumScope;

namespace {

// Row fields of the buckets, in the order of AgingResult::totals, so entry i is totalled in
// T(i+1): entry 5, 3160Days, goes with T6. The two caption arrays are read with the same index and
// must keep this order.
const char* const kBuckets[8] = {"010Days", "1120Days", "2130Days", "Above30Days",
                                 "030Days", "3160Days", "6190Days", "Above90Days"};
const char* const kGridCaptions[8] = {"    0-10 Days", "   11-20 Days", "   21-30 Days", "Above 30 Days",
                                      "    0-30 Days", "   31-60 Days", "   61-90 Days", "Above 90 Days"};
const char* const kPrintCaptions[8] = {"0-10 Days", "11-20 Days", "21-30 Days", "Above 30 Days",
                                       "0-30 Days", "31-60 Days", "61-90 Days", "Above 90 Days"};

// An empty bucket arrives as "" and must stay blank, so it is caught before the decimal
// conversion. The form's second part is for negatives: -12.5 reads (12.50).
QString gridMoney(const QVariant& v) {
    const QString t = v.toString();
    return t.isEmpty() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("0.00;(0.00)"));
}

// Keeps gridMoney's blank rule but adds thousands separators: 1234.5 prints as 1,234.50 where the
// grid shows 1234.50.
QString printMoney(const QVariant& v) {
    const QString t = v.toString();
    return t.isEmpty() ? QString()
                       : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0.00;(#,##0.00)"));
}

// A value that does not convert to a date is read by its first ten characters, so an ISO text with
// a time behind it still gives its day. If that fails too, the QDate is invalid and its text is
// empty, which leaves the cell blank.
QString dayText(const QVariant& v) {
    const QDate d = v.toDate().isValid() ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.toString(QStringLiteral("dd-MM-yyyy"));
}

// The grid's and the print's columns; the buckets of a set show under its option.
QVector<ReportColumn> columns(bool payables) {
    const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment c = Qt::AlignHCenter | Qt::AlignVCenter;
    QVector<ReportColumn> out{
        gridColumn(QStringLiteral("PartyCode"), QStringLiteral("Account Code"), 0, {}, c),
        freeText(gridColumn(QStringLiteral("AccName"), payables ? QStringLiteral(" Vendor") : QStringLiteral("Customer"), 0)),
        gridColumn(QStringLiteral("InvoiceNo"), QStringLiteral("  Invoice No."), 0, {}, c),
        gridColumn(QStringLiteral("TranDate"), QStringLiteral(" Invoice Date"), 0, dayText, c),
        gridColumn(QStringLiteral("DaysPast"), QStringLiteral(" Days"), 0, {}, c),
        gridColumn(QStringLiteral("TrAmounts"), QStringLiteral("Invoice Amount"), 0, gridMoney, r)};
    for (int i = 0; i < 8; ++i) {
        ReportColumn bucket = gridColumn(QString::fromLatin1(kBuckets[i]), QString::fromLatin1(kGridCaptions[i]), 0, gridMoney, r);
        // The layout option this column shows under: i / 4 is 0 for the first four buckets and 1
        // for the last four. The columns outside this loop name no layout, as they belong to both
        // sets.
        bucket.layouts = {i / 4};
        out.append(bucket);
    }
    out.append(gridColumn(QStringLiteral("BalAmt"), QStringLiteral("Balance Amount"), 0, gridMoney, r));
    return out;
}

// The family is whatever platform::printFamily() returns. Sizes such as 8.25 and 14.25 need
// setPointSizeF, because setPointSize takes whole points only.
QFont arial(double points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The layout of the chosen set for the window's rows and totals.
platform::ReportLayout printLayout(const ReportWindow& w, bool payables) {
    const session::LoginState& s = session::loginState();
    // The chosen layout is the position in layoutChoice.captions, so 1 is the 30-day set; any
    // other value prints the 10-day set.
    const bool thirty = w.layoutChosen() == 1;
    const bool ten = !thirty;
    // The width shared by all bands. The rightmost detail field, the balance, ends at 11952 + 1290
    // = 13242, just inside it, so widening a column means moving others.
    const int W = 13245;
    platform::ReportLayout l;
    l.title = QStringLiteral("Aging");
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = 600;
    l.reportHeader = ReportBand(850);
    l.reportHeader.add(ReportControl::label(s.BizName, 0, 0, W, 435).named("CoName").withFont(arial(14.25, true)))
        .add(ReportControl::label(payables ? QStringLiteral("Accounts Payables Aging") : QStringLiteral("Accounts Receivables Aging"),
                                  0, 432, W, 300).named("ReportLabel").withFont(arial(12, true, true)));
    const QColor grey(224, 224, 224);
    const QFont h = arial(9, true, true);
    const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter, c = Qt::AlignHCenter | Qt::AlignVCenter,
                        left = Qt::AlignLeft | Qt::AlignVCenter;
    // Left edges of the four bucket columns, used by headings, rows and totals so that they line
    // up. They stand 1296 apart for a width of 1290, and the last ends at 10656 + 1290 = 11946,
    // just before the balance at 11952.
    const int at[4] = {6768, 8064, 9360, 10656};
    l.pageHeader = ReportBand(400);
    l.pageHeader.add(ReportControl::box(0, 0, W, 285).filled(grey))
        .add(ReportControl::label(QStringLiteral("Party Name"), 144, 0, 2304, 285).withFont(h).aligned(left))
        .add(ReportControl::label(QStringLiteral("Days"), 2448, 0, 714, 285).withFont(h).aligned(c))
        .add(ReportControl::label(QStringLiteral("Invoice No."), 3168, 0, 1152, 285).withFont(h).aligned(c))
        .add(ReportControl::label(QStringLiteral("Date"), 4320, 0, 1011, 285).withFont(h).aligned(c))
        .add(ReportControl::label(QStringLiteral("Invoice Amount"), 5328, 0, 1440, 285).withFont(h).aligned(r))
        .add(ReportControl::label(QStringLiteral("Balance"), 11952, 0, 1245, 285).withFont(h).aligned(r));
    // Start of the chosen set in the bucket arrays. With the 30-day set, i = 1 reads kBuckets[5],
    // 3160Days, and its total T6.
    const int first = thirty ? 4 : 0;
    // A bucket's caption a little smaller where it would come nearer than the margin to its neighbour.
    for (int i = 0; i < 4; ++i)
        l.pageHeader.add(ReportControl::label(QString::fromLatin1(kPrintCaptions[first + i]), at[i], 0, 1290, 285)
                             .withFont(h).aligned(r).fitting());
    const QFont b = arial(8.25);
    l.detail = ReportBand(ten ? 290 : 285);
    l.detail.add(ReportControl::field(QStringLiteral("AccName"), 0, 0, 2448, 285).withFont(b).aligned(left))
        .add(ReportControl::field(QStringLiteral("DaysPast"), 2448, 0, 720, 285).withFont(b).aligned(c))
        .add(ReportControl::field(QStringLiteral("InvoiceNo"), 3168, 0, 1152, 285).withFont(b).aligned(c).growing())
        .add(ReportControl::field(QStringLiteral("TranDate"), 4320, 0, 1011, 285, dayText).withFont(b).aligned(c))
        .add(ReportControl::field(QStringLiteral("TrAmounts"), 5328, 0, 1440, 285, printMoney).withFont(b).aligned(r))
        .add(ReportControl::field(QStringLiteral("BalAmt"), 11952, 0, 1290, 285, printMoney).withFont(b).aligned(r));
    // The rows carry all eight bucket fields; just the four of the chosen set are placed.
    for (int i = 0; i < 4; ++i)
        l.detail.add(ReportControl::field(QString::fromLatin1(kBuckets[first + i]), at[i], 0, 1290, 285, printMoney).withFont(b).aligned(r));
    const QFont f = arial(8.25, false, true);
    l.pageFooter = ReportBand(385);
    l.pageFooter.add(ReportControl::line(0, 144, W, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 144, 1725, 240).withFont(f))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), 5616, 144, 2010, 240).withFont(f).aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + s.UName, 9504, 144, 3750, 240).named("PrintByLbl").withFont(f).aligned(Qt::AlignRight | Qt::AlignTop));
    // Sums arrive as raw decimal units of a ten-thousandth, so they go through fromRaw: 12345000
    // prints as 1,234.50.
    const auto sumText = [](qint64 units) {
        return db::formatNumber(db::Decimal::fromRaw(units), QStringLiteral("#,##0.00;(#,##0.00)"));
    };
    const QFont t = arial(9, true);
    l.reportFooter = ReportBand(ten ? 429 : 435);
    l.reportFooter.add(ReportControl::box(0, 144, W, 285).filled(grey))
        .add(ReportControl::label(QStringLiteral("Totals  ") + s.CurrencySymbol, 3888, 144, 1425, 285).named("TLbl").withFont(arial(9, true, true)).aligned(r))
        .add(ReportControl::sum(QStringLiteral("TrAmounts"), SumScope::Report, 5472, 144, 1305, 285, sumText).withFont(t).aligned(r))
        .add(ReportControl::sum(QStringLiteral("BalAmt"), SumScope::Report, 11952, 144, 1290, 285, sumText).withFont(t).aligned(r));
    for (int i = 0; i < 4; ++i) {
        // Unlike the two sums above, bucket totals come from the window's texts, which load writes
        // in the plain 0.00 form. The label names restart at T1 for either set: for the 30-day
        // set, i = 0 reads T5 into the label named T1.
        const db::Decimal total = db::Decimal::fromString(w.text(QStringLiteral("T%1").arg(first + i + 1)));
        l.reportFooter.add(ReportControl::label(db::formatNumber(total, QStringLiteral("#,##0.00; (#,##0.00)")), at[i], 144, 1290, 285)
                               .named(QStringLiteral("T%1").arg(i + 1)).withFont(t).aligned(r));
    }
    return l;
}

}  // namespace

// The callbacks run after this function has returned, so they capture table and pay by value and
// no local reference. Every table other than AgingCr is set up as receivables.
ReportConfig agingConfig(AgingTable table) {
    const session::LoginState& s = session::loginState();
    const bool pay = table == AgingTable::AgingCr;
    ReportConfig c;
    c.name = pay ? QStringLiteral("AgingCreditors") : QStringLiteral("AgingDebtors");
    c.title = pay ? QStringLiteral("Accounts Payables Aging") : QStringLiteral("Accounts Receivables Aging");
    c.heading = pay ? QStringLiteral("ACCOUNTS PAYABLE AGING") : QStringLiteral("ACCOUNTS RECEIVABLE AGING");
    c.size = {1100, 600};

    ReportSubject& party = c.subject;
    party.kind = SubjectKind::Account;
    party.codeName = QStringLiteral("ACodeTxt");
    party.nameName = QStringLiteral("Acc");
    party.codeLength = 8;
    party.level1Id = pay ? 210 : 120;
    party.pickerNames = {QStringLiteral("AccCodeList"), QStringLiteral("AccCodes"), QStringLiteral("AListTimer")};
    party.allCaption = pay ? QStringLiteral("All Vendors") : QStringLiteral("All Customers");
    party.selectCaption = pay ? QStringLiteral("Select Vendor") : QStringLiteral("Select Customer");
    const QString who = pay ? QStringLiteral("vendor") : QStringLiteral("customer");
    party.missing[0] = {party.selectCaption, QStringLiteral("Select a valid %1 to view aging.").arg(who)};
    party.missing[1] = {party.selectCaption, QStringLiteral("Select a valid %1 to print aging.").arg(who)};

    // Payables have no employee to filter by. The number 1 and the name EmployeeList are what the
    // constructor looks the controls up with, so both places must change together.
    if (!pay) {
        ReportFilterSpec employee = selectionFilter(1, FilterKind::Employee, QStringLiteral("Employee"),
                                                    QStringLiteral("EmployeeList"), {});
        employee.view = {QStringLiteral("Select Employee"), QStringLiteral("Select a valid employee to view report")};
        employee.printSaysPrint = true;
        c.filters = {employee};
    }
    // Ages are counted to q.today within the company's year, and load reads no period dates.
    c.period.shown = false;

    // The order of these captions sets the layout numbers. It must agree with i / 4 in the columns
    // and totals and with the test for 1 in printLayout.
    c.layoutChoice.optionName = QStringLiteral("GapOpt");
    c.layoutChoice.captions = {QStringLiteral("Days Gap (0-10, 11-20, 21-30 and Above 30 Days)"),
                               QStringLiteral("Days Gap (0-30, 31-60, 61-90 and Above 90 Days)")};

    c.gridName = QStringLiteral("Aging");
    c.columns = columns(pay);
    c.totalsName.clear();
    c.totalsCaption = QStringLiteral("Totals ") + s.CurrencySymbol;
    for (int i = 0; i < 9; ++i) {
        ReportTotal t{QStringLiteral("T%1").arg(i + 1), {}, {}, {}};
        // T1 to T8 follow the layout of their bucket, while T9, the balance total, gets none and
        // serves both sets.
        if (i < 8) t.layouts = {i / 4};
        t.under = i < 8 ? QString::fromLatin1(kBuckets[i]) : QStringLiteral("BalAmt");
        c.totals << t;
    }
    // A double-click opens nothing.
    c.openLine = [](ReportWindow&) {};
    c.excelButton.reset();

    c.loadAtOpen = true;
    c.failurePrefix = QStringLiteral("The aging could not be refreshed, so no rows or totals are shown: ");
    c.load = [table](const QSqlDatabase& db, const ReportQuery& q) {
        AgingChoice choice;
        // A blank code must leave partyCode invalid, which loadAging takes as every party.
        // Assigning the empty text would make it a valid value and so a filter.
        if (!q.subjectCode.isEmpty()) choice.partyCode = q.subjectCode;
        choice.employee = q.chosen(FilterKind::Employee);
        AgingResult r = loadAging(db, q.fyId, q.companyId, table, q.today, choice);
        ReportResult out;
        // Only r.rows is moved from; r.totals is still whole for the loop below.
        out.rows = std::make_shared<platform::ReportRows>(std::move(r.rows));
        for (int i = 0; i < 9; ++i)
            out.texts.insert(QStringLiteral("T%1").arg(i + 1), db::formatNumber(r.totals[i], QStringLiteral("0.00")));
        return out;
    };
    c.print = [pay](ReportWindow& w, int) -> std::optional<ReportPrint> {
        // This changes session state shared with other code and stays set after the print;
        // printLayout itself does not read it.
        session::loginState().SaleOrPurchase = pay ? 2 : 4;
        return ReportPrint{printLayout(w, pay), nullptr};
    };
    return c;
}

// The base class receives the whole configuration before this body runs, so the body just looks
// controls up and keeps their pointers. The names and numbers used here must match those in
// agingConfig.
AgingWindow::AgingWindow(AgingTable table, QWidget* parent) : ReportWindow(agingConfig(table), parent) {
    AllOpt = subjectOption(0);
    SelectOpt = subjectOption(1);
    ACodeTxt = subjectCode();
    Acc = subjectName();
    // No employee filter is configured for payables, so code using this member or EmployeeList
    // must allow for that.
    EmployeeOpt = selectionOpt(1);
    EmployeeList = control<QComboBox>(QStringLiteral("EmployeeList"));
    for (int i = 0; i < 2; ++i) GapOpt[i] = layoutOption(i);
    ViewBttn = viewButton();
    PrintBttn = printButton();
    Aging = grid();
    TtlLbl = control<QLabel>(QStringLiteral("TtlLbl"));
    // The array counts from 0 and the names from 1, so T[8] is T9, the balance total.
    for (int i = 0; i < 9; ++i) T[i] = totalBox(QStringLiteral("T%1").arg(i + 1));
    picker = accountPicker();
}

}  // namespace reports
