#include "documents/purchases/PurchaseBills.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/common/AccountPickList.h"
#include "documents/common/AccountSource.h"
#include "documents/common/AmountToWords.h"
#include "documents/common/ItemLineGrid.h"
#include "documents/common/ItemPickList.h"
#include "documents/purchases/PurchaseBillPrint.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace purchases {

using db::Decimal;
using documents::LineBatch;

namespace {

QSqlDatabase database() { return session::loginState().Veskconn; }

const QString kTotalFormat = QStringLiteral("0.00; (0.00)");
const QString kBoxFormat = QStringLiteral("#0.00; (#0.00)");

Decimal cell(const LineBatch& b, int row, const QString& column) { return Decimal::fromVariant(b.value(row, column)); }

// A tax amount from its rate: a percentage of the value or an amount per unit.
std::optional<Decimal> taxOf(const LineBatch& b, int row, const QString& typeColumn, const QString& rateColumn,
                             const Decimal& value, const Decimal& qty) {
    const QVariant type = b.value(row, typeColumn);
    if (type.isNull()) return std::nullopt;
    const Decimal rate = cell(b, row, rateColumn);
    const Decimal raw = type.toInt() != 0 ? value * rate / Decimal(100) : qty * rate;
    return raw.roundHalfEven(0);
}

QString amountText(const Decimal& d, const QString& mask) { return db::formatNumber(d, mask); }

Decimal boxValue(const QLineEdit* box) {
    bool ok = false;
    const Decimal d = Decimal::fromString(box->text(), &ok);
    return ok ? d : Decimal();
}

}  // namespace

void purchaseLine(LineBatch& b, int row, const QString& quantityField, bool keepTaxes) {
    const Decimal qty = cell(b, row, quantityField);
    const Decimal gross = (qty * cell(b, row, QStringLiteral("Rate"))).roundHalfAwayFromZero(2);
    b.setValue(row, QStringLiteral("GrossAmt"), gross.toVariant());
    const QVariant discRate = b.value(row, QStringLiteral("DiscRate"));
    if (!discRate.isNull() && !discRate.toString().trimmed().isEmpty()) {
        const Decimal disc = (gross * Decimal::fromVariant(discRate) / Decimal(100)).roundHalfAwayFromZero(2);
        b.setValue(row, QStringLiteral("DiscAmt"), disc.toVariant());
    }
    const Decimal value = gross - cell(b, row, QStringLiteral("DiscAmt"));
    b.setValue(row, QStringLiteral("ItemValue"), value.toVariant());
    if (!keepTaxes) {
        if (auto t = taxOf(b, row, QStringLiteral("Tax1RateType"), QStringLiteral("Tax1Rate"), value, qty))
            b.setValue(row, QStringLiteral("Tax1Amt"), t->toVariant());
        if (auto t = taxOf(b, row, QStringLiteral("Tax2RateType"), QStringLiteral("Tax2Rate"), value, qty))
            b.setValue(row, QStringLiteral("Tax2Amt"), t->toVariant());
    }
    const Decimal incl = value + cell(b, row, QStringLiteral("Tax1Amt")) + cell(b, row, QStringLiteral("Tax2Amt"));
    b.setValue(row, QStringLiteral("TotalInclTax"), incl.toVariant());
}

