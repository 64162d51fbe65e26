#include "documents/accounts/PendingItemsList.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "documents/accounts/SettlementRules.h"
#include "documents/accounts/SettlementVoucher.h"
#include "platform/MessageBox.h"
#include "session/LoginState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace documents {

namespace {

QString amount(const db::Decimal& d) { return db::formatNumber(d, QStringLiteral("0.00;(0.00)")); }

}  // namespace

PendingItemsList::PendingItemsList(QWidget* caller)
    : QDialog(caller), caller_(qobject_cast<SettlementVoucher*>(caller)) {
    const SettlementVoucherConfig* c = caller_ ? &caller_->config() : nullptr;
    setObjectName(c ? c->pendingWindow : QStringLiteral("PendingInvoices"));
    setWindowTitle(c ? c->pendingCaption : QString());
    auto* outer = new QVBoxLayout(this);
    auto* heading = new QLabel(c ? c->pendingHeading : QString(), this);
    heading->setObjectName(QStringLiteral("Heading"));
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    outer->addWidget(heading);
    auto* party = new QHBoxLayout();
    PartyCodeLbl = new QLabel(this);
    PartyCodeLbl->setObjectName(QStringLiteral("PartyCodeLbl"));
    PartyNameLbl = new QLabel(this);
    PartyNameLbl->setObjectName(QStringLiteral("PartyNameLbl"));
    NoLbl = new QLabel(this);
    NoLbl->setObjectName(QStringLiteral("NoLbl"));
    party->addWidget(PartyCodeLbl);
    party->addWidget(PartyNameLbl, 1);
    party->addWidget(NoLbl);
    outer->addLayout(party);

    const bool paying = c && !c->isReceipt();
    const QStringList captions = {QStringLiteral("  Invoice No."),   QStringLiteral("  Invoice Date"),
                                  QStringLiteral(" Invoice Amount"), QStringLiteral("     Returns"),
                                  paying ? QStringLiteral(" Amount Paid") : QStringLiteral(" Amount Rec."),
                                  QStringLiteral("   W.H. Tax"),
                                  QStringLiteral("   Flood Tax"),    QStringLiteral("   Sales Tax"),
                                  QStringLiteral(" Advance Adj."),   QStringLiteral("   Discount"),
                                  paying ? QStringLiteral(" Total Debited") : QStringLiteral(" Total Credited"),
                                  QStringLiteral("Balance Amount")};
    InvoicesGrid = new QTableWidget(0, int(captions.size()), this);
    InvoicesGrid->setObjectName(QStringLiteral("InvoicesGrid"));
    InvoicesGrid->setHorizontalHeaderLabels(captions);
    InvoicesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    InvoicesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    InvoicesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    InvoicesGrid->verticalHeader()->setDefaultSectionSize(22);
    InvoicesGrid->installEventFilter(this);
    outer->addWidget(InvoicesGrid, 1);

    auto* totals = new QHBoxLayout();
    totals->addSpacing(180);
    const auto totalBox = [this, totals](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addWidget(e);
        return e;
    };
    InvTxt = totalBox("InvTxt");
    RetTxt = totalBox("RetTxt");
    RecTxt = totalBox("RecTxt");
    WHTxt = totalBox("WHTxt");
    FTTxt = totalBox("FTTxt");
    STTxt = totalBox("STTxt");
    AdvTxt = totalBox("AdvTxt");
    DisTxt = totalBox("DisTxt");
    TotTxt = totalBox("TotTxt");
    BalTxt = totalBox("BalTxt");
    outer->addLayout(totals);
    connect(InvoicesGrid, &QTableWidget::cellDoubleClicked, this, [this] { chooseCurrent(); });
    resize(1100, 480);

    if (!caller_) return;
    const session::LoginState& s = session::loginState();
    const qint64 partyCode = caller_->PartyCode->text().toLongLong();
    try {
        items_ = pendingInvoices(s.Veskconn, c->openItems, partyCode, s.FYID, s.CompanyID);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), c->pendingCaption);
    }
    PartyCodeLbl->setText(caller_->PartyCode->text());
    PartyNameLbl->setText(caller_->PartyAcc->text());
    InvoicesGrid->setRowCount(int(items_.size()));
    db::Decimal sums[10];
    for (int r = 0; r < items_.size(); ++r) {
        const OpenInvoice& o = items_[r];
        const db::Decimal values[10] = {o.trAmounts, o.returns,  o.payments,  o.whTaxs,      o.floodTaxs,
                                        o.gsTaxs,    o.advAdjs,  o.discounts, o.totPayments, o.balAmt};
        InvoicesGrid->setItem(r, 0, new QTableWidgetItem(invoiceNumber(c->openItems, o)));
        InvoicesGrid->setItem(r, 1, new QTableWidgetItem(o.tranDate.toString(QStringLiteral("dd-MM-yyyy"))));
        for (int i = 0; i < 10; ++i) {
            auto* item = new QTableWidgetItem(amount(values[i]));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            InvoicesGrid->setItem(r, 2 + i, item);
            sums[i] += values[i];
        }
    }
    QLineEdit* boxes[10] = {InvTxt, RetTxt, RecTxt, WHTxt, FTTxt, STTxt, AdvTxt, DisTxt, TotTxt, BalTxt};
    for (int i = 0; i < 10; ++i) boxes[i]->setText(settlementTotalText(sums[i]));
    NoLbl->setText(QString::number(items_.size()) + QStringLiteral(" Invoices"));
    if (!items_.isEmpty()) InvoicesGrid->setCurrentCell(0, 0);
}

void PendingItemsList::chooseCurrent() {
    const int r = InvoicesGrid->currentRow();
    if (!caller_ || items_.isEmpty() || r < 0 || r >= items_.size()) return;
    if (!caller_->choosePending(items_[r])) return;
    accept();
}

bool PendingItemsList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InvoicesGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace documents
