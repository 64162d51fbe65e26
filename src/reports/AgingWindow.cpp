#include "reports/AgingWindow.h"

#include "platform/WindowLayout.h"
#include "platform/Fonts.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/common/AccountPickList.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "reports/ReportFilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace reports {

using platform::ReportBand;
using platform::ReportControl;
using platform::SumScope;

namespace {

const char* const kBuckets[8] = {"010Days", "1120Days", "2130Days", "Above30Days",
                                 "030Days", "3160Days", "6190Days", "Above90Days"};
const char* const kGridCaptions[8] = {"    0-10 Days", "   11-20 Days", "   21-30 Days", "Above 30 Days",
                                      "    0-30 Days", "   31-60 Days", "   61-90 Days", "Above 90 Days"};
const char* const kPrintCaptions[8] = {"0-10 Days", "11-20 Days", "21-30 Days", "Above 30 Days",
                                       "0-30 Days", "31-60 Days", "61-90 Days", "Above 90 Days"};

QString gridMoney(const QVariant& v) {
    const QString t = v.toString();
    return t.isEmpty() ? QString() : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("0.00;(0.00)"));
}

QString printMoney(const QVariant& v) {
    const QString t = v.toString();
    return t.isEmpty() ? QString()
                       : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("#,##0.00;(#,##0.00)"));
}

QString dayText(const QVariant& v) {
    const QDate d = v.toDate().isValid() ? v.toDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.toString(QStringLiteral("dd-MM-yyyy"));
}

