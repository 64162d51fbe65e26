#include "documents/trade/TradeDocument.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/lists/AccountPickList.h"
#include "documents/lists/AccountSource.h"
#include "documents/prints/AmountToWords.h"
#include "documents/form/DocumentWindows.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/ItemPickList.h"
#include "documents/trade/TradeRules.h"
#include "platform/DateBox.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/AppHooks.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QLocale>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

namespace {

QSqlDatabase database() { return session::loginState().Veskconn; }

const QString kLocationsSql =
    QStringLiteral("SELECT LocationID, COALESCE(LocationName, '') FROM StockLocation ORDER BY LocationName");

QLineEdit* textBox(QWidget* parent, const char* name, int maxLength) {
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0) b->setMaxLength(maxLength);
    return b;
}

QLineEdit* totalBox(QWidget* parent, const char* name) {
    QLineEdit* b = textBox(parent, name, 0);
    b->setReadOnly(true);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setText(QStringLiteral("0.00"));
    return b;
}

QLineEdit* amountBox(QWidget* parent, const char* name) {
    QLineEdit* b = textBox(parent, name, 14);
    b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    b->setText(QStringLiteral("0.00"));
    return b;
}

db::Decimal amountOf(const QLineEdit* box) { return boxAmount(box->text()).value_or(db::Decimal()); }

const db::Decimal kKeyFilterLimit = db::Decimal(9999999);

}  // namespace

namespace {

// What every trade window shares: item lines, "Print" and "Voucher" (the print timer's action 2).
DocumentWindowParams tradeWindowParams(DocumentWindowParams p) {
    p.lineTable = itemLineTable();
    p.printCaption = QStringLiteral("Print");
    p.printAction = 2;
    // The serial box takes as many digits as the type's serials have.
    if (const session::DocumentType* type = session::documentType(p.scope.tranType))
        p.serialMaxDigits = type->serialWidth;
    return p;
}

}  // namespace

TradeDocument::TradeDocument(TradeDocumentConfig config, QWidget* parent)
    : DocumentForm(tradeWindowParams(config.window), parent), config_(std::move(config)) {
    buildTradeControls();
}

TradeDocument::~TradeDocument() {
    try {
        convertPendingNow(false);
    } catch (...) {
        // A window going away mid-shutdown leaves what it could not write.
    }
    Grid->unbind();
}

bool TradeDocument::documentHeld() const {
    for (qint64 source : pendingConversion_)
        if (source != 0) return true;
    return false;
}

void TradeDocument::closeEvent(QCloseEvent* event) {
    convertPendingNow(true);
    DocumentForm::closeEvent(event);
}

void TradeDocument::convertPendingNow(bool tell) {
    for (int i = 0; i < pendingConversion_.size(); ++i) {
        const qint64 source = pendingConversion_[i];
        if (source == 0) continue;
        pendingConversion_[i] = 0;
        convertTimers[i]->stop();
        try {
            config_.conversions[i].convert(database(), source);
        } catch (const db::DbError& e) {
            if (tell)
                platform::inform(this, QStringLiteral("The document was not converted. ") + e.message(),
                                 QStringLiteral("Cannot Convert"));
        }
    }
}

LineRules TradeDocument::lineRules() const {
    LineRules r;
    r.quantityField = config_.quantityField;
    r.wholeUnitDiscount = config_.wholeUnitDiscount;
    return r;
}

