/*
 * Prints the balance sheet and the income statement from two small dialogs. A dialog's view()
 * reads the chosen period, has the statement prepared for the logged-in company and year, flattens
 * the result with statementPrintData, and shows it in a layout built on the shared statementFrame.
 * The flattened rows and the layouts depend on each other: groups break on FSID and NatureID, so
 * rows must arrive in that order, and a row with no TypeID stands for a nature without lines.
 * Errors derived from std::exception end in a message, and the View button is enabled again if the
 * window still exists.
 */
#include "reports/StatementReports.h"
#include "platform/Fonts.h"
#include "platform/DateBox.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/Format.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"
#include "reports/ReportForm.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QVBoxLayout>

#include <exception>

namespace reports {

namespace {

using platform::ReportBand;
using platform::ReportControl;
using platform::ReportGroup;
using platform::ReportLayout;
using platform::SumScope;

// The second section puts negative figures in brackets, and neither section shows decimals: -1500
// prints as (1,500).
const QString kWholeForm = QStringLiteral("#,##0;(#,##0)");
const QColor kGrey(192, 192, 192);

QFont arial(double points, bool bold, bool italic, bool underline = false) {
    QFont f(platform::printFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

// For a field of a single record, whose value comes as a QVariant. Only the printed text loses its
// decimals; the record keeps the full balance.
QString wholeUnits(const QVariant& v) {
    return db::formatNumber(db::Decimal::fromVariant(v), kWholeForm);
}
// For sums, which the report hands to its formatter as a raw integer instead of a QVariant. The
// integer is in Decimal's own raw units, so it must go through fromRaw; read as a plain number it
// would have the wrong scale.
QString wholeRaw(qint64 units) {
    return db::formatNumber(db::Decimal::fromRaw(units), kWholeForm);
}

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Header lines, the part and nature groups and the page footer the two statements share.
ReportLayout statementFrame(const QString& title, const StatementCaptions& c, int width, int amountX, int amountW,
                            bool headerEveryPage) {
    ReportLayout l;
    l.title = title;
    l.page.leftMargin = l.page.rightMargin = 1440;
    l.page.topMargin = l.page.bottomMargin = 300;
    ReportBand head(1400);
    head.add(ReportControl::label(c.company, 0, 0, width, 360).named("CoName").withFont(arial(14.25, true, false)));
    head.add(ReportControl::label(title, 0, 380, width, 300).withFont(arial(12, true, true)));
    head.add(ReportControl::label(c.dateLine, 0, 700, width, 300)
                 .named(headerEveryPage ? "BSDate" : "PLSDate")
                 .withFont(arial(12, true, true)));
    head.add(ReportControl::box(0, 1020, width, 45).filled(kGrey).coloured(kGrey));
    // Placed with the caller's amountX and amountW so that it stands right-aligned over the
    // figures. These values must match the position of the Balance controls in the calling layout,
    // which are set separately.
    head.add(ReportControl::label(QStringLiteral("Amount ") + c.currency, amountX, 1100, amountW, 260)
                 .named("Ttl")
                 .withFont(arial(9.75, true, true, true))
                 .aligned(kRight));
    // As page header the lines repeat on every page; as report header they print once at the
    // start. The balance sheet needs the first, because it starts a new page after each part.
    if (headerEveryPage)
        l.pageHeader = head;
    else
        l.reportHeader = head;

    ReportBand foot(400);
    foot.add(ReportControl::line(0, 60, width, 0));
    foot.add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 120, 2000, 240).withFont(arial(8.25, false, true)));
    foot.add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), 2016, 120, 2010, 240)
                 .withFont(arial(8.25, false, true))
                 .aligned(Qt::AlignHCenter | Qt::AlignVCenter));
    // Takes the space left of the full width after the date and page number, so a wider statement
    // gives the user name more room: 8640 - 4032 = 4608.
    foot.add(ReportControl::label(QStringLiteral("Printed By: ") + c.user, 4032, 120, width - 4032, 240)
                 .named("PrintByLbl")
                 .withFont(arial(8.25, false, true))
                 .aligned(kRight));
    l.pageFooter = foot;
    return l;
}