QString partyBalanceText(const QSqlDatabase& db, const QString& code, int fyid, int companyId) {
    const std::optional<qint64> c = documents::typedCode(code);
    if (!c) return QStringLiteral("0.00");
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT COUNT(*), %1, %2 FROM SubTransactions S JOIN Transactions T ON T.TranNo = S.TranNo "
                       "WHERE S.AccCode = ? AND T.Posted <> 0 AND T.Cancel = 0 AND T.FYID = ? AND T.CompanyID = ?")
            .arg(Decimal::exactSumSql(QStringLiteral("S.Debit")), Decimal::exactSumSql(QStringLiteral("S.Credit"))),
        {*c, fyid, companyId});
    if (!q.next() || q.value(0).toInt() == 0) return QStringLiteral("0.00");
    const Decimal balance = Decimal::fromSqlSum(q.value(1)) - Decimal::fromSqlSum(q.value(2));
    return balance.abs().toString(2) + (balance > Decimal() ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

documents::DocumentWindowParams PurchaseBills::windowParams() {
    documents::DocumentWindowParams p;
    p.windowName = QStringLiteral("PurchaseBills");
    p.scope = {kType, false};
    p.lineTable = documents::itemLineTable();
    p.lineCapacity = kLineCapacity;
    p.browseRight = kBrowseRight;
    p.postRight = kPostRight;
    p.accountEditorRight = 12;
    p.caption = QStringLiteral("Purchases (Sales Tax)");
    p.heading = QStringLiteral("PURCHASES");
    p.printCaption = QStringLiteral("Print");
    p.printAction = 1;
    p.findWindow = QStringLiteral("FindPurchases");
    p.voucherLayout = documents::VoucherLayout::Voucher2;
    return p;
}

TradeDocumentConfig PurchaseBills::config() { return {}; }

PurchaseBills::PurchaseBills(QWidget* parent) : DocumentForm(windowParams(), parent), config_(config()) {
    auto box = [this](const char* name, int maxLength) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    DocNo->setMaxLength(8);
    DocNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), DocNo));
    Desc->setMaxLength(250);
    D1 = box("D1", 100);
    D1Dt = box("D1Dt", 100);
    D2 = box("D2", 100);
    D2Dt = box("D2Dt", 100);
    IncomeCode = box("IncomeCode", 8);
    IncomeAcc = box("IncomeAcc", 250);
    IncomeAcc->setReadOnly(true);
    PartyCodeTxt = box("PartyCodeTxt", 8);
    PartyNameTxt = box("PartyNameTxt", 250);
    PartyNameTxt->setReadOnly(true);  // filled from the vendor's account only
    PartyAddress = new QPlainTextEdit(this);
    PartyAddress->setObjectName(QStringLiteral("PartyAddress"));
    PartyAddress->setMaximumHeight(48);
    PartyTel = box("PartyTel", 100);
    PartyGST = box("PartyGST", 100);
    PartyNTN = box("PartyNTN", 100);
    PartyBal = box("PartyBal", 40);
    PartyBal->setReadOnly(true);
    Terms = box("Terms", 250);
    LocationList = new QComboBox(this);
    LocationList->setObjectName(QStringLiteral("LocationList"));
    LocationList->setEditable(true);
    LocationList->setInsertPolicy(QComboBox::NoInsert);

    QGridLayout* h = headerArea();
    h->addWidget(label(config_.d1Caption), 4, 0);
    h->addWidget(D1, 4, 1);
    h->addWidget(label(QStringLiteral("Dated ")), 4, 2);
    h->addWidget(D1Dt, 4, 3);
    h->addWidget(label(config_.d2Caption), 5, 0);
    h->addWidget(D2, 5, 1);
    h->addWidget(label(QStringLiteral("Dated ")), 5, 2);
    h->addWidget(D2Dt, 5, 3);
    h->addWidget(label(config_.accountCaption), 6, 0);
    h->addWidget(IncomeCode, 6, 1);
    h->addWidget(IncomeAcc, 6, 2, 1, 2);
    h->addWidget(label(QStringLiteral("Inventory Location")), 7, 0);
    h->addWidget(LocationList, 7, 1);
    h->addWidget(label(QStringLiteral("Terms of Payment")), 7, 2);
    h->addWidget(Terms, 7, 3);
    auto* vendor = new QGroupBox(config_.partyFrame, this);
    vendor->setObjectName(QStringLiteral("PartyFrame"));
    auto* v = new QGridLayout(vendor);
    v->addWidget(new QLabel(QStringLiteral("Code"), vendor), 0, 0);
    v->addWidget(PartyCodeTxt, 0, 1);
    v->addWidget(new QLabel(QStringLiteral("Balance"), vendor), 0, 2);
    v->addWidget(PartyBal, 0, 3);
    v->addWidget(new QLabel(QStringLiteral("Name"), vendor), 1, 0);
    v->addWidget(PartyNameTxt, 1, 1, 1, 3);
    v->addWidget(new QLabel(QStringLiteral("Address"), vendor), 2, 0);
    v->addWidget(PartyAddress, 2, 1, 1, 3);
    v->addWidget(new QLabel(QStringLiteral("Telephone"), vendor), 3, 0);
    v->addWidget(PartyTel, 3, 1);
    v->addWidget(new QLabel(QStringLiteral("GST Reg. No."), vendor), 3, 2);
    v->addWidget(PartyGST, 3, 3);
    v->addWidget(new QLabel(QStringLiteral("NTN"), vendor), 4, 0);
    v->addWidget(PartyNTN, 4, 1);
    h->addWidget(vendor, 0, 4, 8, 1);

    documents::ItemLineParams params;
    params.quantityField = config_.quantityField;
    params.shownColumns = {0, 2, 3, 4, 5, 9, 11, 12, 16};
    params.rateColumn = config_.rateColumn;
    params.copyTaxRates = true;
    params.computeLine = [](LineBatch& b, int row, const QString& q) { purchaseLine(b, row, q); };
    const QString rateColumn = config_.rateColumn;
    params.resolveCode = [rateColumn](const QString& code) { return documents::resolveTypedItemCode(code, rateColumn); };
    Grid = new documents::ItemLineGrid(params, this);
    Grid->setObjectName(QStringLiteral("Grid"));
    ItemPicks = new documents::ItemPickList(this, config_.rateColumn);
    ItemPicks->attachGrid(Grid);
    bodyArea()->addWidget(Grid, 1);

    auto total = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(100);
        l->setFrameShape(QFrame::Panel);
        return l;
    };
    TExc = total("TExc");
    GST = total("GST");
    SED = total("SED");
    SED->hide();
    TInc = total("TInc");
    auto* sums = new QHBoxLayout();
    sums->addStretch();
    sums->addWidget(TExc);
    sums->addWidget(GST);
    sums->addWidget(SED);
    sums->addWidget(TInc);
    bodyArea()->addLayout(sums);

    Carriage = box("Carriage", 14);
    Carriage->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), Carriage));
    NetTotal = box("NetTotal", 20);
    NetTotal->setReadOnly(true);
    Received = box("Received", 14);
    Received->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), Received));
    Balance = box("Balance", 20);
    Balance->setReadOnly(true);
    AddTax = box("AddTax", 14);
    Discount = box("Discount", 14);
    GTotal = box("GTotal", 20);
    for (QLineEdit* e : {AddTax, Discount, GTotal}) e->hide();
    AmtWords = new QLabel(this);
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);
    auto* amounts = new QGridLayout();
    amounts->addWidget(new QLabel(QStringLiteral("Amount in Words:"), this), 0, 0);
    amounts->addWidget(AmtWords, 0, 1, 2, 1);
    amounts->addWidget(label(QStringLiteral("Carriage and Freight ")), 0, 2);
    amounts->addWidget(Carriage, 0, 3);
    amounts->addWidget(label(QStringLiteral("Net Total ")), 1, 2);
    amounts->addWidget(NetTotal, 1, 3);
    amounts->addWidget(label(config_.paidCaption), 2, 2);
    amounts->addWidget(Received, 2, 3);
    amounts->addWidget(label(QStringLiteral("Balance ")), 3, 2);
    amounts->addWidget(Balance, 3, 3);
    amounts->setColumnStretch(1, 1);
    bodyArea()->addLayout(amounts);

    // "Print" (index 0) is the form's print button; "Voucher" (index 1) beside it.
    PrintBill->setObjectName(QStringLiteral("PrintBill_0"));
    VoucherBttn = new QPushButton(QStringLiteral("Voucher"), this);
    VoucherBttn->setObjectName(QStringLiteral("PrintBill_1"));
    VoucherBttn->setAutoDefault(false);
    CA->setText(config_.partyEditorCaption);
    CI = new QPushButton(QStringLiteral("Items"), this);
    CI->setObjectName(QStringLiteral("CI"));
    CI->setAutoDefault(false);
    for (QHBoxLayout* bar : findChildren<QHBoxLayout*>()) {
        const int at = bar->indexOf(PrintBill);
        if (at < 0) continue;
        bar->insertWidget(at + 1, VoucherBttn);
        bar->addWidget(CI);
        break;
    }

    PartyList = new documents::AccountPickList(this, documents::PickListParams{config_.partyClass, 200},
                                               documents::PickListNames{QStringLiteral("PartyList"),
                                                                        QStringLiteral("AccCodeTxt"),
                                                                        QStringLiteral("PListTimer")});
    documents::PickBox party;
    party.box = PartyCodeTxt;
    party.fills = {{QStringLiteral("AccName"), [this](const QString& t) { PartyNameTxt->setText(t); }},
                   {QStringLiteral("Address"), [this](const QString& t) { PartyAddress->setPlainText(t); }},
                   {QStringLiteral("Phone"), [this](const QString& t) { PartyTel->setText(t); }},
                   {QStringLiteral("SalesTaxRegnNo"), [this](const QString& t) { PartyGST->setText(t); }},
                   {QStringLiteral("NTN"), [this](const QString& t) { PartyNTN->setText(t); }},
                   {QStringLiteral("CreditTerms"), [this](const QString& t) { Terms->setText(t); }}};
    party.next = PartyNameTxt;
    party.afterChange = [this] { showBalance(); };
    PartyList->attachBox(party);
    IncomeList = new documents::AccountPickList(this, documents::PickListParams{config_.accountClass, 200},
                                                documents::PickListNames{QStringLiteral("IncomeList"),
                                                                         QStringLiteral("IncomeCodeTxt"),
                                                                         QStringLiteral("IListTimer2")});
    documents::PickBox account;
    account.box = IncomeCode;
    account.fills = {{QStringLiteral("AccName"), [this](const QString& t) { IncomeAcc->setText(t); }}};
    account.next = IncomeAcc;
    IncomeList->attachBox(account);

    connect(Grid, &documents::ItemLineGrid::totalsNeeded, this, [this] { recomputeTotals(); });
    for (QLineEdit* e : {Carriage, Received})
        connect(e, &QLineEdit::textEdited, this, [this] { recomputeTotals(); });
    connect(Received, &QLineEdit::editingFinished, this, [this] {
        Received->setText(amountText(boxValue(Received), kTotalFormat).trimmed());
        recomputeTotals();
    });
    connect(Carriage, &QLineEdit::editingFinished, this, [this] { carriageLeft(); });
    connect(D2, &QLineEdit::editingFinished, this, [this] { lookUpOrderDate(); });
    connect(VoucherBttn, &QPushButton::clicked, this, [this] { saveWith(2); });
    CA->disconnect();
    connect(CA, &QPushButton::clicked, this, [this] {
        if (!session::RightsCheck(12, this)) return;
        platform::WindowRegistry::instance().open(config_.partyEditor, platform::WindowMode::Modal, this);
    });
    connect(CI, &QPushButton::clicked, this, [this] {
        if (!session::RightsCheck(22, this)) return;
        platform::WindowRegistry::instance().open(QStringLiteral("ModifyInventory"), platform::WindowMode::Modal, this);
    });

    try {
        QSqlQuery q = db::exec(database(), QStringLiteral("SELECT LocationID, LocationName FROM StockLocation "
                                                          "ORDER BY LocationName, LocationID"));
        while (q.next()) LocationList->addItem(q.value(1).toString(), q.value(0));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowParams().caption);
    }
    resize(1100, 720);
    loadWindow();
}

