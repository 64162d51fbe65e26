#pragma once
#include "documents/form/DocumentNumbering.h"
#include "platform/AmountInput.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace documents {

// A save refused: the message, its title, and the control (by object name)
// that takes the focus, if any.
struct Refusal {
    Refusal(QString t, QString ti = QStringLiteral("Cannot Save"), QString f = QString())
        : text(std::move(t)), title(std::move(ti)), focus(std::move(f)) {}
    QString text;
    QString title;
    QString focus;
};

namespace text {
inline const QString kDuplicateSerial =
    QStringLiteral("This Serial No. already exists. Saving this would create duplicate values.");
inline const QString kDateBeforeYear =
    QStringLiteral("Transaction date cannot be before starting date of financial year.");
inline const QString kDateAfterYear =
    QStringLiteral("Transaction date cannot be after ending date of financial year.");
inline const QString kSerialNotNumeric = QStringLiteral("Serial number must be a numeric figure.");
// A customer box holding the code of an account of another class.
inline const QString kNotACustomer =
    QStringLiteral("The account in the customer box is not a customer. Select a customer from the list.");
}  // namespace text

// What the common checks look at.
struct CommonCheckInput {
    DocumentScope scope;
    int fyid = 0;
    int companyId = 0;
    QDate fyStart;
    QDate fyEnd;
    bool adding = true;         // a new document, not a stored one
    qint64 storedSerial = 0;    // the stored DocNo of the document being edited
    QString serialText;         // the serial box
    bool serialAsText = false;  // the box against the stored serial as text ("07" is not 7)
    QDate date;                 // the date picker
    bool dateWithinYear = true;  // false: the date is not checked against the year
    // The duplicate message where a window words it otherwise.
    QString duplicateText = text::kDuplicateSerial;
};

// The checks every document passes before it is written, in their fixed
// order: a duplicate serial (then the focus goes to the serial box "DocNo"),
// a date before or after the year, a serial that is not numeric.
std::optional<Refusal> commonChecks(const QSqlDatabase& db, const CommonCheckInput& in);

// The money boxes of a document, in their order: the first whose amount a
// save refuses (below zero where it takes no minus, more than two decimals),
// named in the message, with the focus on it.
std::optional<Refusal> moneyBoxChecks(const QVector<platform::MoneyBox>& boxes);

}  // namespace documents