// False for the filler row that statementPrintData adds for a nature without lines. Used as the
// detail band's condition, it lets the nature's heading print with no empty line beneath it.
bool hasType(const platform::ReportContext& ctx) {
    return !ctx.value(QStringLiteral("TypeID")).isNull();
}

}  // namespace

// Walks parts, then their natures, then the natures' rows, so records of one part and one nature
// stay together; the layouts' groups break when these ids change. The output follows the order of
// the three lists in the result. A nature whose fsid matches no part is left out, as is a row
// whose natureId matches no listed nature, and a part without natures yields no record.
platform::ReportData statementPrintData(const StatementResult& result) {
    platform::ReportRows rows({"FSID", "FSType", "NatureID", "AccNatureTop", "TypeID", "Type", "Balance"});
    for (const StatementPart& part : result.parts) {
        for (const StatementNature& n : result.natures) {
            if (n.fsid != part.fsid) continue;
            bool any = false;
            for (const StatementRow& r : result.rows) {
                if (r.natureId != n.natureId) continue;
                any = true;
                rows.addRow({part.fsid, part.heading, n.natureId, n.heading, r.typeId, r.type, r.balance.toVariant()});
            }
            // Groups exist only where there are records, so a nature with no rows gets one record
            // with null type and balance to keep its heading. Two natures with three rows and none
            // therefore give 3 + 1 = 4 records.
            if (!any) rows.addRow({part.fsid, part.heading, n.natureId, n.heading, QVariant(), QVariant(), QVariant()});
        }
    }
    return platform::ReportData(rows);
}

ReportLayout balanceSheetLayout(const StatementCaptions& c) {
    // The amount column starts at 6480 and is 2160 wide, ending exactly at this width. A change to
    // one of the three also touches the sums, rules and Balance field below, which repeat the
    // numbers.
    const int width = 8640;
    ReportLayout l = statementFrame(QStringLiteral("Balance Sheet"), c, width, 6480, 2160, true);

    ReportGroup side = ReportGroup::byColumn(QStringLiteral("FSID"));
    side.header = ReportBand(360);
    side.header.add(ReportControl::field("FSType", 0, 0, width, 340).withFont(arial(14.25, true, true)));
    side.footer = ReportBand(560);
    // Every part ends its page, so the next one begins on a fresh page under the repeated page
    // header.
    side.footer.newPageAfter = true;
    side.footer.add(ReportControl::line(0, 20, width, 0, kGrey));
    // Right-aligned to end at 2031, just before the part's heading at 2160, so the two controls
    // read as one phrase: "Total" followed by the heading.
    side.footer.add(ReportControl::label("Total", 0, 60, 2031, 300).withFont(arial(12, true, true)).aligned(kRight));
    side.footer.add(ReportControl::field("FSType", 2160, 60, 4200, 300).withFont(arial(12, true, true)));
    // The number given to overGroup is the position in l.groups: 0 is the part and 1 the nature.
    // Reordering that list without changing these numbers would make the sums cover the wrong
    // group.
    side.footer.add(ReportControl::sum("Balance", SumScope::Group, 6480, 60, 2160, 300, wholeRaw)
                        .overGroup(0)
                        .withFont(arial(12, true, false))
                        .aligned(kRight));
    side.footer.add(ReportControl::box(0, 400, width, 45).filled(kGrey).coloured(kGrey));

    ReportGroup nature = ReportGroup::byColumn(QStringLiteral("NatureID"));
    // Keeps a nature's heading from standing alone at the foot of a page with its first line on
    // the next.
    nature.keepWithFirstDetail = true;
    nature.header = ReportBand(320);
    nature.header.add(ReportControl::field("AccNatureTop", 288, 0, width - 288, 300).withFont(arial(12, true, true)));
    nature.footer = ReportBand(340);
    nature.footer.add(ReportControl::line(6480, 20, 2160, 0, kGrey));
    nature.footer.add(ReportControl::sum("Balance", SumScope::Group, 6480, 40, 2160, 280, wholeRaw)
                          .overGroup(1)
                          .withFont(arial(11.25, true, false))
                          .aligned(kRight));
    // The order sets the nesting, with the part outside and the nature inside, and must agree with
    // the order in which statementPrintData adds its records.
    l.groups = {side, nature};

    l.detail = ReportBand(260);
    l.detail.visibleWhen = hasType;
    l.detail.add(ReportControl::field("Type", 432, 0, 6000, 250).withFont(arial(9.75, false, true)));
    l.detail.add(ReportControl::field("Balance", 6480, 0, 2160, 250, wholeUnits).withFont(arial(9.75, false, false)).aligned(kRight));
    return l;
}

