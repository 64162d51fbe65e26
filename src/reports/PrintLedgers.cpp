/*
 * Builds a dialog that first brings the running balances up to date and then previews the chosen
 * ledgers as one report. The constructor lays out the options but keeps them hidden while a short
 * timer leads to storeBalances(), which reveals them if the store succeeds. From then on a press
 * of the button runs print(), which checks the account choice, reads the ledgers and shows the
 * preview. Both steps take the company, the year and the connection from the login state, and both
 * run in the window's own thread.
 */
#include "reports/PrintLedgers.h"
#include "platform/DateBox.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"
#include "platform/WindowLayout.h"
#include "reports/AccountSelector.h"
#include "reports/LedgerPrints.h"
#include "reports/MultiLedger.h"
#include "reports/ReportWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace reports {

PrintLedgers::PrintLedgers(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintLedgers"));
    setWindowTitle(QStringLiteral("Print Accounts Ledgers"));
    const session::LoginState& s = session::loginState();

    auto* heading = new QLabel(QStringLiteral("PRINT ACCOUNT LEDGERS"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    heading->setFont(hf);

    LFrame = new QGroupBox(this);
    LFrame->setObjectName(QStringLiteral("LFrame"));
    const QString options[3] = {QStringLiteral("LedgerOpt_0"), QStringLiteral("LedgerOpt_1"), QStringLiteral("LedgerOpt_2")};
    selector = new AccountSelector(LFrame, options, QStringLiteral("MainList"));

    PeriodOpt = new QCheckBox(QStringLiteral("For Period From"), LFrame);
    PeriodOpt->setObjectName(QStringLiteral("PeriodOpt"));
    // Both pickers get a date even though they start disabled, because print() reads them whether
    // or not the period is ticked.
    const Period p = DefaultPeriod(PeriodForm::Period, s.FYStart, s.FYEnd);
    for (int i = 0; i < 2; ++i) {
        LedgerDt[i] = new platform::DateBox(LFrame);
        LedgerDt[i]->setObjectName(QStringLiteral("LedgerDt_%1").arg(i));
        LedgerDt[i]->setCalendarPopup(true);
        LedgerDt[i]->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
        LedgerDt[i]->setEnabled(false);
    }
    LedgerDt[0]->setDate(p.from);
    LedgerDt[1]->setDate(p.to);
    NewPageOpt = new QCheckBox(QStringLiteral("Start Printing of Every Ledger on New Page"), LFrame);
    NewPageOpt->setObjectName(QStringLiteral("NewPageOpt"));
    PrintBttn = new QPushButton(QStringLiteral("Print"), this);
    PrintBttn->setObjectName(QStringLiteral("PrintBttn"));
    PrintBttn->setToolTip(QStringLiteral("Print Ledger"));
    WaitLbl = new QLabel(QStringLiteral("Updating Ledgers, Please Wait ......"), this);
    WaitLbl->setObjectName(QStringLiteral("WaitLbl"));
    WaitLbl2 = new QLabel(QStringLiteral("(This may take a few minutes.)"), this);
    WaitLbl2->setObjectName(QStringLiteral("WaitLbl2"));

    AccountSelector* b = selector;
    // Three columns: the option buttons and row labels stand in column 0, and the lists span
    // columns 1 and 2, where a range row puts its code and its name side by side.
    auto* grid = new QGridLayout(LFrame);
    grid->addWidget(b->AllOpt, 0, 0);
    grid->addWidget(b->SelectOpt, 1, 0);
    grid->addWidget(b->MainList, 1, 1, 1, 2);
    grid->addWidget(b->SubTypeOpt, 2, 0);
    grid->addWidget(b->SubList, 2, 1, 1, 2);
    grid->addWidget(b->RangeOpt, 3, 0);
    grid->addWidget(new QLabel(QStringLiteral("From"), LFrame), 4, 0);
    grid->addWidget(b->CodeFrom, 4, 1);
    grid->addWidget(b->AccFrom, 4, 2);
    grid->addWidget(new QLabel(QStringLiteral("To"), LFrame), 5, 0);
    grid->addWidget(b->CodeTo, 5, 1);
    grid->addWidget(b->AccTo, 5, 2);
    auto* period = new QHBoxLayout;
    period->addWidget(PeriodOpt);
    period->addWidget(LedgerDt[0]);
    period->addWidget(new QLabel(QStringLiteral("To"), LFrame));
    period->addWidget(LedgerDt[1]);
    grid->addLayout(period, 6, 0, 1, 3);
    grid->addWidget(NewPageOpt, 7, 0, 1, 3);
    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addWidget(WaitLbl, 0, Qt::AlignHCenter);
    main->addWidget(WaitLbl2, 0, Qt::AlignHCenter);
    main->addWidget(LFrame);
    main->addWidget(PrintBttn, 0, Qt::AlignRight);
    // Until storeBalances() succeeds there is nothing to choose and nothing to press, so no print
    // can start from balances not yet stored.
    LFrame->hide();
    PrintBttn->setEnabled(false);

    connect(PeriodOpt, &QCheckBox::toggled, this, [this](bool on) {
        LedgerDt[0]->setEnabled(on);
        LedgerDt[1]->setEnabled(on);
    });
    connect(PrintBttn, &QPushButton::clicked, this, &PrintLedgers::print);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The store blocks the event loop while it runs. The 200 ms let the constructor return and the
    // opened dialog paint its wait labels first.
    Timer1->setInterval(200);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &PrintLedgers::storeBalances);
    Timer1->start();
}

PrintLedgers::~PrintLedgers() = default;

void PrintLedgers::storeBalances() {
    // After a timeout the single-shot timer is already idle. On a direct call within the 200 ms
    // this cancels the pending timeout, which would run the store a second time.
    Timer1->stop();
    const session::LoginState& s = session::loginState();
    try {
        StoreRunningBalances(s.Veskconn, s.FYID, s.CompanyID);
    } catch (const db::DbError& e) {
        // Stale balances are never offered as fresh: the options stay hidden.
        WaitLbl->setText(QStringLiteral("The ledgers could not be updated."));
        // The labels stay up and now carry the failure. Nothing restarts the timer, so this dialog
        // keeps its button disabled.
        WaitLbl2->setText(e.message());
        return;
    }
    WaitLbl->hide();
    WaitLbl2->hide();
    // Showing and enabling come before the tab order and the focus, since a hidden or disabled
    // widget cannot take the focus.
    LFrame->show();
    PrintBttn->setEnabled(true);
    // The choices now shown take their places in Tab order, the first of them the focus.
    platform::orderTabs(this);
    platform::focusFirstControl(this);
}

bool PrintLedgers::validate() {
    // The account choice's checks, worded for these ledgers; a refused type
    // list keeps the focus where it was.
    ReportAccountScope scope;
    const FilterMessage noSub{QStringLiteral("Select Account Type"),
                              QStringLiteral("Select correct sub account type to print ledgers.")};
    const FilterMessage noMain{QStringLiteral("Select Account Type"),
                               QStringLiteral("Select correct main account type to print ledgers.")};
    // Index 1 is the wording for the print path, the path passed below; index 0, for the view
    // path, is left empty.
    scope.noSubType[1] = noSub;
    scope.noMainType[1] = noMain;
    scope.focusRefusedType = false;
    return validateAccountChoice(*selector, scope, FilterPath::Print, this);
}

void PrintLedgers::print() {
    if (!validate()) return;
    const session::LoginState& s = session::loginState();
    const bool period = PeriodOpt->isChecked();
    // Stays empty while PeriodOpt is unticked. The first picker's date is still passed on its own
    // below, so an unticked print hands over that date and no range.
    std::optional<LedgerPeriod> range;
    if (period) range = LedgerPeriod{LedgerDt[0]->date(), LedgerDt[1]->date()};
    // Dropped before the read, so a failed read leaves null here rather than the rows of an
    // earlier print.
    MultiLedgersQry.reset();
    try {
        MultiLedgersQry = std::make_shared<platform::ReportData>(multiLedgerData(
            s.Veskconn, s.FYID, s.CompanyID, selector->selection(), LedgerDt[0]->date(), range));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Print Accounts Ledgers"));
        return;
    }
    AccLedgerMultiCaptions c;
    c.bizName = s.BizName;
    c.currencySymbol = s.CurrencySymbol;
    c.userName = s.UName;
    // The period line and the period flag come from the same tick as the range, so the captions
    // agree with the rows that were read.
    c.periodLine = ledgerPeriodLine(period, LedgerDt[0]->date(), LedgerDt[1]->date());
    c.period = period;
    c.newPage = NewPageOpt->isChecked();
    // Becomes null if the dialog is destroyed while the preview is up; members may be touched
    // after showPreview() only once this has been tested.
    const QPointer<PrintLedgers> alive(this);
    platform::showPreview(AccLedgerMulti(c), *MultiLedgersQry, this);
    if (alive) MultiLedgersQry.reset();  // a window closed meanwhile is gone with its data
}

}  // namespace reports