PurchaseBills::~PurchaseBills() { Grid->unbind(); }

BillContext PurchaseBills::context() const {
    const session::LoginState& s = session::loginState();
    BillContext c;
    c.fyid = s.FYID;
    c.companyId = s.CompanyID;
    c.fyStart = s.FYStart;
    c.fyEnd = s.FYEnd;
    c.userId = s.VeskUser;
    c.stockFlag = s.InvPB;
    return c;
}

BillEntry PurchaseBills::entry() {
    BillEntry e;
    e.adding = RecordMode == -1;
    e.tranNo = tranNoOnScreen();
    e.storedSerial = DocNo->property("storedSerial").toLongLong();
    e.serialText = DocNo->text();
    e.date = TrDate->date();
    e.terms = Terms->text();
    e.remarks = Desc->text();
    e.vendorInvNo = D1->text();
    e.vendorInvDate = D1Dt->text();
    e.orderNo = D2->text();
    e.orderDate = D2Dt->text();
    e.expenseCode = IncomeCode->text();
    e.expenseName = IncomeAcc->text();
    e.vendorCode = PartyCodeTxt->text();
    e.vendorName = PartyNameTxt->text();
    e.vendorAddress = PartyAddress->toPlainText();
    e.vendorTel = PartyTel->text();
    e.vendorGst = PartyGST->text();
    e.vendorNtn = PartyNTN->text();
    const int location = LocationList->findText(LocationList->currentText(), Qt::MatchFixedString);
    e.locationListed = !LocationList->currentText().isEmpty() && location >= 0;
    e.locationId = location >= 0 ? LocationList->itemData(location).toInt() : 0;
    e.jobListed = listHoldsText(JobList);
    e.jobId = listId(JobList);
    e.employeeListed = listHoldsText(EmpList);
    e.empId = listId(EmpList);
    e.posted = PostOpt->isChecked();
    e.cancelled = CancelOption->isChecked();
    e.carriage = boxValue(Carriage);
    e.paid = boxValue(Received);
    e.lines = &lines();
    return e;
}