void TradeDocument::buildTradeControls() {
    QGridLayout* h = headerArea();
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    // Eight digits typed; a proposed serial shows whole however long it grew.
    DocNo->setMaxLength(kSerialMaxDigits);
    PostOpt->hide();  // the posted state shows as the Post button's caption and the picture

    int row = 4;
    if (!config_.typeEntries.isEmpty()) {
        InvTypeList = new QComboBox(this);
        InvTypeList->setObjectName(QStringLiteral("InvTypeList"));
        InvTypeList->addItems(config_.typeEntries);
        h->addWidget(label(QStringLiteral("Invoice Type")), row, 0);
        h->addWidget(InvTypeList, row, 1);
        ++row;
    }
    D1 = textBox(this, "D1", config_.d1MaxLength);
    D1->setObjectName(config_.d1Name);
    D1Dt = textBox(this, "D1Dt", config_.d1DateMaxLength);
    D2 = textBox(this, "D2", 100);
    D2Dt = textBox(this, "D2Dt", 100);
    // A date picker over a date box's text: each follows the other, and the
    // text (in the one date form) is what is stored.
    auto picker = [this](QLineEdit* text) -> QDateEdit* {
        auto* p = new platform::DateBox(text->objectName(), this);
        text->setObjectName(text->objectName() + QStringLiteral("Text"));
        text->hide();
        connect(p, &QDateEdit::dateChanged, this, [text](const QDate& d) {
            const QString shown = d.toString(QStringLiteral("dd-MM-yyyy"));
            if (text->text() != shown) text->setText(shown);
        });
        connect(text, &QLineEdit::textChanged, p, [p](const QString& t) {
            const QDate d = platform::parseTypedDate(t).value_or(QDate::fromString(t.left(10), Qt::ISODate));
            if (d.isValid() && d != p->date()) p->setDate(d);
        });
        return p;
    };
    if (config_.datePickerBox == 1) D1DtPicker = picker(D1Dt);
    if (config_.datePickerBox == 2) D2DtPicker = picker(D2Dt);
    QWidget* d1Date = D1DtPicker ? static_cast<QWidget*>(D1DtPicker) : D1Dt;
    if (config_.d1Shown) {
        h->addWidget(label(config_.d1Caption), row, 0);
        h->addWidget(D1, row, 1);
        h->addWidget(label(config_.d1DateCaption), row, 2);
        h->addWidget(d1Date, row, 3);
    } else {
        D1->hide();
        h->addWidget(label(config_.d1DateCaption), row, 0);
        h->addWidget(d1Date, row, 1, 1, 3);
    }
    ++row;
    if (config_.d2Caption.isEmpty()) {
        D2->hide();
        D2Dt->hide();
    } else {
        h->addWidget(label(config_.d2Caption), row, 0);
        h->addWidget(D2, row, 1);
        h->addWidget(label(QStringLiteral("Dated ")), row, 2);
        h->addWidget(D2DtPicker ? static_cast<QWidget*>(D2DtPicker) : D2Dt, row, 3);
        ++row;
    }
    if (!config_.noteTypeEntries.isEmpty()) {
        NoteType = new QComboBox(this);
        NoteType->setObjectName(QStringLiteral("NoteType"));
        NoteType->addItems(config_.noteTypeEntries);
        h->addWidget(label(config_.noteTypeCaption), row, 0);
        h->addWidget(NoteType, row, 1, 1, 3);
        ++row;
    }
    IncomeCode = textBox(this, "IncomeCode", 8);
    IncomeAcc = textBox(this, "IncomeAcc", 0);
    IncomeAcc->setReadOnly(true);
    if (config_.secondAccount) {
        h->addWidget(label(config_.secondCaption), row, 0);
        h->addWidget(IncomeCode, row, 1);
        h->addWidget(IncomeAcc, row, 2, 1, 2);
        ++row;
    } else {
        IncomeCode->hide();
        IncomeAcc->hide();
    }

    auto* party = new QGroupBox(config_.partyFrame, this);
    party->setObjectName(QStringLiteral("PartyFrame"));
    auto* pg = new QGridLayout(party);
    PartyCodeTxt = textBox(this, "PartyCodeTxt", 8);
    PartyNameTxt = textBox(this, "PartyNameTxt", 100);
    PartyAddress = textBox(this, "PartyAddress", 250);
    PartyTel = textBox(this, "PartyTel", 100);
    PartyGST = textBox(this, "PartyGST", 100);
    PartyNTN = textBox(this, "PartyNTN", 100);
    PartyBal = textBox(this, "PartyBal", 0);
    PartyBal->setReadOnly(true);
    PartyBal->setText(QStringLiteral("0.00"));
    pg->addWidget(label(QStringLiteral("Code")), 0, 0);
    pg->addWidget(PartyCodeTxt, 0, 1);
    pg->addWidget(label(QStringLiteral("Balance")), 0, 2);
    pg->addWidget(PartyBal, 0, 3);
    pg->addWidget(label(QStringLiteral("Name")), 1, 0);
    pg->addWidget(PartyNameTxt, 1, 1, 1, 3);
    pg->addWidget(label(QStringLiteral("Address")), 2, 0);
    pg->addWidget(PartyAddress, 2, 1, 1, 3);
    pg->addWidget(label(QStringLiteral("Telephone")), 3, 0);
    pg->addWidget(PartyTel, 3, 1);
    if (config_.taxNumbersShown) {
        pg->addWidget(label(QStringLiteral("GST Reg. No.")), 4, 0);
        pg->addWidget(PartyGST, 4, 1);
        pg->addWidget(label(QStringLiteral("NTN")), 4, 2);
        pg->addWidget(PartyNTN, 4, 3);
    } else {
        PartyGST->hide();
        PartyNTN->hide();
    }
    if (config_.contactBox) {
        PartyContact = textBox(this, "PartyContact", 100);
        pg->addWidget(label(QStringLiteral("Contact Person")), 5, 0);
        pg->addWidget(PartyContact, 5, 1, 1, 3);
    }
    if (config_.partyBox) {
        h->addWidget(party, row, 0, 1, 4);
        ++row;
    } else {
        party->hide();
    }
    Terms = textBox(this, "Terms", 250);
    if (config_.termsShown) {
        h->addWidget(label(QStringLiteral("Terms of Payment")), row, 0);
        h->addWidget(Terms, row, 1, 1, 3);
        ++row;
    } else {
        Terms->hide();
    }
    for (const TradeTextBox& t : config_.texts) {
        QLineEdit* b = textBox(this, "", t.maxLength);
        b->setObjectName(t.name);
        h->addWidget(label(t.caption), row, 0);
        h->addWidget(b, row, 1, 1, 3);
        TextBoxes << b;
        ++row;
    }
    LocationList = new QComboBox(this);
    LocationList->setObjectName(QStringLiteral("LocationList"));
    LocationList->setEditable(true);
    LocationList->setInsertPolicy(QComboBox::NoInsert);
    if (config_.locationBox) {
        h->addWidget(label(QStringLiteral("Inventory Location")), row, 0);
        h->addWidget(LocationList, row, 1);
    } else {
        LocationList->hide();
    }
    if (!config_.jobBox) {
        JobList->hide();
        if (QLayoutItem* jobLabel = h->itemAtPosition(2, 0))
            if (jobLabel->widget()) jobLabel->widget()->hide();
    }
    ConvLbl = label(QStringLiteral("Converted To:"));
    ConvLbl->setObjectName(QStringLiteral("ConvLbl"));
    ConvLbl->hide();
    h->addWidget(ConvLbl, row, 2);
    auto* notes = new QVBoxLayout();
    ConvLbl2 = nullptr;
    for (const auto& [name, column] : config_.noteLabels) {
        QLabel* l = label(QString());
        l->setObjectName(name);
        notes->addWidget(l);
        NoteLabels << l;
        if (name == QStringLiteral("ConvLbl2") || !ConvLbl2) ConvLbl2 = l;
    }
    if (!ConvLbl2) ConvLbl2 = label(QString());
    h->addLayout(notes, row, 3);
    if (config_.conditionsBox) {
        ++row;
        Conditions = new QPlainTextEdit(this);
        Conditions->setObjectName(QStringLiteral("Conditions"));
        Conditions->setTabChangesFocus(true);
        Conditions->setMaximumHeight(80);
        h->addWidget(label(QStringLiteral("Terms & Conditions")), row, 0);
        h->addWidget(Conditions, row, 1, 1, 3);
        ++row;
        TermsDef = new QPushButton(QStringLiteral("Set as Default Terms && Conditions"), this);
        TermsDef->setObjectName(QStringLiteral("TermsDef"));
        TermsDef->setAutoDefault(false);
        connect(TermsDef, &QPushButton::clicked, this, &TradeDocument::onTermsDefault);
        h->addWidget(TermsDef, row, 1);
    }
    Desc->setMaxLength(250);

    // The grid.
    ItemLineParams gp;
    gp.quantityField = config_.quantityField;
    gp.amountCaption = QString(4, QLatin1Char(' ')) + QStringLiteral("Gross Amount");
    gp.valueCaption = QStringLiteral(" Value Excl. Tax");
    gp.shownColumns = {ItemColumn::ItemCode, ItemColumn::Description, ItemColumn::Quantity, ItemColumn::Unit,
                       ItemColumn::Rate, ItemColumn::ValueExclTax, ItemColumn::Tax1Rate, ItemColumn::Tax1Amt,
                       ItemColumn::ValueInclTax};
    auto blanks = [](int n, const char* text) { return QString(n, QLatin1Char(' ')) + QString::fromLatin1(text); };
    if (!config_.shownLineColumns.isEmpty()) gp.shownColumns = config_.shownLineColumns;
    gp.serialsButton = config_.lineSerials;
    gp.clearStoredLine = config_.storedLineClearable;
    gp.captions = {{ItemColumn::ItemCode, blanks(5, "Item Code")},   {ItemColumn::Description, blanks(2, "Description")},
                   {ItemColumn::Quantity, blanks(5, "Quantity")},    {ItemColumn::Rate, blanks(9, "Rate")},
                   {ItemColumn::Tax1Amt, blanks(1, "GST Amount")},   {ItemColumn::ValueInclTax, blanks(3, "Value Incl. Tax")}};
    if (!config_.taxColumns) {
        gp.shownColumns = {ItemColumn::ItemCode, ItemColumn::Description, ItemColumn::Quantity, ItemColumn::Unit,
                           ItemColumn::Rate,     ItemColumn::Amount,      ItemColumn::DiscRate, ItemColumn::Discount,
                           ItemColumn::ValueExclTax};
        gp.captions[ItemColumn::Amount] = blanks(6, "Gross Amount");
        gp.captions[ItemColumn::ValueExclTax] = blanks(9, "Net Amount");
        gp.widths = {{ItemColumn::ItemCode, 1395}, {ItemColumn::Description, 4215}, {ItemColumn::Quantity, 1200},
                     {ItemColumn::Unit, 600},      {ItemColumn::Rate, 1395},        {ItemColumn::Amount, 1800},
                     {ItemColumn::DiscRate, 705},  {ItemColumn::Discount, 1005},    {ItemColumn::ValueExclTax, 1995}};
    }
    for (auto it = config_.lineCaptions.cbegin(); it != config_.lineCaptions.cend(); ++it)
        gp.captions[it.key()] = it.value();
    gp.rateColumn = config_.priceField;
    gp.copyTaxRates = config_.taxColumns && !config_.linesWithoutTax;
    gp.plainTaxRates = config_.plainTaxRates;
    gp.taxAmountsTyped = config_.taxColumns && !config_.linesWithoutTax;
    const LineRules rules = lineRules();
    if (config_.linesWithoutTax) {
        gp.computeLine = openingBalanceLine;
        gp.computeLineKeepTax = openingBalanceLine;
    } else {
        gp.computeLine = [rules](LineBatch& b, int r, const QString&) { RecalcLine(b, r, rules); };
        gp.computeLineKeepTax = [rules](LineBatch& b, int r, const QString&) { RecalcLineKeepTax(b, r, rules); };
    }
    const QString price = config_.priceField;
    const TypedCodeMatch match = config_.itemCodeMatch;
    if (config_.rateReadNow)
        gp.resolveCode = [price, match](const QString& code) {
            return resolveTypedItemCodeNow(database(), code, price, match);
        };
    else
        gp.resolveCode = [price, match](const QString& code) { return resolveTypedItemCode(code, price, match); };
    gp.quantityTyped = [this](int r, const db::Decimal& q) { quantityTyped(r, q); };
    Grid = new ItemLineGrid(gp, this);
    bodyArea()->addWidget(Grid, 1);
    ItemCodes = new ItemPickList(this, config_.priceField);
    ItemCodes->setObjectName(QStringLiteral("ItemCodes"));
    ItemCodes->setTypedCodeMatch(match);
    ItemCodes->attachGrid(Grid);
    Grid->setPickList(ItemCodes);
    ItemCodes->list()->installEventFilter(this);
    connect(ItemCodes->currentCode(), &QLineEdit::textChanged, this, [this] { ShowItemStock(); });
    // A code entered again reads the balance afresh, though the list's item stays the same.
    connect(ItemCodes, &PickList::openedForCell, this, [this] {
        if (config_.stockPanel) ShowItemStock();
    });
    InvCodeTran = new QLineEdit(this);
    InvCodeTran->setObjectName(QStringLiteral("InvCodeTran"));
    InvCodeTran->setReadOnly(true);
    InvCodeTran->hide();
    connect(InvCodeTran, &QLineEdit::textChanged, this, [this] { LoadItemBalance(); });
    connect(Grid, &ItemLineGrid::totalsNeeded, this, [this] { RecalcTotals(); });
    connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { currentLineMoved(); });
    connect(Grid->lineModel(), &QAbstractItemModel::dataChanged, this, [this] { currentLineMoved(); });

    // The stock panel beside the item list.
    StockBox = new QFrame(this);
    StockBox->setObjectName(QStringLiteral("StockBox"));
    StockBox->setFrameShape(QFrame::Box);
    StockBox->setAutoFillBackground(true);
    auto* sg = new QGridLayout(StockBox);
    CatLbl = label(QString());
    DescriptionLbl = label(QString());
    PriceLbl = label(config_.priceCaption + QStringLiteral(" ") + session::loginState().CurrencySymbol +
                         QStringLiteral(":"));
    PriceValue = label(QString());
    StockBalance = label(QString());
    HisParty = label(QString());
    // The item's unit, read into the balance text; never shown itself.
    ItemUnit = label(QString());
    CatLbl->setObjectName(QStringLiteral("CatLbl"));
    DescriptionLbl->setObjectName(QStringLiteral("DescriptionLbl"));
    PriceLbl->setObjectName(QStringLiteral("PriceLbl"));
    PriceValue->setObjectName(QStringLiteral("PriceValue"));
    StockBalance->setObjectName(QStringLiteral("StockBalance"));
    HisParty->setObjectName(QStringLiteral("HisParty"));
    ItemUnit->setObjectName(QStringLiteral("ItemUnit"));
    for (QLabel* l : {CatLbl, DescriptionLbl, PriceLbl, PriceValue, StockBalance, HisParty, ItemUnit})
        l->setParent(StockBox);
    ItemUnit->hide();
    sg->addWidget(new QLabel(QStringLiteral("Category:"), StockBox), 0, 0);
    sg->addWidget(CatLbl, 0, 1);
    sg->addWidget(new QLabel(QStringLiteral("Description:"), StockBox), 1, 0);
    sg->addWidget(DescriptionLbl, 1, 1);
    sg->addWidget(PriceLbl, 2, 0);
    sg->addWidget(PriceValue, 2, 1);
    sg->addWidget(new QLabel(QStringLiteral("Balance:"), StockBox), 3, 0);
    sg->addWidget(StockBalance, 3, 1);
    sg->addWidget(new QLabel(QStringLiteral("History:"), StockBox), 4, 0);
    sg->addWidget(HisParty, 4, 1);
    DetailGrid = new QTableWidget(0, 6, StockBox);
    DetailGrid->setObjectName(QStringLiteral("DetailGrid"));
    DetailGrid->setHorizontalHeaderLabels({config_.historyDocCaption, QStringLiteral("     Date"),
                                           config_.historyPartyCaption, QStringLiteral(" Quantity"),
                                           QStringLiteral("     Rate"), QStringLiteral("    Amount")});
    DetailGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DetailGrid->setFocusPolicy(Qt::NoFocus);
    sg->addWidget(DetailGrid, 5, 0, 1, 2);
    StockBox->resize(430, 260);
    StockBox->hide();

    // Totals under the grid.
    auto* totalsRow = new QHBoxLayout();
    totalsRow->addWidget(label(QStringLiteral("Totals ")));
    totalsRow->addStretch();
    TExc = totalBox(this, "TExc");
    GST = totalBox(this, "GST");
    TInc = totalBox(this, "TInc");
    GrTot = totalBox(this, "GrTot");
    Disc = totalBox(this, "Disc");
    SED = totalBox(this, "SED");
    if (config_.taxColumns) {
        for (QLineEdit* b : {TExc, GST, TInc}) totalsRow->addWidget(b);
        for (QLineEdit* b : {GrTot, Disc, SED}) b->hide();
        if (!config_.taxTotalsShown)
            for (QLineEdit* b : {GST, TInc}) b->hide();
    } else {
        for (QLineEdit* b : {GrTot, Disc, TExc}) totalsRow->addWidget(b);
        for (QLineEdit* b : {GST, SED, TInc}) b->hide();
    }
    bodyArea()->addLayout(totalsRow);
    if (!config_.totalsShown) {
        for (QLineEdit* b : {TExc, GST, TInc}) b->hide();
        if (QLayoutItem* caption = totalsRow->itemAt(0))
            if (caption->widget()) caption->widget()->hide();
    }

    auto* amounts = new QGridLayout();
    Carriage = amountBox(this, "Carriage");
    Received = amountBox(this, "Received");
    AddTax = amountBox(this, "AddTax");
    Discount = amountBox(this, "Discount");
    NetTotal = totalBox(this, "NetTotal");
    Balance = totalBox(this, "Balance");
    GTotal = totalBox(this, "GTotal");
    for (QLineEdit* b : {AddTax, Discount, GTotal}) b->hide();
    const bool amountsShown = config_.amountBoxes;
    AmtWords = label(QString());
    AmtWords->setObjectName(QStringLiteral("AmtWords"));
    AmtWords->setWordWrap(true);
    if (config_.totalsShown) {
        amounts->addWidget(label(QStringLiteral("Amount in Words:")), 0, 0);
        amounts->addWidget(AmtWords, 1, 0, 3, 1);
    } else {
        AmtWords->hide();
    }
    if (amountsShown) {
        int r = 0;
        if (!config_.taxColumns) {
            // The additional discount and the gross total after it.
            Discount->show();
            GTotal->show();
            amounts->addWidget(label(QStringLiteral("Additonal Discount ")), r, 1);
            amounts->addWidget(Discount, r++, 2);
            amounts->addWidget(label(QStringLiteral("Gross Total ")), r, 1);
            amounts->addWidget(GTotal, r++, 2);
        }
        amounts->addWidget(label(QStringLiteral("Carriage and Freight ")), r, 1);
        amounts->addWidget(Carriage, r++, 2);
        amounts->addWidget(label(QStringLiteral("Net Total ")), r, 1);
        amounts->addWidget(NetTotal, r++, 2);
        amounts->addWidget(label(config_.receivedCaption), r, 1);
        amounts->addWidget(Received, r++, 2);
        amounts->addWidget(label(QStringLiteral("Balance ")), r, 1);
        amounts->addWidget(Balance, r, 2);
    } else {
        for (QLineEdit* b : {Carriage, NetTotal, Received, Balance}) b->hide();
    }
    amounts->setColumnStretch(0, 1);
    bodyArea()->addLayout(amounts);
    for (QLineEdit* b : {Carriage, Received, AddTax, Discount}) {
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this] { RecalcTotals(); });
    }
    for (QLineEdit* b : {D1, D1Dt, D2, D2Dt, Terms, PartyNameTxt, PartyAddress, PartyTel, PartyGST, PartyNTN})
        b->installEventFilter(this);
    for (QLineEdit* b : TextBoxes) b->installEventFilter(this);
    if (PartyContact) PartyContact->installEventFilter(this);

    // The party box and the second account box share one list, which shows
    // the class of the box that last took the focus.
    PartyList = new AccountPickList(this, PickListParams{config_.partyClass, 200, 6},
                                    PickListNames{QStringLiteral("PartyList"), QStringLiteral("AccCodeTxt"),
                                                  QStringLiteral("PListTimer")});
    PickBox pb;
    pb.box = PartyCodeTxt;
    pb.next = PartyNameTxt;
    pb.afterChange = [this] { partyChanged(); };
    PartyList->attachBox(pb, config_.partyClass);
    PickBox ib;
    ib.box = IncomeCode;
    ib.next = IncomeAcc;
    ib.fills = {{QStringLiteral("AccName"), [this](const QString& name) { IncomeAcc->setText(name); }}};
    PartyList->attachBox(ib, config_.secondClass);

    // Buttons.
    CA->setText(config_.partyEditorCaption);
    if (!config_.partyBox) CA->hide();
    PrintBill->setObjectName(QStringLiteral("PrintBill_0"));
    PrintBill->setText(QStringLiteral("Print"));
    // "Print" prints the document, "Voucher" its accounting voucher.
    disconnect(PrintBill, &QPushButton::clicked, this, nullptr);
    connect(PrintBill, &QPushButton::clicked, this, [this] { saveWith(1); });
    VoucherBttn = new QPushButton(QStringLiteral("Voucher"), this);
    VoucherBttn->setObjectName(QStringLiteral("PrintBill_1"));
    VoucherBttn->setAutoDefault(false);
    connect(VoucherBttn, &QPushButton::clicked, this, [this] { saveWith(2); });
    CI = new QPushButton(QStringLiteral("Items"), this);
    CI->setObjectName(QStringLiteral("CI"));
    CI->setAutoDefault(false);
    connect(CI, &QPushButton::clicked, this, &TradeDocument::onItemEditor);
    SetBttn = nullptr;
    auto* extra = new QHBoxLayout();
    extra->addWidget(VoucherBttn);
    VoucherBttn->setVisible(config_.voucherButton);
    extra->addWidget(CI);
    if (!config_.settingsWindow.isEmpty()) {
        SetBttn = new QPushButton(QStringLiteral("Settings"), this);
        SetBttn->setObjectName(QStringLiteral("SetBttn"));
        SetBttn->setAutoDefault(false);
        connect(SetBttn, &QPushButton::clicked, this, &TradeDocument::onSettings);
        extra->addWidget(SetBttn);
    }
    for (int i = 0; i < config_.conversions.size(); ++i) {
        const TradeConversion& c = config_.conversions[i];
        auto* b = new QPushButton(c.caption, this);
        b->setObjectName(c.buttonName);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { convertPressed(i); });
        extra->addWidget(b);
        convertButtons << b;
        auto* t = new QTimer(this);
        t->setObjectName(c.timerName);
        t->setInterval(1000);
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, [this, i] { convertTick(i); });
        convertTimers << t;
    }
    pendingConversion_.fill(0, config_.conversions.size());
    extra->addStretch();
    bodyArea()->addLayout(extra);

    // The location list, then the common load.
    try {
        QSqlQuery q = db::exec(database(), kLocationsSql);
        while (q.next()) LocationList->addItem(q.value(1).toString(), q.value(0));
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), config_.window.caption);
    }
    resize(1000, 760);
    built_ = true;
    loadWindow();
}

