/*
 * Lets the user choose a kind of voucher and a range, and opens the print of the stored vouchers
 * that match. The dialog gathers its fields into a batch, and a function that touches neither
 * widgets nor database turns that into an SQL condition with its bound values, or into a refusal.
 * The rows are then read into the recordset held by the login state, which also carries the
 * document type, and the voucher layout is shown from there. An empty result ends in a message
 * instead of a blank print.
 */
#include "documents/accounts/PrintVouchers.h"
#include "platform/DateBox.h"

#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Recordset.h"
#include "platform/MessageBox.h"
#include "platform/WindowLayout.h"
#include "session/Periods.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace documents {

namespace {

const QString kInvalidTitle = QStringLiteral("Invalid Document No.");

// Takes digits with blanks around them: " 42 " gives 42, while an empty text, "-5" and "4 2" give
// nothing. A number too large for 64 bits also gives nothing, through the ok flag.
std::optional<qint64> serialOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (const QChar c : t)
        if (!c.isDigit()) return std::nullopt;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

}  // namespace

// The placeholders and the binds are built side by side and have to stay in the same order:
// company, year, the types, then the range.
std::variant<VoucherSelection, Refusal> batchSelection(const VoucherBatch& b, int fyid, int companyId) {
    VoucherSelection s;
    QList<int> types = {b.type};
    if (b.type == 21) types << 22;
    if (b.type == 31) types << 32;
    // One placeholder for each type. Type 21 gives "TranType IN (?, ?)" with 21 and 22 bound, and
    // type 28 gives a single one.
    QStringList marks;
    for (int i = 0; i < types.size(); ++i) marks << QStringLiteral("?");
    s.condition = QStringLiteral("CompanyID = ? AND FYID = ? AND TranType IN (%1)").arg(marks.join(QStringLiteral(", ")));
    s.binds << companyId << fyid;
    for (int t : types) s.binds << t;
    if (b.selection == 1) {
        // The end is open at the day after the last date, so a voucher with a time of day on that
        // last date is still included. A range up to the 31st asks for dates before the 1st of the
        // next month.
        s.condition += QStringLiteral(" AND TranDate >= ? AND TranDate < ?");
        s.binds << b.from.toString(Qt::ISODate) << b.to.addDays(1).toString(Qt::ISODate);
    } else if (b.selection == 2) {
        const auto from = serialOf(b.serialFrom), to = serialOf(b.serialTo);
        // Both ends are needed, so a box left empty is refused like one with letters.
        if (!from || !to)
            return Refusal(QStringLiteral("The document no. must be a numeric."), kInvalidTitle,
                           QStringLiteral("SerialFrom"));
        // Equal ends are allowed and select one serial: 7 to 7 takes the vouchers numbered 7.
        if (*to < *from)
            return Refusal(QStringLiteral("The last document no. cannot be less than the first document no."),
                           kInvalidTitle, QStringLiteral("SerialFrom"));
        s.condition += QStringLiteral(" AND DocNo >= ? AND DocNo <= ?");
        s.binds << *from << *to;
    }
    // The chosen type is kept even where its twin is selected too, so a batch of 21 and 22 prints
    // with the titles and layout of 21.
    s.docType = b.type;
    s.layout = voucherLayoutOf(b.type);
    return s;
}