// Differs from the balance sheet in its groups: a part has only a footer, with its heading beside
// the sum, and a nature has only a heading and no subtotal. Parts follow one another without a
// forced page break, and the report footer closes with one result for the whole statement.
ReportLayout incomeStatementLayout(const StatementCaptions& c) {
    const int width = 8646;
    ReportLayout l = statementFrame(QStringLiteral("Income Statement"), c, width, 6336, 2300, false);

    ReportGroup part = ReportGroup::byColumn(QStringLiteral("FSID"));
    part.footer = ReportBand(360);
    part.footer.add(ReportControl::line(6336, 20, 2300, 0, kGrey));
    part.footer.add(ReportControl::field("FSType", 0, 40, 5760, 300).withFont(arial(12, true, true)).aligned(kRight));
    part.footer.add(ReportControl::sum("Balance", SumScope::Group, 6336, 40, 2300, 300, wholeRaw)
                        .overGroup(0)
                        .withFont(arial(9.75, true, false))
                        .aligned(kRight));
    ReportGroup nature = ReportGroup::byColumn(QStringLiteral("NatureID"));
    nature.keepWithFirstDetail = true;
    nature.header = ReportBand(300);
    nature.header.add(ReportControl::field("AccNatureTop", 0, 0, width, 280).withFont(arial(11.25, true, true)));
    l.groups = {part, nature};

    l.detail = ReportBand(260);
    l.detail.visibleWhen = hasType;
    l.detail.add(ReportControl::field("Type", 288, 0, 6000, 250).withFont(arial(9.75, false, true)));
    l.detail.add(ReportControl::field("Balance", 6336, 0, 2300, 250, wholeUnits).withFont(arial(9.75, false, false)).aligned(kRight));

    l.reportFooter = ReportBand(560);
    l.reportFooter.add(ReportControl::line(0, 20, width, 0, kGrey));
    l.reportFooter.add(ReportControl::label("Net Profit / (Loss) for the Period", 0, 60, 5760, 300)
                           .withFont(arial(12, true, true))
                           .aligned(kRight));
    // Adds the balances of all records with their signs, so it gives the net result only while
    // income and expense carry opposite signs. With 500 and -380 it prints 120; with 300 and -380
    // it prints (80), a loss.
    l.reportFooter.add(ReportControl::sum("Balance", SumScope::Report, 6336, 60, 2300, 300, wholeRaw)
                           .withFont(arial(12, true, false))
                           .aligned(kRight));
    l.reportFooter.add(ReportControl::box(0, 400, width, 45).filled(kGrey).coloured(kGrey));
    return l;
}

namespace {

// Read afresh at each view, so the statement follows the current login and today's date, not those
// at the time the window opened. The values are given by position and must follow the member order
// of StatementScope.
StatementScope loginScope() {
    const session::LoginState& s = session::loginState();
    return {s.FYID, s.CompanyID, s.FYEnd, QDate::currentDate()};
}

// dateLine is the heading that came with the prepared result, so the printed date line belongs to
// the figures shown. The values go by position, in the member order of StatementCaptions.
StatementCaptions captions(const QString& dateLine) {
    const session::LoginState& s = session::loginState();
    return {s.BizName, dateLine, s.CurrencySymbol, s.UName};
}

QDateEdit* picker(QWidget* parent, const char* name, const QDate& day) {
    auto* d = new platform::DateBox(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // Days outside 2000 to 2030 cannot be chosen in any of the statement dialogs, as they all get
    // their date boxes here.
    d->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));
    d->setCalendarPopup(true);
    d->setDate(day);
    return d;
}