void TradeDocument::bindLines(LineBatch* batch) {
    if (batch) Grid->bind(batch);
    else Grid->unbind();
    forgetLineItem();
}

void TradeDocument::forgetLineItem() {
    const QSignalBlocker quiet(InvCodeTran);
    InvCodeTran->clear();
}

void TradeDocument::commitLineEdits() { Grid->commitPendingEdit(); }

void TradeDocument::setExtrasEnabled(bool on) {
    for (QPushButton* b : convertButtons) b->setEnabled(on);
    for (QPushButton* b : {VoucherBttn, CI, SetBttn})
        if (b) b->setEnabled(on);
}

// ---- new and stored documents

void TradeDocument::clearOwnFields() {
    const session::LoginState& s = session::loginState();
    for (int i = 0; i < pendingConversion_.size(); ++i) {
        pendingConversion_[i] = 0;
        convertTimers[i]->stop();
    }
    if (InvTypeList) InvTypeList->setCurrentIndex(0);
    if (NoteType) NoteType->setCurrentIndex(0);
    for (QLineEdit* b : {D1, D1Dt, D2, D2Dt}) b->clear();
    IncomeCode->setText(QString::number(config_.secondDefault));
    PartyCodeTxt->clear();
    for (QLineEdit* b : {PartyNameTxt, PartyAddress, PartyTel, PartyGST, PartyNTN, Terms}) b->clear();
    if (PartyContact) PartyContact->clear();
    if (Conditions) Conditions->clear();
    for (int i = 0; i < TextBoxes.size(); ++i)
        TextBoxes[i]->setText(config_.texts[i].currentTime
                                  ? QTime::currentTime().toString(QLocale().timeFormat(QLocale::ShortFormat))
                                  : QString());
    const int loc = LocationList->findData(int(s.SLocation));
    LocationList->setCurrentIndex(loc);
    if (loc < 0) LocationList->setEditText(QString());
    ConvLbl->hide();
    for (QLabel* l : NoteLabels) l->clear();
    {
        const QSignalBlocker a(Carriage), b(Received), c(AddTax), d(Discount);
        for (QLineEdit* box : {Carriage, Received, AddTax, Discount}) box->setText(QStringLiteral("0.00"));
    }
    storedBalance_ = db::Decimal();
    storedPosted_ = storedCounts_ = storedMovesStock_ = false;
    storedKey_.reset();
    storedParty_.reset();
    AvailableQty = db::Decimal();
    setExtrasEnabled(true);
    if (config_.cleared) {
        TradeHeader h = currentValue().header;
        config_.cleared(h);
        showReferences(h);
    }
}

