/*
 * Lets the user list the pending invoices behind one party's opening balance and hands their total
 * to the opening-balances window. The dialog owns the rows in AgingTran; the model is a thin layer
 * that passes reads and edits on to them, and each accepted edit recounts the totals. Nothing is
 * written to the database here: save checks the rows, sets the amount on the owner's current line
 * and leaves the rows with the owner. The sale and purchase variants differ only in the aging
 * table they pass in.
 */
#include "documents/accounts/OBInvoices.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/accounts/OpeningBalancesAcc.h"
#include "platform/CellTable.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace documents {

namespace {

// Save reads the text made with this mask back into a number, so a change here affects the stored
// amount as well as the display.
const QString kTotalMask = QStringLiteral("0.00; (0.00)");

}  // namespace

// Keeps a bare pointer to the rows, so the set has to outlive every read through the model.
OpeningInvoiceModel::OpeningInvoiceModel(OpeningInvoiceSet* set, QStringList captions, QObject* parent)
    : QAbstractTableModel(parent), set_(set), captions_(std::move(captions)) {}

// The table is flat: a valid parent is a cell, and cells have no children.
int OpeningInvoiceModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : set_->rowCount();
}

int OpeningInvoiceModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

// Display and edit roles give the same text, so an editor opens with exactly what the cell showed.
QVariant OpeningInvoiceModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole && index.column() >= OpeningInvoiceSet::Amount)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return set_->cellText(index.row(), index.column());
}

QVariant OpeningInvoiceModel::headerData(int section, Qt::Orientation o, int role) const {
    if (role == Qt::DisplayRole && o == Qt::Horizontal) return captions_.value(section);
    return QAbstractTableModel::headerData(section, o, role);
}

Qt::ItemFlags OpeningInvoiceModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

// The set decides whether a text is accepted; on refusal neither signal is sent and the totals
// stay as they are.
bool OpeningInvoiceModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    if (!set_->setCell(index.row(), index.column(), value.toString())) return false;
    // Reports the whole row, columns 0 to 3, so the view also redraws neighbours that setCell may
    // have altered.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 3));
    // Sent after dataChanged and tied to TotalValue, which sums the rows with the new value
    // already in them.
    emit committed();
    return true;
}