// The index serves both as the button's id in the group and in its object name, Period_0, Period_1
// and so on, and callers pass the button's place in the Period array. The group lets only one of
// its buttons be checked.
QRadioButton* option(QWidget* parent, QButtonGroup* group, const QString& text, int index) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QStringLiteral("Period_%1").arg(index));
    group->addButton(r, index);
    return r;
}

QLabel* titleLabel(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(14);
    l->setFont(f);
    return l;
}

QPushButton* viewButton(QWidget* parent, const QString& tip) {
    auto* b = new QPushButton(QStringLiteral("View"), parent);
    b->setObjectName(QStringLiteral("PreviewBttn"));
    b->setToolTip(tip);
    return b;
}

}  // namespace

BalanceSheetWindow::BalanceSheetWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BalanceSheet"));
    setWindowTitle(QStringLiteral("Balance Sheet"));
    const session::LoginState& s = session::loginState();
    auto* group = new QButtonGroup(this);
    Period[0] = option(this, group, QStringLiteral("&To date"), 0);
    Period[1] = option(this, group, QStringLiteral("On &Date"), 1);
    DateOn = picker(this, "DateOn", DefaultPeriod(PeriodForm::Period, s.FYStart, s.FYEnd).to);
    PreviewBttn = viewButton(this, QStringLiteral("Preview Balance Sheet"));
    Period[0]->setChecked(true);
    // The first option is checked at the start, so On Date is never toggled while the window is
    // built and its signal cannot set this state. The date box has to be disabled by hand; from
    // then on the connection below keeps it in step.
    DateOn->setEnabled(false);
    connect(Period[1], &QRadioButton::toggled, DateOn, &QWidget::setEnabled);
    connect(PreviewBttn, &QPushButton::clicked, this, [this] { view(); });

    auto* v = new QVBoxLayout(this);
    v->addWidget(titleLabel(this, QStringLiteral("BALANCE SHEET")));
    v->addWidget(Period[0]);
    auto* row = new QHBoxLayout;
    row->addWidget(Period[1]);
    row->addWidget(DateOn);
    v->addLayout(row);
    v->addWidget(PreviewBttn);
}

// Returns true only when the statement was prepared and the preview came back without an
// exception. The date box's day is passed along even when To date is chosen; the flag before it
// tells which option applies.
bool BalanceSheetWindow::view() {
    // Keeps a second click from starting another preview while this one is being prepared or is
    // still open.
    PreviewBttn->setEnabled(false);
    const QPointer<QWidget> button(PreviewBttn);  // gone when the window closed while its preview was open
    bool ok = false;
    try {
        const StatementResult r =
            prepareBalanceSheet(session::loginState().Veskconn, loginScope(), Period[1]->isChecked(), DateOn->date());
        platform::showPreview(balanceSheetLayout(captions(r.heading)), statementPrintData(r), this);
        ok = true;
    } catch (const std::exception& e) {
        platform::inform(this, QStringLiteral("The balance sheet could not be prepared.\n%1")
                                   .arg(QString::fromUtf8(e.what())),
                         QStringLiteral("Balance Sheet"));
    }
    // The pointer turns null when the button is destroyed, so a window closed during its preview
    // is not touched here. Using PreviewBttn directly would reach into a deleted object.
    if (button) button->setEnabled(true);
    return ok;
}

