#pragma once
#include "platform/ReportLayout.h"

#include <QSqlDatabase>
#include <QString>

class QWidget;

namespace session {
struct LoginState;
}

// The receipt note and payment note handed to the other party of a cash or
// bank receipt (types 39, 38) or payment (29, 28): RecPay for a customer's
// receipt or a vendor's payment, RecPayPetty for a petty one.
namespace documents {

// What the notes take from the login state.
struct NoteCaptions {
    QString bizName, bizAdd, bizTel;
    QString currencySymbol;
    QString currencyName;
    QString userName;
    int docType = 0;
};
NoteCaptions noteCaptions(const session::LoginState& state);

// The one header row of the document: DocNo, TranDate, text1, text3, ChqNo,
// ChqDt, ChqBank, text8, Desc, Received, carriage, tax2, tax1, additionaltax,
// Discount, tramount, WordsAmount, CStatus and the columns carried along.
platform::ReportData receiptNoteData(const QSqlDatabase& db, qint64 tranNo,
                                     const QString& currencyName);
// The header (without text8, tax1, tax2 and additionaltax) with its lines:
// the credited accounts of a receipt or the debited accounts of a payment,
// AccCode, AccName, Desc and Amt, in the order entered.
platform::ReportData pettyNoteData(const QSqlDatabase& db, qint64 tranNo, int docType,
                                   const QString& currencyName);

// The layouts. RecPay closes up the deduction rows that are 0 in the
// document it prints and drops the total when it equals the amount.
platform::ReportLayout RecPay(const NoteCaptions& captions, const platform::ReportData& data);
platform::ReportLayout RecPayPetty(const NoteCaptions& captions);

// The note print of a receipt or payment window: DocType is set to the
// window's type and the note of the saved document shown as a modal preview.
void printReceiptNote(QWidget* parent, qint64 tranNo, int docType, bool petty);

}  // namespace documents
