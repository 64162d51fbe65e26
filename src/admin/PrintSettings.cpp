/*
 * Lets the user edit one document kind's layout code and top margin and stores both in the
 * company's row. The constructor builds the widgets from the PrintKind table entry, reads the two
 * columns into read_ and storedCode_, and turns the code back into a radio button and a letterhead
 * tick. onSave() goes the other way: it checks the margin, derives a code from the choices and
 * writes both columns against read_. The session's login state is updated after the database has
 * accepted the write, so the two do not drift apart when a save is refused.
 */
#include "admin/PrintSettings.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "admin/SettingsRules.h"
#include "db/RowVersion.h"
#include "platform/MessageBox.h"

namespace admin {

namespace {

constexpr int kMarginLength = 4;

// The margin box takes digits up to four characters, and Backspace; a longer
// stored value can only be shortened. Keys that type nothing pass.
class MarginKeys : public QObject {
public:
    using QObject::QObject;
    // Returning true swallows the key before the box sees it; false lets it through. The watched
    // object is cast without a check, so install this filter on a QLineEdit and nothing else.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* edit = static_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Backspace) return false;
        // Paste types no printable character, so it would get past the digit test below and bring
        // in any text.
        if (key->matches(QKeySequence::Paste)) return true;
        const QString typed = key->text();
        if (typed.isEmpty() || !typed.at(0).isPrint()) return false;
        const int length = edit->text().size();
        if (length > kMarginLength) return true;
        const bool digit =
            typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9');
        // A typed character replaces the selection, so the selected part is taken off first: with
        // "1500" fully selected, 4 - 4 + 1 = 1 and the digit is accepted; with nothing selected, 4
        // + 1 = 5 and it is refused.
        const int after = length - edit->selectedText().size() + 1;
        return !(digit && after <= kMarginLength);
    }
};

}  // namespace

PrintSettings::PrintSettings(PrintDocument document, QWidget* parent)
    : QDialog(parent), kind_(printKind(document)) {
    ui::prepareDialog(this, kind_.windowName.toLatin1().constData(), kind_.caption);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, kind_.heading));
    auto* group = new QButtonGroup(this);
    for (const PrintOption& o : kind_.options) {
        // The option number is the array slot and the button group id at once. Sales tax invoices
        // fill slots 3 and 4, so a new option number must stay below the array size of 5.
        InvType[o.index] = new QRadioButton(o.caption, this);
        InvType[o.index]->setObjectName(QStringLiteral("InvType_%1").arg(o.index));
        group->addButton(InvType[o.index], o.index);
        outer->addWidget(InvType[o.index]);
    }
    HeadCheck = new QCheckBox(
        QStringLiteral("Do not show headers. I want to print on my own letterhead."), this);
    HeadCheck->setObjectName(QStringLiteral("HeadCheck"));
    MarginLbl = new QLabel(QStringLiteral("Top Margin (Value between 300 and 4000)"), this);
    MarginLbl->setObjectName(QStringLiteral("MarginLbl"));
    TM = new QLineEdit(this);
    TM->setObjectName(QStringLiteral("TM"));
    TM->installEventFilter(new MarginKeys(TM));
    // The context menu and dropped text would reach the box without a key press, and so without
    // passing MarginKeys.
    TM->setContextMenuPolicy(Qt::NoContextMenu);
    TM->setAcceptDrops(false);
    ui::selectAllOnEntry(TM);
    SaveBttn = ui::button(this, "SaveBttn", QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"));
    outer->addWidget(HeadCheck);
    auto* margin = new QHBoxLayout;
    margin->addWidget(MarginLbl);
    margin->addWidget(TM);
    outer->addLayout(margin);
    auto* buttons = ui::buttonRow(SaveBttn, CancelBttn);
    outer->addLayout(buttons);

    // Matches the unticked HeadCheck. toggled is emitted on a change, so a box that starts and
    // stays unticked would never hide these two.
    MarginLbl->setVisible(false);
    TM->setVisible(false);
    // The margin box keeps its text while hidden.
    connect(HeadCheck, &QCheckBox::toggled, this, [this](bool on) {
        MarginLbl->setVisible(on);
        TM->setVisible(on);
    });
    connect(SaveBttn, &QPushButton::clicked, this, &PrintSettings::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    // When the read fails the window still opens: storedCode_ stays invalid, which selects no
    // option and leaves the letterhead unticked.
    try {
        const QVariantList row =
            readCompanyColumns(session::loginState().Veskconn, session::loginState().CompanyID,
                               {kind_.codeColumn, kind_.marginColumn}, &read_);
        storedCode_ = row.value(0);
        TM->setText(row.value(1).isNull() ? QString() : row.value(1).toString());
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kind_.caption);
    }
    if (const int option = optionForStoredCode(kind_, storedCode_))
        InvType[option]->setChecked(true);
    // Must come after the connection above: ticking the box here is what shows the margin for a
    // stored letterhead code.
    HeadCheck->setChecked(letterheadForStoredCode(kind_, storedCode_));
}

int PrintSettings::chosenOption() const {
    for (const PrintOption& o : kind_.options)
        if (InvType[o.index]->isChecked()) return o.index;
    return 0;
}

// The margin is checked and written whether or not the letterhead is ticked. Each refusal returns
// before accept(), so the window stays open with the user's entries.
void PrintSettings::onSave() {
    int margin = 0;
    const MarginCheck check = checkMargin(TM->text(), &margin);
    if (check != MarginCheck::Ok) {
        platform::inform(this, marginMessage(check), QStringLiteral("Cannot Save"));
        return;
    }
    const bool letterhead = HeadCheck->isChecked();
    const int option = chosenOption();
    const QVariant code = codeToStore(kind_, option, letterhead, storedCode_);
    try {
        read_ = savePrintSetting(session::loginState().Veskconn, kind_, session::loginState().CompanyID, read_,
                                    code, margin);
    } catch (const db::StaleRow& e) {
        ui::refuseStale(this, e, QStringLiteral("This company"), ui::reopenToReadAgain());
        return;
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kind_.caption);
        return;
    }
    session::LoginState& s = session::loginState();
    // The cast cannot overflow, since checkMargin() lets nothing above 4000 through.
    if (letterhead) s.*kind_.marginMember = static_cast<qint16>(margin);
    // Without a chosen option the layout member keeps its value.
    if (kind_.options.isEmpty() || option != 0)
        s.*kind_.codeMember = static_cast<quint8>(code.toInt());
    accept();
}

}  // namespace admin
