/*
 * Shows the open invoices or bills of the party on a settlement voucher and hands the chosen one
 * back to that voucher. The constructor builds the window from the voucher's configuration, loads
 * the items for its party, company and year, and gives the model a pointer to them. One function
 * maps an amount column to its field, and both the cells and the totals row go through it. A
 * double click or Enter ends in the same choosing step, which closes the dialog once the voucher
 * accepts the line.
 */
#include "documents/accounts/PendingItemsList.h"

#include "db/DbError.h"
#include "db/Format.h"
#include "documents/accounts/SettlementRules.h"
#include "documents/accounts/SettlementVoucher.h"
#include "platform/GridColumns.h"
#include "platform/MessageBox.h"
#include "platform/WindowLayout.h"
#include "session/LoginState.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace documents {

namespace {

// The second part of the format puts a negative amount in brackets, so -1250.5 reads (1250.50),
// and there are no thousands separators.
QString amount(const db::Decimal& d) { return db::formatNumber(d, QStringLiteral("0.00;(0.00)")); }

// Used when the configuration brings no captions or the caller is not a settlement voucher. The
// order is bound to amountOf in the same way as a configured list.
const QStringList& receiptCaptions() {
    static const QStringList c = {QStringLiteral("  Invoice No."),   QStringLiteral("  Invoice Date"),
                                  QStringLiteral(" Invoice Amount"), QStringLiteral("     Returns"),
                                  QStringLiteral(" Amount Rec."),    QStringLiteral("   W.H. Tax"),
                                  QStringLiteral("   Flood Tax"),    QStringLiteral("   Sales Tax"),
                                  QStringLiteral(" Advance Adj."),   QStringLiteral("   Discount"),
                                  QStringLiteral(" Total Credited"), QStringLiteral("Balance Amount")};
    return c;
}

// Here i is the grid column less 2, as the number and date come first: column 2 gives trAmounts,
// and column 11 gives i = 9, which falls to the default, the balance. The captions, the total
// boxes and the sums all follow this order, so a new amount has to be placed alike in each.
db::Decimal amountOf(const OpenInvoice& o, int i) {
    switch (i) {
    case 0: return o.trAmounts;
    case 1: return o.returns;
    case 2: return o.payments;
    case 3: return o.whTaxs;
    case 4: return o.floodTaxs;
    case 5: return o.gsTaxs;
    case 6: return o.advAdjs;
    case 7: return o.discounts;
    case 8: return o.totPayments;
    default: return o.balAmt;
    }
}

}  // namespace

void PendingItemsModel::setItems(const QVector<OpenInvoice>* items, OpenItemNumbers numbers) {
    beginResetModel();
    // The pointer is kept and no copy is made, so the vector has to outlive its use by the model.
    // A later change to its contents needs another setItems call, or the view goes on with the old
    // row count.
    items_ = items;
    numbers_ = std::move(numbers);
    endResetModel();
}

int PendingItemsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent has no rows because the table is flat. Before the first setItems there are no
    // items either, and the grid is empty.
    return parent.isValid() || !items_ ? 0 : int(items_->size());
}

int PendingItemsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(captions_.size()); }

QVariant PendingItemsModel::data(const QModelIndex& index, int role) const {
    if (!items_ || !index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
        return index.column() < 2 ? QVariant(Qt::AlignCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    const OpenInvoice& o = (*items_)[index.row()];
    if (index.column() == 0) return numbers_.text(o.key());
    if (index.column() == 1) return o.tranDate.toString(QStringLiteral("dd-MM-yyyy"));
    return amount(amountOf(o, index.column() - 2));
}

QVariant PendingItemsModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role == Qt::DisplayRole && o == Qt::Horizontal && section >= 0 && section < captions_.size())
        return captions_.at(section);
    // The row numbers at the left, and roles other than the text, come from the base class.
    return QAbstractTableModel::headerData(section, o, role);
}

