/*
 * Builds the customer follow-up window on DocumentForm by adding a customer block and an event
 * type, and by clearing, filling, checking and writing those fields. The customer code drives the
 * pick list, whose chosen account fills the name, address, telephone and manager. A stored
 * follow-up carries its own copies of the customer's texts, so fillOwnFields sets the code first
 * and those texts afterwards. During that fill filling_ keeps chooseManager from touching the
 * employee box.
 */
#include "documents/jobs/Events.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "documents/lists/AccountPickList.h"
#include "documents/jobs/JobRules.h"
#include "masters/EditorSupport.h"
#include "session/LoginState.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

namespace documents {

namespace {

DocumentWindowParams eventParams() {
    DocumentWindowParams p;
    p.windowName = QStringLiteral("Events");
    p.scope = DocumentScope{followups::kType, true};
    // A follow-up has no lines, which is also why bindLines does nothing in this class.
    p.lineCapacity = 0;
    p.browseRight = followups::kBrowseRight;
    p.postRight = 0;
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifyCustomers");
    p.accountEditorCaption = QStringLiteral("Customer");
    p.caption = QStringLiteral("Customer Follow Ups");
    p.documentNoun = QStringLiteral("follow up");
    p.heading = QStringLiteral("CUSTOMER FOLLOW UPS");
    p.findWindow = QStringLiteral("FindEvents");
    p.descriptionCaption = QStringLiteral("Details / Remarks");
    p.memoDescription = true;
    p.memoHint = QStringLiteral("(Formatted text and documents can be pasted in this section)");
    p.jobCaption = QStringLiteral("Job No");
    p.employeeCaption = QStringLiteral("Acc. Manager");
    p.serialMaxDigits = 8;
    p.datesWithinYear = false;
    p.printsAndPosts = false;
    p.deleteQuestion = QStringLiteral("Are you sure, you want to delete this follow up, Serial No. %1?");
    return p;
}

}  // namespace

Events::Events(QWidget* parent) : DocumentForm(eventParams(), parent) {
    // The length agrees with serialMaxDigits in the parameters; change the two together.
    DocNo->setMaxLength(8);
    // The dates are not held to the year (datesWithinYear is false), so the box has a fixed range
    // of its own, both end days included.
    TrDate->setDateRange(QDate(2000, 1, 1), QDate(2030, 12, 31));

    EventList = new QComboBox(this);
    EventList->setObjectName(QStringLiteral("EventList"));
    // A new event type can be typed freely. NoInsert keeps it from becoming an entry at once; it
    // is offered after a follow-up using it is stored and the list is read again.
    EventList->setEditable(true);
    EventList->setInsertPolicy(QComboBox::NoInsert);
    // The event types written for other follow-ups are offered as the box is entered.
    masters::refreshOnFocus(EventList, [this] { refreshEventTypes(); });

    auto* customer = new QGroupBox(QStringLiteral("Customer"), this);
    customer->setObjectName(QStringLiteral("CustomerFrame"));
    PartyCodeTxt = new QLineEdit(customer);
    PartyCodeTxt->setObjectName(QStringLiteral("PartyCodeTxt"));
    PartyCodeTxt->setMaxLength(8);
    PartyNameTxt = new QLineEdit(customer);
    PartyNameTxt->setObjectName(QStringLiteral("PartyNameTxt"));
    // The name can't be typed, so it comes from the pick list or a stored follow-up. ownChecks
    // relies on this when it takes an empty name to mean that no customer was selected.
    PartyNameTxt->setReadOnly(true);
    PartyAddress = new masters::MemoBox(250, customer);
    PartyAddress->setObjectName(QStringLiteral("PartyAddress"));
    PartyAddress->setTabChangesFocus(true);
    PartyAddress->setMaximumHeight(60);
    PartyTel = new QLineEdit(customer);
    PartyTel->setObjectName(QStringLiteral("PartyTel"));
    PartyTel->setMaxLength(100);
    for (QWidget* w : {static_cast<QWidget*>(PartyCodeTxt), static_cast<QWidget*>(PartyNameTxt),
                       static_cast<QWidget*>(PartyAddress), static_cast<QWidget*>(PartyTel)})
        masters::selectAllOnFocus(w);
    auto* cg = new QGridLayout(customer);
    cg->addWidget(new QLabel(QStringLiteral("Code"), customer), 0, 0);
    cg->addWidget(PartyCodeTxt, 0, 1);
    cg->addWidget(new QLabel(QStringLiteral("Name"), customer), 0, 2);
    cg->addWidget(PartyNameTxt, 0, 3);
    cg->addWidget(new QLabel(QStringLiteral("Address"), customer), 1, 0);
    cg->addWidget(PartyAddress, 1, 1, 1, 3);
    cg->addWidget(new QLabel(QStringLiteral("Telephone"), customer), 2, 0);
    cg->addWidget(PartyTel, 2, 1, 1, 3);
    headerArea()->addWidget(customer, 4, 0, 1, 4);
    headerArea()->addWidget(new QLabel(QStringLiteral("Event Type"), this), 5, 0);
    headerArea()->addWidget(EventList, 5, 1, 1, 3);

    picker = new AccountPickList(this, PickListParams{120, 200},
                                 PickListNames{QStringLiteral("PartyList"), QStringLiteral("AccCodeTxt"),
                                               QStringLiteral("PListTimer")});
    // Each pair names an account column and the function that receives its text. The manager goes
    // through chooseManager, because an ID has to be turned into an entry of the employee box.
    PickBox box;
    box.box = PartyCodeTxt;
    box.fills = {{QStringLiteral("AccName"), [this](const QString& t) { PartyNameTxt->setText(t); }},
                 {QStringLiteral("Address"), [this](const QString& t) { PartyAddress->setText(t); }},
                 {QStringLiteral("Phone"), [this](const QString& t) { PartyTel->setText(t); }},
                 {QStringLiteral("EmpID"), [this](const QString& t) { chooseManager(t); }}};
    box.next = PartyNameTxt;
    picker->attachBox(box);

    resize(860, 620);
    refreshEventTypes();
    loadWindow();
}

Events::~Events() = default;

void Events::refreshEventTypes() {
    // The types are collected in full before the box is touched, so a read that fails halfway
    // can't leave a partial list in it.
    QStringList types;
    try {
        QSqlQuery q = db::exec(session::loginState().Veskconn,
                               QStringLiteral("SELECT Nature FROM Transactions WHERE TranType = ? AND Nature IS NOT NULL "
                                              "AND Nature <> '' GROUP BY Nature ORDER BY Nature"),
                               {followups::kType});
        while (q.next()) types << q.value(0).toString();
    } catch (const db::DbError&) {
        // On a database error the box keeps the entries it had, and no message is shown.
        return;
    }
    masters::fillTextPicker(EventList, types);
}

void Events::chooseManager(const QString& empId) {
    // A stored follow-up keeps the manager saved with it.
    if (filling_) return;
    bool ok = false;
    const qint64 id = empId.toLongLong(&ok);
    // An ID of 12 selects the entry whose data is 12. Empty text, text that is no number, 0 and an
    // ID without an entry all give -1, meaning no manager.
    const int index = ok && id != 0 ? EmpList->findData(id) : -1;
    EmpList->setCurrentIndex(index);
    // The edit text is cleared too, so a manager typed for the previous customer does not stay
    // behind.
    if (index < 0) EmpList->setEditText(QString());
}

void Events::clearOwnFields() {
    PartyCodeTxt->clear();
    PartyNameTxt->clear();
    PartyAddress->setText(QString());
    PartyTel->clear();
    EventList->setCurrentIndex(-1);
    EventList->setEditText(QString());
    // Hidden last, because changing the code above can set off the lookup.
    picker->hide();
}

void Events::fillOwnFields(const db::Recordset& h) {
    // While this is set, chooseManager returns at once, so an EmpID delivered during the fill
    // can't replace the saved manager. A null PartyCode below gives an empty box, not a 0.
    filling_ = true;
    // The code runs the lookup; the texts stored with the follow-up then
    // replace what the account holds today.
    PartyCodeTxt->setText(h.isNull(QStringLiteral("PartyCode")) ? QString()
                                                                 : QString::number(h.integer(QStringLiteral("PartyCode"))));
    PartyNameTxt->setText(h.text(QStringLiteral("Text1")));
    PartyAddress->setText(h.text(QStringLiteral("Text2")));
    PartyTel->setText(h.text(QStringLiteral("Text3")));
    EventList->setCurrentIndex(-1);
    // The saved type is set as text after the selection is removed, so it shows even when the list
    // has no such entry.
    EventList->setEditText(h.text(QStringLiteral("Nature")));
    filling_ = false;
    picker->hide();
}

std::optional<Refusal> Events::ownChecks() {
    // The checks stop at the first refusal. This one needs no database, so it comes before the
    // query on the code.
    if (PartyNameTxt->text().isEmpty()) return Refusal{QStringLiteral("Select a correct customer.")};
    try {
        // A filled name is not enough: the code may have been changed since, so it is checked
        // against the database as well.
        if (!customerCodeAccepted(session::loginState().Veskconn, typedCode(PartyCodeTxt->text())))
            return Refusal{text::kNotACustomer};
    } catch (const db::DbError& e) {
        // A check that could not be carried out counts as a refusal, with the database's message
        // as its reason.
        return Refusal{e.message()};
    }
    if (!listHoldsText(EmpList))
        return Refusal{QStringLiteral(
            "Select a correct employee or leave it blank if you do not want to save an employee reference.")};
    if (!listHoldsText(JobList))
        return Refusal{
            QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.")};
    return std::nullopt;
}

void Events::completeWrite(DocumentWrite& w) {
    const session::LoginState& s = session::loginState();
    HeaderValues& h = w.header;
    h.set(QStringLiteral("Nature"), EventList->currentText());
    const std::optional<qint64> code = typedCode(PartyCodeTxt->text());
    // A code box that yields no number is written as null, which fillOwnFields turns back into an
    // empty box.
    h.set(QStringLiteral("PartyCode"), code ? QVariant(*code) : QVariant());
    h.set(QStringLiteral("PartyCode2"), 0);
    // The texts are saved as they stand in the window, so later changes to the account do not
    // alter this follow-up. Text1, Text2 and Text3 must keep the same meaning here and in
    // fillOwnFields.
    h.set(QStringLiteral("Text1"), PartyNameTxt->text());
    h.set(QStringLiteral("Text2"), PartyAddress->text());
    h.set(QStringLiteral("Text3"), PartyTel->text());
    // Both locations come from the current login. They are also listed in keptOnEdit below, so
    // this value counts for new follow-ups only.
    h.set(QStringLiteral("LocationFrom"), s.SLocation);
    h.set(QStringLiteral("LocationTo"), s.SLocation);
    h.set(QStringLiteral("Posted"), 1);
    h.set(QStringLiteral("Cancel"), 0);
    h.set(QStringLiteral("InvLedger"), 1);
    // An edit leaves the follow-up with the company, year and locations it was saved under.
    w.keptOnEdit << QStringLiteral("FYID") << QStringLiteral("CompanyID") << QStringLiteral("LocationFrom")
                 << QStringLiteral("LocationTo");
    // Without lines there are no amounts that could balance.
    w.mustBalance = false;
}

}  // namespace documents