// Everything that depends on the kind follows from the table: AgingCr gives purchase captions and
// the name OBBills, any other value the sale side.
OpeningInvoicesDialog::OpeningInvoicesDialog(AgingTable table, QWidget* parent) : QDialog(parent), table_(table) {
    const bool bills = table == AgingTable::AgingCr;
    setObjectName(bills ? QStringLiteral("OBBills") : QStringLiteral("OBInvoices"));
    setWindowTitle(bills ? QStringLiteral("Detail of Purchase Invoices") : QStringLiteral("Detail of Sale Invoices"));
    setModal(true);

    // The parent is tried first, then the registered window of that name. With neither, owner_
    // stays null and the dialog opens without a party and with Save disabled.
    owner_ = qobject_cast<OpeningBalancesAcc*>(parent);
    if (!owner_)
        owner_ = qobject_cast<OpeningBalancesAcc*>(
            platform::WindowRegistry::instance().find(QStringLiteral("OpeningBalancesAcc")));

    PartyTxt = new QLineEdit(this);
    PartyTxt->setObjectName(QStringLiteral("PartyTxt"));
    PartyTxt->setReadOnly(true);
    Label1 = new QLabel(bills ? QStringLiteral("Pending Purchase Invoices:") : QStringLiteral("Pending Sale Invoices:"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Enter moves on like Tab, staying in the grid; Esc asks for the totals and never closes the window:
    // what was typed stays, only Cancel and closing the window drop it.
    InvoicesGrid = new platform::CellTable(this, {.enterKeepsTab = true, .escapeStays = true});
    InvoicesGrid->setObjectName(QStringLiteral("InvoicesGrid"));
    TLbl = new QLabel(QStringLiteral("Total"), this);
    TLbl->setObjectName(QStringLiteral("TLbl"));
    Tot = new QLineEdit(this);
    Tot->setObjectName(QStringLiteral("Tot"));
    Tot2 = new QLineEdit(this);
    Tot2->setObjectName(QStringLiteral("Tot2"));
    for (QLineEdit* e : {Tot, Tot2}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    SaveBttn = new QPushButton(QStringLiteral("Save"), this);
    SaveBttn->setObjectName(QStringLiteral("SaveBttn"));
    CancelBttn = new QPushButton(QStringLiteral("Cancel"), this);
    CancelBttn->setObjectName(QStringLiteral("CancelBttn"));

    qint64 party = 0;
    if (owner_) {
        // Text that is not a number reads as 0, and a 0 here or in the party code disables Save at
        // the end of the constructor.
        tranNo_ = owner_->TranNo->text().toLongLong();
        party = owner_->currentCode().toLongLong();
        PartyTxt->setText(owner_->currentName());
    }
    // Rows handed over before and not yet saved with the lines are shown as they were handed over.
    if (const OpeningInvoiceSet* held = owner_ ? owner_->heldPendingItems(table, party) : nullptr) {
        // The dialog edits its own set, so Cancel leaves the rows held by the owner as they were.
        AgingTran = *held;
    } else {
        try {
            AgingTran = OpeningInvoiceSet::load(session::loginState().Veskconn, table, tranNo_, party);
        } catch (const db::DbError& e) {
            platform::inform(this, e.message(), windowTitle());
        }
    }
    auto* model = new OpeningInvoiceModel(
        &AgingTran,
        {QStringLiteral("Invoice No."), QStringLiteral("Invoice Date"), QStringLiteral("Invoice Amount (Incl. Tax)"),
         bills ? QStringLiteral("Invoice Amount (Excl. Tax)") : QStringLiteral("GST Amt (For ST Invoices)")},
        this);
    platform::CellTableRules rules;
    // The rules ask AgingTran at the moment of each edit, so the answer follows the rows as they
    // change.
    rules.refusals = [this](const QModelIndex& at) { return AgingTran.editRefusals(at.row(), at.column()); };
    rules.refusalTitle = QStringLiteral("Select Invoice No.");
    rules.takes = [this](const QModelIndex& at, const QString& text) {
        return AgingTran.takes(at.row(), at.column(), text);
    };
    rules.dateColumns = {OpeningInvoiceSet::Date};
    InvoicesGrid->setTable(model, std::move(rules));
    InvoicesGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    InvoicesGrid->verticalHeader()->setDefaultSectionSize(22);
    InvoicesGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    InvoicesGrid->setCurrentIndex(model->index(0, 0));
    connect(model, &OpeningInvoiceModel::committed, this, &OpeningInvoicesDialog::TotalValue);
    connect(InvoicesGrid, &platform::CellTable::escapePressed, this, &OpeningInvoicesDialog::TotalValue);
    connect(SaveBttn, &QPushButton::clicked, this, &OpeningInvoicesDialog::save);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(PartyTxt, 1);
    auto* totals = new QHBoxLayout;
    totals->addStretch();
    totals->addWidget(TLbl);
    totals->addWidget(Tot);
    totals->addWidget(Tot2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveBttn);
    buttons->addWidget(CancelBttn);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(Label1);
    main->addWidget(InvoicesGrid, 1);
    main->addLayout(totals);
    main->addLayout(buttons);
    resize(700, 520);
    // The signals only cover later edits, so the rows just loaded need this first count.
    TotalValue();
    if (!owner_ || tranNo_ == 0 || party == 0) SaveBttn->setEnabled(false);
}

// The table goes before the rows its rules read.
OpeningInvoicesDialog::~OpeningInvoicesDialog() { delete InvoicesGrid; }

// Tot is more than a display: save takes the line's amount from its text, so it must be refreshed
// after every change to the rows.
void OpeningInvoicesDialog::TotalValue() {
    Tot->setText(db::formatNumber(AgingTran.total(OpeningInvoiceSet::Amount), kTotalMask));
    Tot2->setText(db::formatNumber(AgingTran.total(OpeningInvoiceSet::Amount2), kTotalMask));
}

// The order matters: the open editor is taken in first, so the checks see the last typed value,
// and the owner is touched only after every check has passed. Each false return leaves the dialog
// open with its rows.
bool OpeningInvoicesDialog::save() {
    if (!owner_) return false;
    // A text a cell does not take refuses the save, naming its line.
    if (!InvoicesGrid->takePendingEdit()) return false;
    // Judges the rows by themselves, without a connection, and so comes before the check that asks
    // the database.
    if (const auto refusal = AgingTran.check()) {
        platform::inform(this, refusal->text, refusal->title);
        return false;
    }
    // What returns and settlements point at stays as they found it; the lines' save asks again.
    try {
        const session::LoginState& s = session::loginState();
        if (const auto refusal = AgingTran.settledRefusal(s.Veskconn, tranNo_, s.FYID, s.CompanyID)) {
            platform::inform(this, refusal->text, refusal->title);
            return false;
        }
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), QStringLiteral("Cannot Save"));
        return false;
    }
    // Without a current line there is nothing to receive the amount, so the rows are not handed
    // over either.
    if (owner_->currentRow() < 0) return false;
    // The line takes the total exactly as shown; the rows are held with it until the lines are saved.
    const QString column = table_ == AgingTable::AgingCr ? QStringLiteral("Credit") : QStringLiteral("Debit");
    // Purchase invoices fill the line's Credit, sale invoices its Debit. Going through the shown
    // text keeps line and dialog equal: a total displayed as 1250.50 arrives as 1250.50.
    owner_->setCurrentAmount(column, db::Decimal::fromString(Tot->text()).toVariant());
    // The constructor looks for these rows through heldPendingItems, so reopening the dialog for
    // the same party can show them before the lines are saved.
    owner_->holdPendingItems(AgingTran);
    accept();
    return true;
}

// The debit side: sale invoices, with the second amount captioned as GST.
OBInvoices::OBInvoices(QWidget* parent) : OpeningInvoicesDialog(AgingTable::AgingDr, parent) {}

// The credit side: purchase invoices, with the second amount captioned as excluding tax.
OBBills::OBBills(QWidget* parent) : OpeningInvoicesDialog(AgingTable::AgingCr, parent) {}

}  // namespace documents
