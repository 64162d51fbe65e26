/*
 * Runs the general journal voucher window on top of DocumentForm, which calls back through the
 * overridden hooks. The constructor builds the grid, the account pick list and the totals row,
 * then loads the window. Every recount of the lines lands in totals_ and totalsTooLarge_; the
 * labels, the checks before saving and the header amounts all work from these two. The voucher's
 * rules themselves are in documents::journal, so this class mostly gathers their inputs.
 */
#include "documents/accounts/GeneralJournal.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "documents/accounts/JournalVoucher.h"
#include "documents/lists/AccountPickList.h"
#include "documents/prints/AmountToWords.h"
#include "documents/grids/JournalGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace documents {

DocumentWindowParams GeneralJournal::windowParams() {
    DocumentWindowParams p;
    p.windowName = QStringLiteral("GeneralJournal");
    p.scope = {journal::kType, false};
    p.lineCapacity = journal::kLineCapacity;
    p.browseRight = journal::kBrowseRight;
    p.postRight = journal::kPostRight;
    p.accountEditorRight = 12;
    p.caption = QStringLiteral("General Journal Voucher");
    p.documentNoun = QStringLiteral("journal voucher");
    p.heading = QStringLiteral("GENERAL JOURNAL VOUCHER");
    p.printCaption = QStringLiteral("Voucher");
    p.printAction = 1;
    // Must be the name registered for the find list, just as windowName must be the one FindGJV
    // gives as its document window.
    p.findWindow = QStringLiteral("FindGJV");
    p.voucherLayout = VoucherLayout::Voucher1;
    return p;
}

GeneralJournal::GeneralJournal(QWidget* parent) : DocumentForm(windowParams(), parent) {
    Grid = new JournalGrid(journalColumns(1, 1, 13), this);
    Grid->setObjectName(QStringLiteral("Grid"));
    // The five widths add up to 850, which fits the window's starting width of 900.
    Grid->horizontalHeader()->resizeSection(0, 110);
    Grid->horizontalHeader()->resizeSection(1, 220);
    Grid->horizontalHeader()->resizeSection(2, 300);
    Grid->horizontalHeader()->resizeSection(3, 110);
    Grid->horizontalHeader()->resizeSection(4, 110);
    bodyArea()->addWidget(Grid, 1);

    AccCodes = new AccountPickList(this, PickListParams{0, 500, 6},
                                   PickListNames{QStringLiteral("AccCodeList"), QStringLiteral("AccCodeTxt"),
                                                 QStringLiteral("IListTimer")});
    AccCodes->setObjectName(QStringLiteral("AccCodes"));
    AccCodes->attachGrid(Grid);

    TotalsFrame = new QGroupBox(QStringLiteral("Totals"), this);
    TotalsFrame->setObjectName(QStringLiteral("TotalsFrame"));
    auto* t = new QHBoxLayout(TotalsFrame);
    DTot = new QLabel(TotalsFrame);
    DTot->setObjectName(QStringLiteral("DTot"));
    CTot = new QLabel(TotalsFrame);
    CTot->setObjectName(QStringLiteral("CTot"));
    DiffLbl = new QLabel(TotalsFrame);
    DiffLbl->setObjectName(QStringLiteral("DiffLbl"));
    for (QLabel* l : {DTot, CTot}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    t->addWidget(DiffLbl, 1);
    t->addWidget(DTot);
    t->addWidget(CTot);
    bodyArea()->addWidget(TotalsFrame);

    auto* words = new QHBoxLayout();
    words->addWidget(new QLabel(QStringLiteral("Amount in Words:"), this));
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);
    words->addWidget(AmtWords, 1);
    bodyArea()->addLayout(words);

    // Connected before loadWindow, so a request for totals raised while the lines are loading is
    // not lost.
    connect(Grid, &JournalGrid::totalsNeeded, this, [this] { recomputeTotals(); });
    resize(900, 640);
    // Stays last: the hooks bindLines and recomputeTotals use the grid and labels made above. It
    // also cannot move to the base constructor, where virtual calls would not yet reach this
    // class.
    loadWindow();
}

// Grid is a child widget, so Qt deletes it only after this class and DocumentForm's own part are
// gone. Unbinding here keeps it from holding on to the line batch during that time.
GeneralJournal::~GeneralJournal() { Grid->unbind(); }

// A null batch means there are no lines to show, and detaches the grid.
void GeneralJournal::bindLines(LineBatch* batch) {
    if (batch) Grid->bind(batch);
    else Grid->unbind();
}

void GeneralJournal::commitLineEdits() { Grid->commitPendingEdit(); }

// Sums the lines afresh on each call instead of adjusting a running total, so it may be called at
// any time and as often as needed.
void GeneralJournal::recomputeTotals() {
    try {
        totals_ = CloneTotals(lines());
        totalsTooLarge_ = false;
    } catch (const db::DbError&) {
        // Lines whose sum no amount can hold: shown, and refused by the save.
        totals_ = Totals();
        // The emptied totals no longer tell that the sum failed, so this flag does, and ownChecks
        // refuses on it before it compares debit and credit.
        totalsTooLarge_ = true;
        DTot->setText(QStringLiteral("#Error#"));
        CTot->setText(QStringLiteral("#Error#"));
        AmtWords->setText(QString());
        DiffLbl->setText(journal::kTotalsTooLarge);
        return;
    }
    DTot->setText(totalText(totals_.debit));
    CTot->setText(totalText(totals_.credit));
    // The words come from the debit side alone, which stands for the voucher's amount once both
    // sides agree.
    AmtWords->setText(wordsWithCurrency(session::loginState().CurrencyName, shownTotal(totals_.debit)));
    DiffLbl->setText(differenceText(totals_));
}

std::optional<Refusal> GeneralJournal::ownChecks() {
    // Counts again so that the checks judge the present lines and not an earlier display.
    // completeWrite uses totals_ as it stands and does not recount.
    recomputeTotals();
    if (totalsTooLarge_) return Refusal{journal::kTotalsTooLarge};
    return journal::ownChecks(listHoldsText(JobList), listHoldsText(EmpList), totals_);
}

void GeneralJournal::completeWrite(DocumentWrite& write) {
    journal::setAmountColumns(write.header, totals_);
    const QString description = Desc->text();
    // The lambda owns a copy of the description, so it does not reach back into the Desc field
    // when the write runs it for a row.
    write.stampLine = [description](LineBatch& lines, int row, qint64) {
        journal::stampLine(lines, row, description);
    };
}

}  // namespace documents