void TradeDocument::readOwnData(const db::Recordset& h) {
    storedBalance_ = h.decimal(QStringLiteral("Balance"));
    storedPosted_ = h.boolean(QStringLiteral("Posted"));
    storedCounts_ = storedPosted_ && !h.boolean(QStringLiteral("Cancel"));
    storedMovesStock_ = storedCounts_ && !h.boolean(QStringLiteral("InvLedger"));
    InvoiceKey k;
    k.docNo = h.integer(QStringLiteral("DocNo"));
    if (config_.openItemByVendorInvoice) k.vendorInvNo = h.text(QStringLiteral("D1"));
    k.tranDate = QDate::fromString(h.text(QStringLiteral("TranDate")).left(10), Qt::ISODate);
    k.partyCode = h.integer(QStringLiteral("PartyCode2"));
    k.invType = config_.window.scope.tranType;
    if (!config_.openItem && config_.posts) storedKey_ = k;
    storedParty_.reset();
    if (!h.isNull(QStringLiteral("PartyCode2"))) storedParty_ = k.partyCode;
}

void TradeDocument::fillOwnFields(const db::Recordset& h) {
    auto amount = [&h](const char* column) {
        return db::formatNumber(h.decimal(QString::fromLatin1(column)), QStringLiteral("#0.00; (#0.00)"));
    };
    if (InvTypeList) {
        const int i = InvTypeList->findText(h.text(QStringLiteral("Text12")), Qt::MatchFixedString);
        InvTypeList->setCurrentIndex(i < 0 ? 0 : i);
    }
    if (NoteType) NoteType->setCurrentIndex(h.text(QStringLiteral("Text7")) == QStringLiteral("1") ? 1 : 0);
    D1->setText(h.text(QStringLiteral("D1")));
    D1Dt->setText(h.text(QStringLiteral("D1Date")));
    D2->setText(h.text(QStringLiteral("D2")));
    D2Dt->setText(h.text(QStringLiteral("D2Date")));
    IncomeCode->setText(h.isNull(QStringLiteral("PartyCode")) ? QString() : h.text(QStringLiteral("PartyCode")));
    // The code's lookup takes the party's current limit; the stored texts replace its details.
    const int empShown = EmpList->currentIndex();
    const QString empText = EmpList->currentText();
    PartyCodeTxt->setText(h.isNull(QStringLiteral("PartyCode2")) ? QString() : h.text(QStringLiteral("PartyCode2")));
    PartyNameTxt->setText(h.text(QStringLiteral("Text1")));
    PartyAddress->setText(h.text(QStringLiteral("Text2")));
    PartyTel->setText(h.text(QStringLiteral("Text3")));
    PartyGST->setText(h.text(QStringLiteral("Text4")));
    PartyNTN->setText(h.text(QStringLiteral("Text5")));
    Terms->setText(h.text(QStringLiteral("Nature")));
    EmpList->setCurrentIndex(empShown);
    if (empShown < 0) EmpList->setEditText(empText);
    const int loc = LocationList->findData(int(h.integer(QStringLiteral("LocationTo"))));
    LocationList->setCurrentIndex(loc);
    if (loc < 0) LocationList->setEditText(QString());
    bool anyNote = false;
    for (int i = 0; i < NoteLabels.size(); ++i) {
        NoteLabels[i]->setText(h.text(config_.noteLabels[i].second));
        anyNote = anyNote || !NoteLabels[i]->text().isEmpty();
    }
    ConvLbl->setVisible(anyNote);
    if (PartyContact) PartyContact->setText(h.text(QStringLiteral("Text6")));
    if (Conditions) Conditions->setPlainText(h.text(QStringLiteral("Text8")));
    for (int i = 0; i < TextBoxes.size(); ++i) TextBoxes[i]->setText(h.text(config_.texts[i].column));
    const QSignalBlocker a(Carriage), b(Received), c(AddTax), d(Discount);
    Discount->setText(amount("Discount"));
    AddTax->setText(amount("AdditionalTax"));
    Carriage->setText(amount("Carriage"));
    Received->setText(amount("Received"));
    AccountBalance();
}