QVector<GridColumn> columns(bool payables) {
    const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment c = Qt::AlignHCenter | Qt::AlignVCenter;
    QVector<GridColumn> out{{QStringLiteral("Account Code"), QStringLiteral("PartyCode"), {}, c},
                            {payables ? QStringLiteral(" Vendor") : QStringLiteral("Customer"),
                             QStringLiteral("AccName"), {}},
                            {QStringLiteral("  Invoice No."),
                             payables ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo"), {}, c},
                            {QStringLiteral(" Invoice Date"), QStringLiteral("TranDate"), dayText, c},
                            {QStringLiteral(" Days"), QStringLiteral("DaysPast"), {}, c},
                            {QStringLiteral("Invoice Amount"), QStringLiteral("TrAmounts"), gridMoney, r}};
    for (int i = 0; i < 8; ++i)
        out.append({QString::fromLatin1(kGridCaptions[i]), QString::fromLatin1(kBuckets[i]), gridMoney, r});
    out.append({QStringLiteral("Balance Amount"), QStringLiteral("BalAmt"), gridMoney, r});
    return out;
}

QFont arial(double points, bool bold = false, bool italic = false) {
    QFont f(platform::printFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace

AgingWindow::AgingWindow(documents::AgingTable table, QWidget* parent) : QWidget(parent), table_(table) {
    const session::LoginState& s = session::loginState();
    const bool pay = payables();
    setObjectName(pay ? QStringLiteral("AgingCreditors") : QStringLiteral("AgingDebtors"));
    setWindowTitle(pay ? QStringLiteral("Accounts Payables Aging") : QStringLiteral("Accounts Receivables Aging"));
    auto* heading = new QLabel(pay ? QStringLiteral("ACCOUNTS PAYABLE AGING") : QStringLiteral("ACCOUNTS RECEIVABLE AGING"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    heading->setFont(hf);

    auto* partyBox = new QGroupBox(this);
    AllOpt = new QRadioButton(pay ? QStringLiteral("All Vendors") : QStringLiteral("All Customers"), partyBox);
    AllOpt->setObjectName(QStringLiteral("AllOpt"));
    SelectOpt = new QRadioButton(pay ? QStringLiteral("Select Vendor") : QStringLiteral("Select Customer"), partyBox);
    SelectOpt->setObjectName(QStringLiteral("SelectOpt"));
    AllOpt->setChecked(true);
    ACodeTxt = new QLineEdit(this);
    ACodeTxt->setObjectName(QStringLiteral("ACodeTxt"));
    ACodeTxt->setMaxLength(8);
    Acc = new QLineEdit(this);
    Acc->setObjectName(QStringLiteral("Acc"));
    Acc->setReadOnly(true);
    ACodeTxt->setEnabled(false);
    Acc->setEnabled(false);
    connect(SelectOpt, &QRadioButton::toggled, this, [this](bool on) {
        ACodeTxt->setEnabled(on);
        Acc->setEnabled(on);
    });
    picker = new documents::AccountPickList(this, documents::PickListParams{pay ? 210 : 120, 200},
                                            documents::PickListNames{QStringLiteral("AccCodeList"),
                                                                     QStringLiteral("AccCodes"),
                                                                     QStringLiteral("AListTimer")});
    documents::PickBox box;
    box.box = ACodeTxt;
    box.fills = {{QStringLiteral("AccName"), [this](const QString& name) { Acc->setText(name); }}};
    box.next = Acc;
    picker->attachBox(box);

    auto* gapBox = new QGroupBox(this);
    GapOpt[0] = new QRadioButton(QStringLiteral("Days Gap (0-10, 11-20, 21-30 and Above 30 Days)"), gapBox);
    GapOpt[1] = new QRadioButton(QStringLiteral("Days Gap (0-30, 31-60, 61-90 and Above 90 Days)"), gapBox);
    for (int i = 0; i < 2; ++i) GapOpt[i]->setObjectName(QStringLiteral("GapOpt_%1").arg(i));
    GapOpt[0]->setChecked(true);

    ViewBttn = new QPushButton(QStringLiteral("Display"), this);
    ViewBttn->setObjectName(QStringLiteral("ViewBttn"));
    PrintBttn = new QPushButton(QStringLiteral("Print"), this);
    PrintBttn->setObjectName(QStringLiteral("PrintBttn"));

    Aging = new QTableView(this);
    Aging->setObjectName(QStringLiteral("Aging"));
    model_ = new ReportGridModel(columns(pay), this);
    Aging->setModel(model_);
    Aging->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Aging->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* totals = new QGroupBox(this);
    TtlLbl = new QLabel(QStringLiteral("Totals ") + s.CurrencySymbol, totals);
    TtlLbl->setObjectName(QStringLiteral("TtlLbl"));
    auto* tl = new QHBoxLayout(totals);
    tl->addStretch();
    tl->addWidget(TtlLbl);
    for (int i = 0; i < 9; ++i) {
        T[i] = new QLineEdit(totals);
        T[i]->setObjectName(QStringLiteral("T%1").arg(i + 1));
        T[i]->setReadOnly(true);
        T[i]->setAlignment(Qt::AlignRight);
        tl->addWidget(T[i]);
    }

    auto* choice = new QGridLayout;
    auto* pl = new QHBoxLayout(partyBox);
    pl->addWidget(AllOpt);
    pl->addWidget(SelectOpt);
    choice->addWidget(partyBox, 0, 0);
    choice->addWidget(ACodeTxt, 0, 1);
    choice->addWidget(Acc, 0, 2);
    if (!pay) {
        filters = new ReportFilters(this);
        EmployeeOpt = new QCheckBox(QStringLiteral("Employee"), this);
        EmployeeOpt->setObjectName(QStringLiteral("SelectionOpt_1"));
        EmployeeList = new QComboBox(this);
        EmployeeList->setObjectName(QStringLiteral("EmployeeList"));
        const FilterMessage view{QStringLiteral("Select Employee"), QStringLiteral("Select a valid employee to view report")};
        const FilterMessage print{QStringLiteral("Select Employee"), QStringLiteral("Select a valid employee to print report")};
        ListFilter* f = filters->add(FilterKind::Employee, EmployeeOpt, EmployeeList, view, print);
        try {
            f->setEntries(employeeEntries(s.Veskconn));
        } catch (const db::DbError& e) {
            platform::inform(this, e.message(), windowTitle());
        }
        choice->addWidget(EmployeeOpt, 1, 0);
        choice->addWidget(EmployeeList, 1, 1);
    }
    auto* gl = new QHBoxLayout(gapBox);
    gl->addWidget(GapOpt[0]);
    gl->addWidget(GapOpt[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(gapBox);
    buttons->addStretch();
    buttons->addWidget(ViewBttn);
    buttons->addWidget(PrintBttn);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addLayout(choice);
    main->addLayout(buttons);
    main->addWidget(Aging, 1);
    main->addWidget(totals);
    resize(1100, 600);
    move(0, 0);

    platform::layOutWhenShown(this);
    connect(GapOpt[1], &QRadioButton::toggled, this, &AgingWindow::showSet);
    connect(ViewBttn, &QPushButton::clicked, this, &AgingWindow::display);
    connect(PrintBttn, &QPushButton::clicked, this, &AgingWindow::print);
    showSet(false);
    LoadAging();
}

void AgingWindow::showSet(bool thirty) {
    for (int i = 0; i < 4; ++i) {
        Aging->setColumnHidden(6 + i, thirty);
        Aging->setColumnHidden(10 + i, !thirty);
        T[i]->setVisible(!thirty);
        T[4 + i]->setVisible(thirty);
    }
}

bool AgingWindow::LoadAging() {
    const session::LoginState& s = session::loginState();
    AgingChoice c;
    if (SelectOpt->isChecked()) c.partyCode = ACodeTxt->text().trimmed();
    if (filters) c.employee = filters->chosen(FilterKind::Employee);
    model_->detach();
    result.reset();
    today = clock();
    try {
        AgingResult r = loadAging(s.Veskconn, s.FYID, s.CompanyID, table_, today, c);
        result = std::make_shared<platform::ReportRows>(std::move(r.rows));
        model_->attach(result);
        for (int i = 0; i < 9; ++i) T[i]->setText(db::formatNumber(r.totals[i], QStringLiteral("0.00")));
        return true;
    } catch (const db::DbError& e) {
        // No totals stand under an emptied grid.
        for (QLineEdit* t : T) t->clear();
        platform::inform(this, QStringLiteral("The aging could not be refreshed, so no rows or totals are shown: ") + e.message(),
                         windowTitle());
        return false;
    }
}

bool AgingWindow::validate(bool printPath) {
    if (SelectOpt->isChecked() && Acc->text().isEmpty()) {
        const QString who = payables() ? QStringLiteral("vendor") : QStringLiteral("customer");
        platform::inform(this,
                         QStringLiteral("Select a valid %1 to %2 aging.").arg(who, printPath ? QStringLiteral("print") : QStringLiteral("view")),
                         payables() ? QStringLiteral("Select Vendor") : QStringLiteral("Select Customer"));
        ACodeTxt->setFocus();
        return false;
    }
    return !filters || filters->ValidateFilters(printPath ? FilterPath::Print : FilterPath::View, this);
}

bool AgingWindow::display() {
    if (!validate(false)) return false;
    return LoadAging();
}

platform::ReportLayout AgingWindow::printLayout() const {
    const session::LoginState& s = session::loginState();
    const bool thirty = GapOpt[1]->isChecked();
    const bool ten = !thirty;
    const int W = 13245;
    platform::ReportLayout l;
    l.title = QStringLiteral("Aging");
    l.page.orientation = QPageLayout::Landscape;
    l.page.leftMargin = l.page.rightMargin = 600;
    l.reportHeader = ReportBand(850);
    l.reportHeader.add(ReportControl::label(s.BizName, 0, 0, W, 435).named("CoName").withFont(arial(14.25, true)))
        .add(ReportControl::label(payables() ? QStringLiteral("Accounts Payables Aging") : QStringLiteral("Accounts Receivables Aging"),
                                  0, 432, W, 300).named("ReportLabel").withFont(arial(12, true, true)));
    const QColor grey(224, 224, 224);
    const QFont h = arial(9, true, true);
    const Qt::Alignment r = Qt::AlignRight | Qt::AlignVCenter, c = Qt::AlignHCenter | Qt::AlignVCenter,
                        left = Qt::AlignLeft | Qt::AlignVCenter;
    const int at[4] = {6768, 8064, 9360, 10656};
    l.pageHeader = ReportBand(400);
    l.pageHeader.add(ReportControl::box(0, 0, W, 285).filled(grey))
        .add(ReportControl::label(QStringLiteral("Party Name"), 144, 0, 2304, 285).withFont(h).aligned(left))
        .add(ReportControl::label(QStringLiteral("Days"), 2448, 0, 714, 285).withFont(h).aligned(c))
        .add(ReportControl::label(QStringLiteral("Invoice No."), 3168, 0, 1152, 285).withFont(h).aligned(c))
        .add(ReportControl::label(QStringLiteral("Date"), 4320, 0, 1011, 285).withFont(h).aligned(c))
        .add(ReportControl::label(QStringLiteral("Invoice Amount"), 5328, 0, 1440, 285).withFont(h).aligned(r))
        .add(ReportControl::label(QStringLiteral("Balance"), 11952, 0, 1245, 285).withFont(h).aligned(r));
    const int first = thirty ? 4 : 0;
    for (int i = 0; i < 4; ++i)
        l.pageHeader.add(ReportControl::label(QString::fromLatin1(kPrintCaptions[first + i]), at[i], 0, 1290, 285).withFont(h).aligned(r));
    const QFont b = arial(8.25);
    l.detail = ReportBand(ten ? 290 : 285);
    l.detail.add(ReportControl::field(QStringLiteral("AccName"), 0, 0, 2448, 285).withFont(b).aligned(left))
        .add(ReportControl::field(QStringLiteral("DaysPast"), 2448, 0, 720, 285).withFont(b).aligned(c))
        .add(ReportControl::field(payables() ? QStringLiteral("VendorInvNo") : QStringLiteral("DocNo"), 3168, 0, 1152, 285).withFont(b).aligned(c))
        .add(ReportControl::field(QStringLiteral("TranDate"), 4320, 0, 1011, 285, dayText).withFont(b).aligned(c))
        .add(ReportControl::field(QStringLiteral("TrAmounts"), 5328, 0, 1440, 285, printMoney).withFont(b).aligned(r))
        .add(ReportControl::field(QStringLiteral("BalAmt"), 11952, 0, 1290, 285, printMoney).withFont(b).aligned(r));
    for (int i = 0; i < 4; ++i)
        l.detail.add(ReportControl::field(QString::fromLatin1(kBuckets[first + i]), at[i], 0, 1290, 285, printMoney).withFont(b).aligned(r));
    const QFont f = arial(8.25, false, true);
    l.pageFooter = ReportBand(385);
    l.pageFooter.add(ReportControl::line(0, 144, W, 0))
        .add(ReportControl::pageText(QStringLiteral("Date %d"), 0, 144, 1725, 240).withFont(f))
        .add(ReportControl::pageText(QStringLiteral("Page  %p  of  %P"), 5616, 144, 2010, 240).withFont(f).aligned(Qt::AlignHCenter | Qt::AlignTop))
        .add(ReportControl::label(QStringLiteral("Printed By: ") + s.UName, 9504, 144, 3750, 240).named("PrintByLbl").withFont(f).aligned(Qt::AlignRight | Qt::AlignTop));
    const auto sumText = [](qint64 units) {
        return db::formatNumber(db::Decimal::fromRaw(units), QStringLiteral("#,##0.00;(#,##0.00)"));
    };
    const QFont t = arial(9, true);
    l.reportFooter = ReportBand(ten ? 429 : 435);
    l.reportFooter.add(ReportControl::box(0, 144, W, 285).filled(grey))
        .add(ReportControl::label(QStringLiteral("Totals  ") + s.CurrencySymbol, 3888, 144, 1425, 285).named("TLbl").withFont(arial(9, true, true)).aligned(r))
        .add(ReportControl::sum(QStringLiteral("TrAmounts"), SumScope::Report, 5472, 144, 1305, 285, sumText).withFont(t).aligned(r))
        .add(ReportControl::sum(QStringLiteral("BalAmt"), SumScope::Report, 11952, 144, 1305, 285, sumText).withFont(t).aligned(r));
    for (int i = 0; i < 4; ++i) {
        const db::Decimal total = db::Decimal::fromString(T[first + i]->text());
        l.reportFooter.add(ReportControl::label(db::formatNumber(total, QStringLiteral("#,##0.00; (#,##0.00)")), at[i], 144, 1290, 285)
                               .named(QStringLiteral("T%1").arg(i + 1)).withFont(t).aligned(r));
    }
    return l;
}

bool AgingWindow::print() {
    if (!validate(true)) return false;
    if (!LoadAging()) return false;
    session::loginState().SaleOrPurchase = payables() ? 2 : 4;
    platform::showPreview(printLayout(), platform::ReportData(result ? *result : platform::ReportRows()), this);
    return true;
}

}  // namespace reports