IncomeStatementWindow::IncomeStatementWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("IncomeStatement"));
    setWindowTitle(QStringLiteral("Income Statement"));
    const session::LoginState& s = session::loginState();
    const QDate today = QDate::currentDate();
    // Both ends of the year count as inside. Within the year all three boxes start at today;
    // outside it they start at the year's limits, so for a year from 1 July to 30 June opened in
    // August, From shows 1 July and the other two 30 June.
    const bool inside = today >= s.FYStart && today <= s.FYEnd;
    auto* group = new QButtonGroup(this);
    Period[0] = option(this, group, QStringLiteral("To &date"), 0);
    Period[1] = option(this, group, QStringLiteral("&Upto"), 1);
    Period[2] = option(this, group, QStringLiteral("For Period &From"), 2);
    DateUpto = picker(this, "DateUpto", inside ? today : s.FYEnd);
    DateFrom = picker(this, "DateFrom", inside ? today : s.FYStart);
    DateTo = picker(this, "DateTo", inside ? today : s.FYEnd);
    PreviewBttn = viewButton(this, QStringLiteral("Preview Income Statement"));
    Period[0]->setChecked(true);
    // Sets all three boxes from the buttons' present state instead of from the signal's argument.
    // Changing the option fires toggled twice, once for the button going off and once for the one
    // coming on, and the last call leaves the right boxes enabled.
    auto enable = [this] {
        DateUpto->setEnabled(Period[1]->isChecked());
        DateFrom->setEnabled(Period[2]->isChecked());
        DateTo->setEnabled(Period[2]->isChecked());
    };
    // Called once directly because the first option was checked before the connections were made,
    // so no signal has set the boxes yet.
    enable();
    for (QRadioButton* r : Period) connect(r, &QRadioButton::toggled, this, enable);
    connect(PreviewBttn, &QPushButton::clicked, this, [this] { view(); });

    auto* v = new QVBoxLayout(this);
    v->addWidget(titleLabel(this, QStringLiteral("INCOME STATEMENT")));
    v->addWidget(Period[0]);
    auto* up = new QHBoxLayout;
    up->addWidget(Period[1]);
    up->addWidget(DateUpto);
    v->addLayout(up);
    auto* range = new QHBoxLayout;
    range->addWidget(Period[2]);
    range->addWidget(DateFrom);
    range->addWidget(new QLabel(QStringLiteral("To"), this));
    range->addWidget(DateTo);
    v->addLayout(range);
    v->addWidget(PreviewBttn);
}

bool IncomeStatementWindow::view() {
    // To date is what remains when neither of the other two buttons is checked.
    const IncomePeriod period = Period[2]->isChecked()   ? IncomePeriod::Period
                                : Period[1]->isChecked() ? IncomePeriod::UpTo
                                                         : IncomePeriod::ToDate;
    // The two dates are compared only for the From and To option, since the other options leave
    // those boxes disabled and their contents must not block the report. The check comes before
    // the button is disabled, so this early return leaves View usable.
    if (period == IncomePeriod::Period && incomePeriodInvalid(DateFrom->date(), DateTo->date())) {
        platform::inform(this, QStringLiteral("The ending date should be greater than the beginning date."),
                         QStringLiteral("Invalid Date"));
        return false;
    }
    PreviewBttn->setEnabled(false);
    // Guards the button as in the balance sheet window: the preview may outlast this window.
    const QPointer<QWidget> button(PreviewBttn);
    bool ok = false;
    try {
        const StatementResult r = prepareIncomeStatement(session::loginState().Veskconn, loginScope(), period,
                                                         DateUpto->date(), DateFrom->date(), DateTo->date());
        platform::showPreview(incomeStatementLayout(captions(r.heading)), statementPrintData(r), this);
        ok = true;
    } catch (const std::exception& e) {
        platform::inform(this, QStringLiteral("The income statement could not be prepared.\n%1")
                                   .arg(QString::fromUtf8(e.what())),
                         QStringLiteral("Income Statement"));
    }
    if (button) button->setEnabled(true);
    return ok;
}

// Each entry creates a new window with the given parent whenever its name is asked for. The names
// are the same strings the constructors set as object names, so a change to one should be made to
// both.
void registerStatementReports() {
    auto& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("BalanceSheet"), [](QWidget* p) { return new BalanceSheetWindow(p); });
    r.registerWindow(QStringLiteral("IncomeStatement"), [](QWidget* p) { return new IncomeStatementWindow(p); });
}

}  // namespace reports