// ---- the party and its balance

void TradeDocument::partyChanged() {
    const std::optional<qint64> code = typedCode(PartyCodeTxt->text());
    const bool listed = accountListLoaded();
    std::optional<FoundAccount> found;
    if (code && listed) found = lookUpAccount(*code);
    if (!code || (listed && !found)) {
        for (QLineEdit* b : {PartyNameTxt, PartyAddress, PartyTel, PartyGST, PartyNTN, Terms}) b->clear();
        if (PartyContact) PartyContact->clear();
        PartyCreditLimit = db::Decimal();
        if (config_.partyFillsEmployee) {
            EmpList->setCurrentIndex(-1);
            EmpList->setEditText(QString());
        }
        if (!code) PartyNameTxt->setReadOnly(true);
    } else if (found) {
        const db::Recordset* a = session::loginState().AccListRst.get();
        PartyNameTxt->setText(a->text(QStringLiteral("AccName")));
        PartyAddress->setText(a->text(QStringLiteral("Address")));
        PartyTel->setText(a->text(QStringLiteral("Phone")));
        PartyGST->setText(a->text(QStringLiteral("SalesTaxRegnNo")));
        PartyNTN->setText(a->text(QStringLiteral("NTN")));
        Terms->setText(a->text(QStringLiteral("CreditTerms")));
        if (PartyContact) PartyContact->setText(a->text(QStringLiteral("Contact")));
        PartyCreditLimit = a->decimal(QStringLiteral("CreditLimit"));
        if (config_.partyFillsEmployee) {
            const int emp = EmpList->findData(int(a->integer(QStringLiteral("EmpID"))));
            EmpList->setCurrentIndex(emp);
            if (emp < 0) EmpList->setEditText(QString());
        }
        PartyNameTxt->setReadOnly(!config_.walkInNameTyped || *code != config_.walkInParty);
    }
    AccountBalance();
    RecalcTotals();
}

void TradeDocument::AccountBalance() {
    const std::optional<qint64> code = typedCode(PartyCodeTxt->text());
    if (!code) {
        PartyBal->setText(QStringLiteral("0.00"));
        PartyBalanceValue = db::Decimal();
        return;
    }
    const session::LoginState& s = session::loginState();
    try {
        const std::optional<db::Decimal> b = accountBalance(database(), *code, s.FYID, s.CompanyID, true);
        PartyBal->setText(balanceText(b));
        PartyBalanceValue = b.value_or(db::Decimal());
    } catch (const db::DbError&) {
        PartyBal->setText(QStringLiteral("0.00"));
        PartyBalanceValue = db::Decimal();
    }
}