void PurchaseBills::bindLines(LineBatch* batch) {
    if (batch) Grid->bind(batch);
    else Grid->unbind();
}

void PurchaseBills::commitLineEdits() { Grid->commitPendingEdit(); }

void PurchaseBills::clearOwnFields() {
    DocNo->setProperty("storedSerial", 0);
    for (QLineEdit* e : {D1, D1Dt, D2, D2Dt}) e->clear();
    IncomeCode->setText(QString::number(config_.defaultAccount));
    PartyCodeTxt->clear();
    for (QLineEdit* e : {PartyNameTxt, PartyTel, PartyGST, PartyNTN, Terms}) e->clear();
    PartyAddress->clear();
    showBalance();
    const int home = LocationList->findData(int(session::loginState().SLocation));
    LocationList->setCurrentIndex(home);
    if (home < 0) LocationList->setEditText(QString());
    for (QLineEdit* e : {Carriage, Received, AddTax, Discount}) e->setText(QStringLiteral("0.00"));
}

void PurchaseBills::fillOwnFields(const db::Recordset& h) {
    DocNo->setProperty("storedSerial", h.integer(QStringLiteral("DocNo")));
    D1->setText(h.text(QStringLiteral("D1")));
    D1Dt->setText(h.text(QStringLiteral("D1Date")));
    D2->setText(h.text(QStringLiteral("D2")));
    D2Dt->setText(h.text(QStringLiteral("D2Date")));
    IncomeCode->setText(h.isNull(QStringLiteral("PartyCode")) ? QString() : h.text(QStringLiteral("PartyCode")));
    // The code first, then the copies stored with the bill over what it filled.
    PartyCodeTxt->setText(h.isNull(QStringLiteral("PartyCode2")) ? QString() : h.text(QStringLiteral("PartyCode2")));
    PartyNameTxt->setText(h.text(QStringLiteral("Text1")));
    PartyAddress->setPlainText(h.text(QStringLiteral("Text2")));
    PartyTel->setText(h.text(QStringLiteral("Text3")));
    PartyGST->setText(h.text(QStringLiteral("Text4")));
    PartyNTN->setText(h.text(QStringLiteral("Text5")));
    Terms->setText(h.text(QStringLiteral("Nature")));
    const int location = LocationList->findData(int(h.integer(QStringLiteral("LocationTo"))));
    LocationList->setCurrentIndex(location);
    if (location < 0) LocationList->setEditText(QString());
    Carriage->setText(amountText(h.decimal(QStringLiteral("Carriage")), kBoxFormat).trimmed());
    Received->setText(amountText(h.decimal(QStringLiteral("Received")), kBoxFormat).trimmed());
    AddTax->setText(amountText(h.decimal(QStringLiteral("AdditionalTax")), kBoxFormat).trimmed());
    Discount->setText(amountText(h.decimal(QStringLiteral("Discount")), kBoxFormat).trimmed());
    showBalance();
}