PrintVouchers::PrintVouchers(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintVouchers"));
    setWindowTitle(QStringLiteral("Print Vouchers"));
    setModal(true);
    auto* heading = new QLabel(QStringLiteral("PRINT VOUCHERS"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 3);
    heading->setFont(hf);

    auto* typeBox = new QGroupBox(QStringLiteral("Voucher Type"), this);
    auto* typeGrid = new QGridLayout(typeBox);
    // The id of each button is its document type, so the click handler can store the id as it
    // comes.
    auto* types = new QButtonGroup(this);
    const struct {
        int type;
        const char* caption;
        int row, column;
    } options[] = {{21, "Purchase Vouchers", 0, 0},
                   {25, "Purchase Return Vouchers", 0, 1},
                   {31, "Sale Vouchers", 1, 0},
                   {35, "Sale Return Vouchers", 1, 1},
                   {38, "Bank Receipt Vouchers", 2, 0},
                   {28, "Bank Payment Vouchers", 2, 1},
                   {39, "Cash Receipt Vouchers", 3, 0},
                   {29, "Cash Payment Vouchers", 3, 1},
                   {98, "Material Issue Vouchers", 4, 0},
                   {99, "Production Vouchers", 4, 1},
                   {45, "Add Inventory Adjustment Vouchers", 5, 0},
                   {47, "Reduce Inventory Adjustment Vouchers", 5, 1},
                   {41, "General Journal Vouchers", 6, 0}};
    QList<QAbstractButton*> inOrder;
    for (const auto& o : options) {
        auto* b = new QRadioButton(QString::fromUtf8(o.caption), typeBox);
        b->setObjectName(QStringLiteral("TypeOpt_%1").arg(o.type));
        typeGrid->addWidget(b, o.row, o.column);
        types->addButton(b, o.type);
        TypeOpt.insert(o.type, b);
        inOrder << b;
    }
    // Checking a button from code does not send idClicked, so type_ is not set by this line. It
    // relies on its initial 21 in the class, and the two have to be changed together.
    TypeOpt[21]->setChecked(true);
    // The arrows walk the types row by row, the left one of a row first.
    platform::walkOptionsInOrder(inOrder);
    connect(types, &QButtonGroup::idClicked, this, [this](int id) { type_ = id; });

    auto* selBox = new QGroupBox(QStringLiteral("Selection Criteria"), this);
    auto* selGrid = new QGridLayout(selBox);
    const char* captions[3] = {"All Records", "Date From", "Serial From"};
    for (int i = 0; i < 3; ++i) {
        Selection[i] = new QRadioButton(QString::fromUtf8(captions[i]), selBox);
        Selection[i]->setObjectName(QStringLiteral("Selection_%1").arg(i));
        selGrid->addWidget(Selection[i], i, 0);
        // The toggled signal comes from the option being left as well as from the one being
        // chosen, so the slot reads the state of the buttons and needs no argument.
        connect(Selection[i], &QRadioButton::toggled, this, &PrintVouchers::selectionChanged);
    }
    DateFrom = new platform::DateBox(selBox);
    DateFrom->setObjectName(QStringLiteral("DateFrom"));
    DateTo = new platform::DateBox(selBox);
    DateTo->setObjectName(QStringLiteral("DateTo"));
    for (QDateEdit* d : {DateFrom, DateTo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    }
    SerialFrom = new QLineEdit(selBox);
    SerialFrom->setObjectName(QStringLiteral("SerialFrom"));
    SerialTo = new QLineEdit(selBox);
    SerialTo->setObjectName(QStringLiteral("SerialTo"));
    for (QLineEdit* e : {SerialFrom, SerialTo}) e->installEventFilter(this);
    selGrid->addWidget(DateFrom, 1, 1);
    selGrid->addWidget(new QLabel(QStringLiteral("To"), selBox), 1, 2);
    selGrid->addWidget(DateTo, 1, 3);
    selGrid->addWidget(SerialFrom, 2, 1);
    selGrid->addWidget(new QLabel(QStringLiteral("To"), selBox), 2, 2);
    selGrid->addWidget(SerialTo, 2, 3);

    PreviewBttn = new QPushButton(QStringLiteral("Print "), this);
    PreviewBttn->setObjectName(QStringLiteral("PreviewBttn"));
    connect(PreviewBttn, &QPushButton::clicked, this, &PrintVouchers::print);

    auto* main = new QVBoxLayout(this);
    main->addWidget(heading, 0, Qt::AlignHCenter);
    main->addWidget(typeBox);
    main->addWidget(selBox);
    main->addWidget(PreviewBttn, 0, Qt::AlignRight);

    const session::LoginState& s = session::loginState();
    // The dates start on the default period within the financial year of the login.
    const session::Period p = session::DefaultPeriod(session::PeriodForm::Period, s.FYStart, s.FYEnd);
    DateFrom->setDate(p.from);
    DateTo->setDate(p.to);
    // This fires selectionChanged through toggled, and that slot touches the date and serial
    // boxes, so it has to come after they are created.
    Selection[0]->setChecked(true);
    selectionChanged();
}

// With "All Records" both tests are false and all four boxes are disabled.
void PrintVouchers::selectionChanged() {
    const bool dates = Selection[1]->isChecked(), serials = Selection[2]->isChecked();
    DateFrom->setEnabled(dates);
    DateTo->setEnabled(dates);
    SerialFrom->setEnabled(serials);
    SerialTo->setEnabled(serials);
}

bool PrintVouchers::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == SerialFrom || box == SerialTo)) {
        // Selecting waits for the event loop because a mouse press that brings the focus would
        // place the cursor afterwards and drop the selection. The box is the timer's context, so
        // nothing runs if it is gone by then.
        if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box, &QLineEdit::selectAll);
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString t = key->text();
            // Ctrl and Alt combinations go through, paste among them. Pasted text is not held to
            // digits here, and serialOf checks it when printing.
            const bool chord = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
            // What types a character is held to digits, up to 11 of them; every other key (Tab,
            // Enter, Esc, Backspace, the arrows) does what it does anywhere.
            if (!chord && !t.isEmpty() && t[0].isPrint()) {
                const bool digit = t.size() == 1 && t[0].isDigit();
                // With 10 characters in the box one more digit is let in. With 11 the key is
                // swallowed.
                if (!digit || box->text().size() > 10) return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrintVouchers::print() {
    session::LoginState& s = session::loginState();
    VoucherBatch b;
    b.type = type_;
    // Index 2 is the serial range and 1 the date range. Anything else counts as all records.
    b.selection = Selection[2]->isChecked() ? 2 : Selection[1]->isChecked() ? 1 : 0;
    b.from = DateFrom->date();
    b.to = DateTo->date();
    b.serialFrom = SerialFrom->text();
    b.serialTo = SerialTo->text();
    const auto chosen = batchSelection(b, s.FYID, s.CompanyID);
    if (const auto* refusal = std::get_if<Refusal>(&chosen)) {
        const QPointer<QWidget> target(SerialFrom);  // gone when the window closed while the box was open
        platform::inform(this, refusal->text, refusal->title);
        if (target) target->setFocus();
        return;
    }
    const VoucherSelection& v = std::get<VoucherSelection>(chosen);
    // Stored in the login state before the print is opened, as the document type travels there and
    // not as an argument of showVoucher. The types offered here go up to 99 and fit the quint8.
    s.DocType = quint8(v.docType);
    try {
        // The call returns nothing that is used here; the rows are looked for in s.VoucherRst
        // below.
        openVoucherRecordset(s.Veskconn, v.condition, v.binds, s.CurrencyName);
    } catch (const db::DbError& e) {
        platform::inform(this, e.message(), windowTitle());
        return;
    }
    if (!s.VoucherRst || s.VoucherRst->recordCount() == 0) {
        // The empty recordset is dropped so that it does not stay behind in the login state.
        s.VoucherRst.reset();
        platform::inform(this, QStringLiteral("There are no vouchers of this kind to print for the selection."),
                         windowTitle());
        return;
    }
    showVoucher(v.layout, this);
}

}  // namespace documents