// ---- the stock panel and the quantity available

void TradeDocument::ShowItemStock() {
    const QString item = ItemCodes->currentCode()->text();
    const session::LoginState& s = session::loginState();
    try {
        QSqlQuery q = db::exec(database(),
                               QStringLiteral("SELECT COALESCE(c.CatName, '') || ' (' || COALESCE(sc.SubCatName, '') || ')', "
                                              "i.Description, i.%1, i.Unit FROM StockLevel3 i "
                                              "JOIN StockLevel2 sc ON sc.SubCatID = i.SubCatID "
                                              "JOIN StockLevel1 c ON c.CatID = sc.CatID WHERE i.ItemCode = ?")
                                   .arg(config_.priceField),
                               {item});
        if (q.next()) {
            CatLbl->setText(q.value(0).toString());
            DescriptionLbl->setText(q.value(1).toString());
            PriceValue->setText(db::formatNumber(db::Decimal::fromVariant(q.value(2)), QStringLiteral("#,##0.00;(#,##0.00)")));
            ItemUnit->setText(q.value(3).toString());
        } else {
            CatLbl->clear();
            DescriptionLbl->clear();
            PriceValue->clear();
            ItemUnit->clear();
        }
        bool any = false;
        const db::Decimal inHand = quantityInHand(database(), item, s.FYID, s.CompanyID, &any);
        StockBalance->setText((any ? inHand.toString() : QStringLiteral("0")) + QLatin1Char(' ') + ItemUnit->text());
        const std::optional<qint64> party = typedCode(PartyCodeTxt->text());
        const bool byParty = !PartyCodeTxt->text().isEmpty();
        HisParty->setText(byParty ? PartyNameTxt->text() : QStringLiteral("All Parties"));
        const QVector<HistoryLine> lines =
            config_.historyTypes.isEmpty()
                ? QVector<HistoryLine>()
                : itemHistory(database(), item, config_.historyTypes, config_.quantityField,
                              byParty ? std::optional<qint64>(party.value_or(-1)) : std::nullopt, s.FYID,
                              s.CompanyID);
        DetailGrid->setRowCount(lines.size());
        const QString mask = QStringLiteral("0.00;(0.00)");
        for (int r = 0; r < lines.size(); ++r) {
            const HistoryLine& l = lines[r];
            const QStringList cells{l.docNo, l.date.toString(QStringLiteral("dd/MM/yyyy")), l.partyName,
                                    db::formatNumber(l.quantity, mask), db::formatNumber(l.rate, mask),
                                    db::formatNumber(l.amount, mask)};
            for (int c = 0; c < cells.size(); ++c) DetailGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
    } catch (const db::DbError&) {
        // The panel only informs; a failed read leaves it as it was.
    }
}

void TradeDocument::currentLineMoved() {
    if (!Grid->isBound()) return;
    const QModelIndex cur = Grid->currentIndex();
    const QString item = cur.isValid() ? Grid->lineModel()->cellText(cur.row(), ItemColumn::ItemCode) : QString();
    // A change of the current line's item code works out what it may take.
    InvCodeTran->setText(item);
}

void TradeDocument::LoadItemBalance() {
    if (!Grid->isBound()) return;
    const QModelIndex cur = Grid->currentIndex();
    if (!cur.isValid()) return;
    const QString item = Grid->lineModel()->cellText(cur.row(), ItemColumn::ItemCode);
    if (item.isEmpty()) return;
    const session::LoginState& s = session::loginState();
    try {
        bool any = false;
        db::Decimal available = quantityInHand(database(), item, s.FYID, s.CompanyID, &any);
        // What this document took out itself is available to it again, but
        // only while its stored version counts in stock.
        if (storedMovesStock_ && tranNoOnScreen() != 0)
            available += db::Decimal::fromSqlSum(db::scalar(
                database(),
                QStringLiteral("SELECT %1 FROM StockFlow WHERE TranNo = ? AND ItemCode = ?")
                    .arg(db::Decimal::exactSumSql(config_.quantityField)),
                {tranNoOnScreen(), item}));
        AvailableQty = any || storedMovesStock_ ? available : db::Decimal();
    } catch (const db::DbError&) {
    }
}

void TradeDocument::quantityTyped(int row, const db::Decimal& quantity) {
    if (!config_.shortStockWarning || !Grid->isBound()) return;
    LineBatch* b = Grid->lineModel()->batch();
    const QString item = b->text(row, QStringLiteral("ItemCode"));
    if (item.isEmpty() || item.toUpper() == QStringLiteral("SERVICE")) return;
    forgetLineItem();
    currentLineMoved();
    // Every line of the same item draws on the same stock.
    db::Decimal needed = quantity;
    for (int r = 0; r < b->rowCount(); ++r)
        if (r != row && b->text(r, QStringLiteral("ItemCode")).compare(item, Qt::CaseInsensitive) == 0)
            needed += db::Decimal::fromVariant(b->value(r, config_.quantityField));
    if (needed > AvailableQty)
        platform::inform(this, QStringLiteral("You do not have required balance of this item in hand."),
                         QStringLiteral("Short Item Balance"));
}

// ---- totals

void TradeDocument::RecalcTotals() {
    if (inTotals_ || !built_) return;
    inTotals_ = true;
    // A lone minus sign is a negative carriage being typed, not a wrong figure.
    for (QLineEdit* box : {AddTax, Discount, Carriage})
        if (!boxAmount(box->text()) &&
            !(config_.keepsLoneMinus && box == Carriage && box->text() == QStringLiteral("-")))
            box->setText(QStringLiteral("0.00"));
    AmountBoxes boxes;
    boxes.additionalTax = amountOf(AddTax);
    boxes.discount = amountOf(Discount);
    boxes.carriage = amountOf(Carriage);
    TradeHeader partyOnly;
    partyOnly.partyCode = typedCode(PartyCodeTxt->text());
    boxes.receivedIsNetTotal = receivedFollowsNetTotal(config_, partyOnly);
    if (!boxes.receivedIsNetTotal && !boxAmount(Received->text())) Received->setText(QStringLiteral("0.00"));
    boxes.received = amountOf(Received);
    try {
        totals_ = documents::RecalcTotals(lines(), boxes);
    } catch (const db::DbError&) {
        totals_ = TradeTotals();
    }
    GrTot->setText(boxText(totals_.gross));
    Disc->setText(boxText(totals_.lineDiscount));
    TExc->setText(boxText(config_.exclusiveTotalIsGross ? totals_.gross : totals_.valueExclTax));
    GST->setText(boxText(totals_.salesTax));
    SED->setText(boxText(totals_.exciseDuty));
    TInc->setText(boxText(totals_.valueInclTax));
    GTotal->setText(boxText(totals_.grandTotal));
    NetTotal->setText(boxText(totals_.netTotal));
    const db::Decimal shownNet =
        boxAmount((config_.wordsOfValueExclTax ? TExc : NetTotal)->text()).value_or(db::Decimal());
    AmtWords->setText(wordsWithCurrency(session::loginState().CurrencyName,
                                        shownNet < db::Decimal() ? db::Decimal() : shownNet));
    if (boxes.receivedIsNetTotal && Received->text() != NetTotal->text()) Received->setText(NetTotal->text());
    totals_.received = amountOf(Received);
    totals_.balance = totals_.netTotal - totals_.received;
    Balance->setText(boxText(totals_.balance));
    inTotals_ = false;
}

bool TradeDocument::amountKeyAccepted(QLineEdit* box, QChar ch) const {
    if (ch == QChar(0x08)) return true;
    const QString t = box->text();
    // Read from the start as a plain number.
    int end = 0;
    while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.') || (end == 0 && t[end] == QLatin1Char('-'))))
        ++end;
    bool ok = false;
    const db::Decimal now = db::Decimal::fromString(t.left(end), &ok);
    if (ok && now >= kKeyFilterLimit) return false;
    if (ch.isDigit()) return true;
    if (ch == QLatin1Char('.')) return !t.contains(QLatin1Char('.')) || box->selectedText().contains(QLatin1Char('.'));
    if (ch == QLatin1Char('-')) return box == Carriage;
    return false;
}

void TradeDocument::amountBoxLeft(QLineEdit* box) {
    const std::optional<db::Decimal> v = boxAmount(box->text());
    if (box == Carriage) {
        if (v) {
            box->setText(db::formatNumber(*v, QStringLiteral("#0.00; (#0.00)")));
        } else {
            box->setText(QStringLiteral("0.00"));
            platform::inform(this, QStringLiteral("Carriage must be a numeric figure."),
                             QStringLiteral("Numeric Carriage"));
        }
        return;
    }
    box->setText(boxText(v.value_or(db::Decimal())));
}

bool TradeDocument::eventFilter(QObject* watched, QEvent* event) {
    if (!built_) return DocumentForm::eventFilter(watched, event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool amount = box && (box == Carriage || box == Received || box == AddTax || box == Discount);
    if (amount && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool ctrl = k->modifiers() & Qt::ControlModifier;
        const bool navigation = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Return ||
                                k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape || k->key() == Qt::Key_Left ||
                                k->key() == Qt::Key_Right || k->key() == Qt::Key_Home || k->key() == Qt::Key_End;
        if (!ctrl && !navigation) {
            const QChar ch = k->key() == Qt::Key_Backspace ? QChar(0x08) : (k->text().isEmpty() ? QChar() : k->text()[0]);
            if (ch.isNull() || !amountKeyAccepted(box, ch)) return true;
        }
    }
    if (amount && event->type() == QEvent::FocusOut) amountBoxLeft(box);
    if (watched == D1 && event->type() == QEvent::FocusOut) orderDateLookup();
    // The window's own boxes select their text as they take the focus; a grid cell's editor
    // keeps the key it was opened with.
    if (box && event->type() == QEvent::FocusIn && isAncestorOf(box) && !isCellEditor(box)) {
        if (box == Carriage)
            if (const std::optional<db::Decimal> v = boxAmount(box->text()))
                box->setText(db::formatNumber(*v, QStringLiteral("#0.00")));
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    if (watched == ItemCodes->list()) {
        if (event->type() == QEvent::Show && config_.stockPanel) {
            // The list may open on the code it already held, which changes nothing.
            ShowItemStock();
            const QRect r = ItemCodes->list()->geometry();
            StockBox->move(r.right() + 1, r.top());
            StockBox->show();
            StockBox->raise();
        } else if (event->type() == QEvent::Hide) {
            StockBox->hide();
        }
    }
    return DocumentForm::eventFilter(watched, event);
}

void TradeDocument::orderDateLookup() {
    if (D1->text().isEmpty() || config_.orderLookupType == 0) return;
    const session::LoginState& s = session::loginState();
    try {
        // The typed reference matches literally, letter case aside as in every other match.
        const QString sql =
            QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = ? AND FYID = ? AND CompanyID = ? "
                           "AND Posted = 1 AND Cancel = 0 AND %1 ORDER BY ")
                .arg(db::matchesText(QStringLiteral("D1")));
        const QVariant date =
            config_.orderLookupPartyFirst
                ? db::scalar(database(),
                             sql + QStringLiteral("CASE WHEN PartyCode2 = ? THEN 0 ELSE 1 END, TranDate, DocNo LIMIT 1"),
                             {config_.orderLookupType, s.FYID, s.CompanyID, D1->text(),
                              QVariant(typedCode(PartyCodeTxt->text()).value_or(-1))})
                : db::scalar(database(), sql + QStringLiteral("TranNo LIMIT 1"),
                             {config_.orderLookupType, s.FYID, s.CompanyID, D1->text()});
        if (date.isValid() && !date.isNull())
            D1Dt->setText(QDate::fromString(date.toString().left(10), Qt::ISODate).toString(QStringLiteral("dd-MM-yyyy")));
    } catch (const db::DbError&) {
    }
}

// ---- buttons

void TradeDocument::onItemEditor() {
    if (!session::RightsCheck(config_.itemEditorRight, this)) return;
    platform::WindowRegistry::instance().open(QStringLiteral("ModifyInventory"), platform::WindowMode::Modal, this);
}

void TradeDocument::onSettings() {
    platform::WindowRegistry::instance().open(config_.settingsWindow, platform::WindowMode::Modal, this);
}

// ---- checks and the write

bool TradeDocument::deleteAllowed() {
    if (!DocumentForm::deleteAllowed()) return false;
    // Deleting a settled document would leave its receipts, payments or returns
    // settling nothing: they go first.
    std::optional<QString> why;
    try {
        why = deleteRefusal();
    } catch (const db::DbError& e) {
        why = e.message();
    }
    if (!why) return true;
    platform::inform(this, *why, QStringLiteral("Cannot Delete"));
    return false;
}

std::optional<QString> TradeDocument::deleteRefusal() {
    if (config_.openItem || !storedKey_) return std::nullopt;
    const session::LoginState& s = session::loginState();
    return settledDeleteRefusal(database(), SettledDocument{config_.openItemTable, *storedKey_, tranNoOnScreen(),
                                                            s.FYID, s.CompanyID, config_.documentWord});
}

TradeValue TradeDocument::currentValue() {
    TradeValue v;
    TradeHeader& h = v.header;
    h.tranNo = RecordMode == 0 ? tranNoOnScreen() : 0;
    h.serialText = DocNo->text();
    h.date = TrDate->date();
    h.description = descriptionText();
    h.posted = PostOpt->isChecked();
    h.cancelled = CancelOption->isChecked();
    h.jobId = listHoldsText(JobList) ? std::optional<qint64>(listId(JobList)) : std::nullopt;
    h.empId = listHoldsText(EmpList) ? std::optional<qint64>(listId(EmpList)) : std::nullopt;
    h.typeText = InvTypeList ? InvTypeList->currentText() : QString();
    h.noteType = NoteType ? NoteType->currentIndex() : -1;
    h.d1 = D1->text();
    h.d1Date = D1Dt->text();
    h.d2 = D2->text();
    h.d2Date = D2Dt->text();
    h.terms = Terms->text();
    h.partyCode = typedCode(PartyCodeTxt->text());
    h.partyName = PartyNameTxt->text();
    h.partyAddress = PartyAddress->text();
    h.partyTel = PartyTel->text();
    h.partyGST = PartyGST->text();
    h.partyNTN = PartyNTN->text();
    if (PartyContact) h.contact = PartyContact->text();
    if (Conditions) h.conditions = Conditions->toPlainText();
    for (int i = 0; i < TextBoxes.size(); ++i) h.texts.insert(config_.texts[i].column, TextBoxes[i]->text());
    h.secondCode = typedCode(IncomeCode->text());
    h.secondName = IncomeAcc->text();
    // The location the box's text names (decision 48: the value shown is the value saved).
    const QString location = LocationList->currentText();
    const int listed = location.isEmpty() ? -1 : LocationList->findText(location, Qt::MatchFixedString);
    if (listed >= 0) h.location = LocationList->itemData(listed).toInt();
    if (!config_.locationBox) h.location = session::loginState().SLocation;
    if (!config_.jobBox) h.jobId = 0;
    h.additionalTax = amountOf(AddTax);
    h.discount = amountOf(Discount);
    h.carriage = amountOf(Carriage);
    h.received = amountOf(Received);
    v.lines = &lines();
    // The totals as worked out, with the received amount and the balance
    // the boxes hold now.
    v.totals = totals_;
    v.totals.received = h.received;
    v.totals.balance = amountOf(Balance);
    v.stored.key = storedKey_;
    v.stored.balance = storedBalance_;
    v.stored.counts = storedCounts_;
    v.stored.movesStock = storedMovesStock_;
    v.stored.party = storedParty_;
    return v;
}

void TradeDocument::showReferences(const TradeHeader& h) {
    for (auto [box, text] : {std::pair{D1, h.d1}, std::pair{D1Dt, h.d1Date}, std::pair{D2, h.d2},
                             std::pair{D2Dt, h.d2Date}})
        if (box->text() != text) box->setText(text);
    if (Conditions && Conditions->toPlainText() != h.conditions) Conditions->setPlainText(h.conditions);
}

void TradeDocument::onTermsDefault() {
    const session::LoginState& s = session::loginState();
    try {
        setDefaultTerms(database(), s.CompanyID, config_.defaultTermsColumn,
                        Conditions ? Conditions->toPlainText() : QString());
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), config_.window.caption);
    }
}

