#pragma once
#include "db/Recordset.h"
#include "platform/ReportLayout.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <utility>

class QWidget;

namespace session {
struct LoginState;
}

// The printed credit or debit note of a sale or purchase return, read from the
// note as it was saved. What differs between the two is held here as data.
namespace documents {

// What the credit note and the debit note print differently.
struct ReturnNotePrint {
    int docType = 35;
    QString title;                // preview caption
    QString heading;              // "CREDIT NOTE"
    QString partyCaption;         // "From: M/s"
    QString quantityField;        // StockIn or StockOut
    // The block on the right: caption and stored column; a column ending in
    // "Date" prints as dd-MM-yyyy when it reads as a date.
    QVector<std::pair<QString, QString>> references;
};

db::Recordset returnNoteLines(const QSqlDatabase& db, qint64 tranNo, const QString& quantityField);

platform::ReportLayout returnNoteLayout(const ReturnNotePrint& print, const db::Recordset& header,
                                        const session::LoginState& login, const QString& logoPath);

// DocType, the lines into VoucherRst, the modal preview; the slot is emptied
// when the preview ends. False when the note is not stored.
bool printReturnNote(const ReturnNotePrint& print, const QSqlDatabase& db, qint64 tranNo, QWidget* parent);
// The saved note printed from its window; a failure is told as "The <noteWord> could not be printed."
void printSavedReturnNote(const ReturnNotePrint& print, const QString& noteWord, qint64 tranNo, QWidget* parent);

}  // namespace documents
