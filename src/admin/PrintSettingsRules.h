#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>

#include "db/RowWriter.h"
#include "session/LoginState.h"

// Each company's printed layout of five document kinds and whether it prints
// on the company's own letterhead from a top margin (in twips).
namespace admin {

enum class PrintDocument {
    SaleInvoice,
    SalesTaxInvoice,
    Quotation,
    PurchaseOrder,
    DeliveryChallan
};

struct PrintOption {
    int index = 0;  // the InvType option number
    QString caption;
    int code = 0;            // without letterhead
    int letterheadCode = 0;  // on own letterhead
};

struct PrintKind {
    PrintDocument document;
    QString windowName;
    QString caption;
    QString heading;
    QString codeColumn;
    QString marginColumn;
    quint8 session::LoginState::*codeMember;
    qint16 session::LoginState::*marginMember;
    QVector<PrintOption> options;  // empty: purchase orders and challans print code 1 or 2
};

constexpr int kLowestTopMargin = 300;
constexpr int kHighestTopMargin = 4000;

const PrintKind& printKind(PrintDocument document);
const QVector<PrintKind>& printKinds();

// The option a stored code chooses (its InvType number), 0 for none.
int optionForStoredCode(const PrintKind& kind, const QVariant& stored);
// Whether a stored code means the company's own letterhead.
bool letterheadForStoredCode(const PrintKind& kind, const QVariant& stored);

enum class MarginCheck { Ok, NotNumeric, OutOfRange };
// Checks the margin box's text; on Ok, *margin holds the whole number.
MarginCheck checkMargin(const QString& text, int* margin);
QString marginMessage(MarginCheck check);

// The code a save stores: the chosen option's code with or without the
// letterhead; with options but none chosen, the stored code unchanged.
QVariant codeToStore(const PrintKind& kind, int option, bool letterhead, const QVariant& stored);

// Writes the code and the margin columns of the company's row in one update,
// while they hold what the window read; gives them as stored after it
// (db::StaleRow, nothing written, when either was changed elsewhere since).
db::RowRead savePrintSetting(const QSqlDatabase& db, const PrintKind& kind, int companyId, const db::RowRead& read,
                             const QVariant& code, int margin);

}  // namespace admin