std::optional<Refusal> TradeDocument::ownChecks() {
    const session::LoginState& s = session::loginState();
    TradeValue v = currentValue();
    const std::optional<Refusal> r = tradeChecks(database(), config_, v, s.FYID, s.CompanyID);
    showReferences(v.header);
    returnedType_ = v.returnedType;
    return r;
}

bool TradeDocument::confirmSave() {
    if (!creditLimitPassed(config_, currentValue(), PartyCreditLimit, PartyBalanceValue)) return true;
    return platform::askYesNo(
        this, QStringLiteral("This will increase the balance of party from assigned credit limit. Do you want to continue?"),
        QStringLiteral("Credit Limit Increase"), platform::Icon::None);
}

void TradeDocument::completeWrite(DocumentWrite& w) {
    RecalcTotals();
    TradeValue v = currentValue();
    v.returnedType = returnedType_;
    HeaderCancel = v.header.cancelled ? 1 : 0;
    HeaderJobID = v.header.jobId.value_or(0);
    HeaderEmpID = v.header.empId.value_or(0);
    completeTradeWrite(config_, v, w);
    // Settled elsewhere since the checks: asked again inside the save.
    if (v.stored.key && !config_.openItem && config_.posts) {
        const session::LoginState& s = session::loginState();
        const SettledDocument doc = settledDocument(config_, v, s.FYID, s.CompanyID);
        const SettledDocumentSave change = settledSave(v);
        auto before = w.afterLines;
        w.afterLines = [before, doc, change](const QSqlDatabase& conn, qint64 tranNo) {
            if (const std::optional<QString> why = settledSaveRefusal(conn, doc, change)) throw db::DbError(*why);
            if (before) before(conn, tranNo);
        };
    }
}