void PurchaseBills::showBalance() {
    const session::LoginState& s = session::loginState();
    try {
        PartyBal->setText(partyBalanceText(database(), PartyCodeTxt->text(), s.FYID, s.CompanyID));
    } catch (const db::DbError&) {
        PartyBal->setText(QStringLiteral("0.00"));
    }
}

void PurchaseBills::recomputeTotals() {
    for (QLineEdit* e : {Received, AddTax, Discount}) {
        bool ok = false;
        Decimal::fromString(e->text(), &ok);
        if (!ok) e->setText(QStringLiteral("0.00"));
    }
    if (!lines().isOpen()) return;
    totals_ = billTotals(lines(), boxValue(Carriage), boxValue(Received));
    TExc->setText(amountText(totals_.valueExclTax, kTotalFormat));
    GST->setText(amountText(totals_.salesTax, kTotalFormat));
    SED->setText(amountText(totals_.excise, kTotalFormat));
    TInc->setText(amountText(totals_.valueInclTax, kTotalFormat));
    GTotal->setText(amountText(totals_.valueInclTax, kTotalFormat));
    NetTotal->setText(amountText(totals_.netTotal, kTotalFormat));
    Balance->setText(amountText(totals_.balance, kTotalFormat));
    AmtWords->setText(documents::wordsWithCurrency(session::loginState().CurrencyName, totals_.netTotal));
}

