#include "documents/trade/TradeDocument.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Format.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/lists/AccountPickList.h"
#include "documents/lists/AccountSource.h"
#include "documents/lists/ItemPickList.h"
#include "documents/trade/TradeDocumentParts.h"
#include "platform/DateBox.h"
#include "platform/MessageBox.h"
#include "platform/WindowRegistry.h"
#include "session/DocumentTypes.h"
#include "session/LoginState.h"
#include "session/RightsCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

using tradeparts::database;

namespace {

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

void TradeDocument::setExtrasEnabled(bool on) {
    for (QPushButton* b : convertButtons) b->setEnabled(on);
    for (QPushButton* b : {VoucherBttn, CI, SetBttn})
        if (b) b->setEnabled(on);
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

void TradeDocument::onTermsDefault() {
    const session::LoginState& s = session::loginState();
    try {
        setDefaultTerms(database(), s.CompanyID, config_.defaultTermsColumn,
                        Conditions ? Conditions->toPlainText() : QString());
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), config_.window.caption);
    }
}

}  // namespace documents
