/*
 * Builds the controls for choosing accounts and turns their state into an AccountSelection. The
 * option buttons decide which controls are enabled, and a recognised main type fills the list of
 * its sub types. Both lists accept typing, so a choice counts when the text matches an entry,
 * whatever the list's current index is. The owner is expected to check mainTypeChosen and
 * subTypeChosen before it calls selection, which reports no error itself.
 */
#include "reports/AccountSelector.h"

#include "session/LoginState.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/lists/AccountPickList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>

namespace reports {

namespace {

// Goes by the text, since typing in an editable list can leave the current index on another entry.
// Returns the first match, or -1 for an empty or unknown text.
int matchingEntry(const QComboBox* list) {
    const QString text = list->currentText();
    if (text.isEmpty()) return -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->itemText(i).compare(text, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QComboBox* typingList(QWidget* window, const QString& name) {
    auto* c = new QComboBox(window);
    c->setObjectName(name);
    c->setEditable(true);
    // Without this, pressing Enter would add the typed text as an entry with no id behind it, and
    // matchingEntry would then accept it.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setEnabled(false);
    return c;
}

}  // namespace

AccountSelector::AccountSelector(QWidget* window, const QString (&optionNames)[3],
                                 const QString& mainListName)
    : QObject(window) {
    AllOpt = new QRadioButton(QStringLiteral("All Accounts"), window);
    SelectOpt = new QRadioButton(QStringLiteral("Main Account Type"), window);
    RangeOpt = new QRadioButton(QStringLiteral("Range"), window);
    QRadioButton* options[3] = {AllOpt, SelectOpt, RangeOpt};
    for (int i = 0; i < 3; ++i) options[i]->setObjectName(optionNames[i]);
    // Agrees with the disabled lists and boxes below; applyChoice is not run at the start.
    AllOpt->setChecked(true);
    MainList = typingList(window, mainListName);
    SubTypeOpt = new QCheckBox(QStringLiteral("Sub Type"), window);
    SubTypeOpt->setObjectName(QStringLiteral("SubTypeOpt"));
    SubTypeOpt->setEnabled(false);
    SubList = typingList(window, QStringLiteral("SubList"));
    CodeFrom = new QLineEdit(window);
    CodeFrom->setObjectName(QStringLiteral("CodeFrom"));
    CodeTo = new QLineEdit(window);
    CodeTo->setObjectName(QStringLiteral("CodeTo"));
    AccFrom = new QLineEdit(window);
    AccFrom->setObjectName(QStringLiteral("AccFrom"));
    AccTo = new QLineEdit(window);
    AccTo->setObjectName(QStringLiteral("AccTo"));
    for (QLineEdit* e : {CodeFrom, CodeTo}) e->setMaxLength(8);
    for (QLineEdit* e : {AccFrom, AccTo}) e->setReadOnly(true);
    for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(false);

    // The main types with their nature, by the shown text.
    try {
        // The id is kept as item data beside the shown text; selection and the sub type query read
        // it from there.
        QSqlQuery q = db::exec(session::loginState().Veskconn,
                               QStringLiteral("SELECT l.Type || ' (' || n.AccNatureTop || ')' AS MainType, "
                                              "l.TypeID FROM AccLevel1 l JOIN FSNature n ON "
                                              "n.NatureID = l.NatureID ORDER BY MainType"));
        while (q.next()) MainList->addItem(q.value(0).toString(), q.value(1));
    } catch (const db::DbError&) {
        // An unreadable chart leaves the list empty; choosing a type is then refused.
    }
    // Adding the first entry to an empty list selects it, so the selection is taken back to start
    // with no type chosen.
    MainList->setCurrentIndex(-1);
    MainList->setEditText(QString());

    picker = new documents::AccountPickList(window, documents::PickListParams{0, 200},
                                            documents::PickListNames{QStringLiteral("AccCodeList"),
                                                                     QStringLiteral("ACodeTxt"),
                                                                     QStringLiteral("IListTimer")});
    // Ties a code box to the shared picker: the picked account's AccName goes to the name box
    // beside it. The name pointer is captured by value because the function runs long after this
    // call has ended.
    const auto attach = [this](QLineEdit* code, QLineEdit* name) {
        documents::PickBox box;
        box.box = code;
        box.fills = {{QStringLiteral("AccName"), [name](const QString& n) { name->setText(n); }}};
        box.next = name;
        picker->attachBox(box);
    };
    attach(CodeFrom, AccFrom);
    attach(CodeTo, AccTo);

    // The clicked signal does not come from setChecked, so code that switches an option that way
    // leaves the enabled states as they were.
    for (QRadioButton* o : options) connect(o, &QRadioButton::clicked, this, &AccountSelector::applyChoice);
    connect(SubTypeOpt, &QCheckBox::toggled, this, [this](bool on) { SubList->setEnabled(on); });
    // Connected after the main list is filled and cleared, so building the controls does not query
    // sub types.
    connect(MainList, &QComboBox::editTextChanged, this, &AccountSelector::mainTypeChanged);
}

// Leaving the main type option empties both lists' texts and unticks the sub type. Leaving the
// range just disables its boxes; their codes stay and are there again when the range is chosen.
void AccountSelector::applyChoice() {
    const bool main = SelectOpt->isChecked();
    const bool range = RangeOpt->isChecked();
    MainList->setEnabled(main);
    if (!main) MainList->setEditText(QString());
    SubTypeOpt->setEnabled(main);
    if (!main) SubTypeOpt->setChecked(false);
    SubList->setEnabled(main && SubTypeOpt->isChecked());
    if (!main) SubList->setEditText(QString());
    for (QLineEdit* e : {CodeFrom, CodeTo, AccFrom, AccTo}) e->setEnabled(range);
}

// Runs at each change of the text, so sub types are read once the typed text equals an entry.
// Other texts leave the old entries in place but still clear the chosen sub type.
void AccountSelector::mainTypeChanged() {
    const int entry = matchingEntry(MainList);
    if (entry >= 0) {
        // Cleared before the query, so a failed read leaves no sub types of the former main type.
        SubList->clear();
        try {
            QSqlQuery q = db::exec(session::loginState().Veskconn,
                                   QStringLiteral("SELECT L2AccName, Level2ID FROM AccLevel2 WHERE "
                                                  "TypeID = ? ORDER BY L2AccName"),
                                   {MainList->itemData(entry)});
            while (q.next()) SubList->addItem(q.value(0).toString(), q.value(1));
        } catch (const db::DbError&) {
        }
    }
    SubList->setCurrentIndex(-1);
    SubList->setEditText(QString());
}

// Falls back to all accounts when neither of the other options is checked.
AccountScope AccountSelector::scope() const {
    if (RangeOpt->isChecked()) return AccountScope::Range;
    if (SelectOpt->isChecked()) return SubTypeOpt->isChecked() ? AccountScope::SubType : AccountScope::MainType;
    return AccountScope::All;
}

bool AccountSelector::mainTypeChosen() const { return matchingEntry(MainList) >= 0; }
bool AccountSelector::subTypeChosen() const { return matchingEntry(SubList) >= 0; }

// Fills in whatever the controls hold, whichever scope is set, so the reader must go by scope to
// know which values apply. An id without a matching entry keeps its default.
AccountSelection AccountSelector::selection() const {
    AccountSelection s;
    s.scope = scope();
    const int main = matchingEntry(MainList);
    if (main >= 0) s.typeId = MainList->itemData(main).toLongLong();
    const int sub = matchingEntry(SubList);
    if (sub >= 0) s.level2Id = SubList->itemData(sub).toLongLong();
    // An empty or non-numeric code becomes 0, and the two codes are not put in order.
    s.codeFrom = CodeFrom->text().trimmed().toLongLong();
    s.codeTo = CodeTo->text().trimmed().toLongLong();
    return s;
}

}  // namespace reports
