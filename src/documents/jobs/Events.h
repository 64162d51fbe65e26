#pragma once
#include "documents/form/DocumentForm.h"

class QComboBox;
class QLineEdit;

namespace masters {
class MemoBox;
}

namespace documents {

class AccountPickList;

namespace followups {
constexpr int kType = 100;
constexpr int kBrowseRight = 74;
constexpr int kOpenRight = 81;  // what the find list asks before it opens one
}  // namespace followups

// The customer follow-ups: contacts with customers recorded as documents of
// their own type, with the customer, an event type, the account manager, a
// job and a free text. A follow-up has no lines and counts in no ledger; the
// window lists, numbers and browses the follow-ups of every year and company,
// and an edit leaves a follow-up in the company and year it was saved under.
class Events : public DocumentForm {
    Q_OBJECT
public:
    explicit Events(QWidget* parent = nullptr);
    ~Events() override;

    QLineEdit* PartyCodeTxt;
    QLineEdit* PartyNameTxt;
    masters::MemoBox* PartyAddress;
    QLineEdit* PartyTel;
    QComboBox* EventList;
    AccountPickList* picker;

    // Reads the event types in use again (each time the box gets the focus).
    void refreshEventTypes();

protected:
    void bindLines(LineBatch*) override {}
    void clearOwnFields() override;
    void fillOwnFields(const db::Recordset& header) override;
    std::optional<Refusal> ownChecks() override;
    void completeWrite(DocumentWrite& write) override;

private:
    void chooseManager(const QString& empId);

    bool filling_ = false;
};

}  // namespace documents