void PurchaseBills::carriageLeft() {
    bool ok = false;
    const Decimal d = Decimal::fromString(Carriage->text(), &ok);
    if (!ok) {
        Carriage->setText(QStringLiteral("0.00"));
        platform::inform(this, QStringLiteral("Carriage must be a numeric figure."), QStringLiteral("Numeric Carriage"));
    } else {
        Carriage->setText(amountText(d, kBoxFormat).trimmed());
    }
    recomputeTotals();
}

void PurchaseBills::lookUpOrderDate() {
    const std::optional<qint64> order = documents::typedCode(D2->text());
    if (!order) return;
    const session::LoginState& s = session::loginState();
    try {
        const QVariant d = db::scalar(database(),
                                      QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = ? AND DocNo = ? "
                                                     "AND FYID = ? AND CompanyID = ? AND Posted <> 0 AND Cancel = 0"),
                                      {config_.orderType, *order, s.FYID, s.CompanyID});
        if (d.isValid() && !d.isNull())
            D2Dt->setText(QDate::fromString(d.toString().left(10), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
    } catch (const db::DbError&) {
    }
}

std::optional<documents::Refusal> PurchaseBills::ownChecks() {
    recomputeTotals();
    try {
        return billChecks(database(), context(), entry());
    } catch (const db::DbError& e) {
        return documents::Refusal(e.message());
    }
}

void PurchaseBills::completeWrite(documents::DocumentWrite& write) {
    BillEntry e = entry();
    write = billWrite(database(), context(), e);
}

void PurchaseBills::afterSave(quint8 action) {
    if (action == 1) {
        try {
            PurchaseBill1(database(), savedTranNo(), this);
        } catch (const db::DbError& e) {
            platform::inform(this, QStringLiteral("The bill could not be printed. ") + e.message(),
                             QStringLiteral("Cannot Print"));
        }
        NewDocument();
    } else if (action == 2) {
        // The voucher prints from the print timer a second later.
        DocumentForm::afterSave(windowParams().printAction);
    } else {
        DocumentForm::afterSave(action);
    }
}

void PurchaseBills::printSaved() { PurchaseVoucher(database(), savedTranNo(), this); }

}  // namespace purchases