// The cast yields null when the caller is some other widget. The window is then still built, with
// default texts, but it loads nothing and chooseCurrent does nothing.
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

    InvoicesGrid = new QTableView(this);
    InvoicesGrid->setObjectName(QStringLiteral("InvoicesGrid"));
    model_ = new PendingItemsModel(c ? c->openItems : AgingTable::AgingDr,
                                   c && !c->pendingColumns.isEmpty() ? c->pendingColumns : receiptCaptions(), this);
    InvoicesGrid->setModel(model_);
    InvoicesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    InvoicesGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    InvoicesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    InvoicesGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    InvoicesGrid->verticalHeader()->setDefaultSectionSize(22);
    // The grid has the focus while the user walks the lines, so its key presses are caught here
    // before the table view handles them.
    InvoicesGrid->installEventFilter(this);
    outer->addWidget(InvoicesGrid, 1);

    // The totals stand under the amount columns, the third onwards.
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("DetailTotals"));
    auto* totals = new platform::ColumnBoxes(InvoicesGrid, strip);
    // The lambda holds this counter by reference and moves it on with each box. The ten calls
    // below therefore have to stay in column order, from InvTxt over column 2 to BalTxt over
    // column 11.
    int column = 2;
    const auto totalBox = [strip, totals, &column](const char* name) {
        auto* e = new QLineEdit(strip);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        totals->addBox(e, column++);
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
    outer->addWidget(strip);
    platform::fitGridWhenShown(InvoicesGrid);
    connect(InvoicesGrid, &QTableView::doubleClicked, this, [this] { chooseCurrent(); });
    resize(1100, 480);

    if (!caller_) return;
    const session::LoginState& s = session::loginState();
    const qint64 partyCode = caller_->PartyCode->text().toLongLong();
    // Built before the queries so the model gets a usable numbering even when one fails. If the
    // first query succeeds and the second throws, the items still show, with this initial
    // numbering.
    OpenItemNumbers numbers(c->openItems);
    try {
        items_ = pendingInvoices(s.Veskconn, c->openItems, partyCode, s.FYID, s.CompanyID);
        numbers = openItemNumbers(s.Veskconn, c->openItems, s.FYID, s.CompanyID, partyCode);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), c->pendingCaption);
    }
    PartyCodeLbl->setText(caller_->PartyCode->text());
    PartyNameLbl->setText(caller_->PartyAcc->text());
    // The model now points at the member items_, which is filled before this call and not changed
    // afterwards.
    model_->setItems(&items_, std::move(numbers));
    db::Decimal sums[10];
    for (const OpenInvoice& o : items_)
        for (int i = 0; i < 10; ++i) sums[i] += amountOf(o, i);
    // The boxes stand in the order of amountOf, so sums[i] and boxes[i] belong to the same column.
    QLineEdit* boxes[10] = {InvTxt, RetTxt, RecTxt, WHTxt, FTTxt, STTxt, AdvTxt, DisTxt, TotTxt, BalTxt};
    for (int i = 0; i < 10; ++i) boxes[i]->setText(settlementTotalText(sums[i]));
    NoLbl->setText(QString::number(items_.size()) + c->pendingCount);
    // With the first line current, Enter can choose it at once without a click.
    if (!items_.isEmpty()) InvoicesGrid->setCurrentIndex(model_->index(0, 0));
}

void PendingItemsList::chooseCurrent() {
    const int r = InvoicesGrid->currentIndex().row();
    // The row is -1 when no line is current, for example in an empty list.
    if (!caller_ || items_.isEmpty() || r < 0 || r >= items_.size()) return;
    // When the voucher turns the line down, the list stays open so another can be chosen.
    if (!caller_->choosePending(items_[r])) return;
    accept();
}

bool PendingItemsList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == InvoicesGrid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            chooseCurrent();
            // Returning true ends the handling of the key here, so neither the grid nor the dialog
            // acts on the same Enter again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace documents