void TradeDocument::afterSave(quint8 action) {
    VoucherTranNo = savedTranNo();
    // What the save moved shows at once in the stock panel.
    if (config_.stockPanel) ShowItemStock();
    if (action == 1) {
        try {
            DocumentPrint();
        } catch (const db::DbError& e) {
            platform::inform(this, QStringLiteral("The document was saved but could not be printed. ") + e.message(),
                             QStringLiteral("Cannot Print"));
        }
        NewDocument();
        return;
    }
    for (int i = 0; i < config_.conversions.size(); ++i) {
        if (config_.conversions[i].action != action) continue;
        setExtrasEnabled(false);
        pendingConversion_[i] = savedTranNo();
        convertTimers[i]->start();
        return;
    }
    if (action == 2) setExtrasEnabled(false);
    DocumentForm::afterSave(action);
}

void TradeDocument::DocumentPrint() {}

// ---- conversions

void TradeDocument::convertPressed(int index) {
    const TradeConversion& c = config_.conversions[index];
    const session::LoginState& s = session::loginState();
    if (!session::RightsCheck(c.right, this)) return;
    commitLineEdits();
    if (CancelOption->isChecked()) {
        platform::inform(this, config_.cancelledConversionText, QStringLiteral("Cannot Save"));
        return;
    }
    const bool typePosts = config_.window.postRight != 0;
    if (typePosts && !PostOpt->isChecked()) {
        platform::inform(this, config_.unpostedConversionText, QStringLiteral("Cannot Save"));
        return;
    }
    if (RecordMode == 0 && c.refused) {
        try {
            if (const std::optional<QString> why = c.refused(database(), tranNoOnScreen())) {
                platform::inform(this, *why, QStringLiteral("Cannot Convert"));
                return;
            }
        } catch (const db::DbError& e) {
            platform::inform(this, e.message(), QStringLiteral("Cannot Convert"));
            return;
        }
    }
    if (typePosts && !mayPostHere() && s.AutoPost == 0) {
        if (!platform::askYesNo(this,
                                QStringLiteral("This transaction has already been posted. Any changes made would be "
                                               "cancelled before converting. Do you want to continue?"),
                                QStringLiteral("Convert Confirmation"), platform::Icon::None))
            return;
        if (RecordMode == 0) {
            session::loginState().LedgerRef = tranNoOnScreen();
            EditingRecord();
        }
    }
    SaveAction = c.action;
    ValidateAndSave();
}

void TradeDocument::convertTick(int index) {
    const qint64 source = pendingConversion_.value(index);
    if (source == 0) return;
    pendingConversion_[index] = 0;
    convertTimers[index]->stop();
    const TradeConversion& c = config_.conversions[index];
    // The target's window, when open with work not saved, would drop it for
    // the new document: the user says first.
    if (auto* open = qobject_cast<DocumentForm*>(platform::WindowRegistry::instance().find(c.targetWindow));
        open && open->hasUnsavedChanges()) {
        const bool yes = platform::askYesNo(
            this,
            QStringLiteral("The %1 window holds changes that have not been saved. The converted document would take "
                           "their place there. Do you want to convert now?")
                .arg(open->windowTitle()),
            QStringLiteral("Convert Confirmation"), platform::Icon::None);
        if (!yes) {
            // Nothing converted; "Last" reopens the saved document for a later conversion.
            NewDocument();
            return;
        }
    }
    qint64 target = 0;
    try {
        target = c.convert(database(), source);
    } catch (const db::DbError& e) {
        platform::inform(this, QStringLiteral("The document was not converted. ") + e.message(),
                         QStringLiteral("Cannot Convert"));
    }
    NewDocument();
    if (target != 0) openStoredDocument(c.targetWindow, target);
}

}  // namespace documents
