#pragma once
#include "db/Decimal.h"
#include "documents/form/DocumentChecks.h"
#include "documents/form/DocumentStore.h"
#include "documents/form/LineBatch.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

// What the stock documents (add and reduce adjustments, transfers between
// locations, material issue and production notes) compute and write, apart
// from their windows.
namespace documents::stock {

constexpr int kTransferType = 43;
constexpr int kAddType = 45;
constexpr int kReduceType = 47;
constexpr int kIssueType = 98;
constexpr int kProductionType = 99;
constexpr int kLineCapacity = 200;
constexpr int kNoteLineCapacity = 500;
// The class the notes' account list offers: purchases and costs.
constexpr int kNoteAccountClass = 500;
constexpr qint64 kPurchasesAccount = 50001002;
constexpr qint64 kAdjustedAccount = 50001005;

// The item lines of a stock document; a transfer shows only its out-lines.
LineTable stockLineTable(bool outLinesOnly);

// The two ledger lines of an adjustment: an addition debits purchases and
// credits the cost of inventory adjusted, a reduction the reverse, both by
// the document total, with the remarks as narration.
QVector<LedgerLine> adjustmentLedgerLines(int tranType, const db::Decimal& total, const QString& remarks);

// The two ledger lines of a note: the debit account debited and the credit
// account credited by the note's total, in that order, with the remarks as
// narration. The same account may stand on both sides.
struct NoteAccount {
    qint64 code = 0;
    QString name;
};
QVector<LedgerLine> noteLedgerLines(const NoteAccount& debit, const NoteAccount& credit, const db::Decimal& total,
                                    const QString& remarks);

// The two accounts of a note are of the class its account list offers; the
// refusal of the first that is not, or nothing.
std::optional<Refusal> noteAccountRefusal(const QSqlDatabase& db, qint64 debit, qint64 credit);

// What every kept line gets at a save: Serial 1, 2, 3 ... in batch order, the
// header's location and job, one pack of one piece.
std::function<void(LineBatch&, int row, qint64 tranNo)> stockLineStamp(qint64 locationId, qint64 jobId,
                                                                       const QString& quantityField);

// Rewrites a transfer's in-lines from its saved out-lines: each in-line
// mirrors its out-line at the to-location and to-job, StockIn = StockOut.
// Runs inside the save's transaction.
void writeTransferInLines(const QSqlDatabase& db, qint64 tranNo, qint64 toLocation, qint64 toJob);

// The document total: the sum of the lines' gross amounts.
db::Decimal stockTotal(const LineBatch& lines);
// The total as the total box shows it: "0.00; (0.00)".
QString stockTotalText(const db::Decimal& total);

// A line of the batch whose quantity or rate is negative, or a negative
// total, is refused: stored, it would turn stock and the ledger around.
std::optional<Refusal> negativeRefusal(const LineBatch& lines, const QString& quantityField,
                                       const db::Decimal& total);

// One header list the checks look at: its text, whether that text is one of
// its entries, whether an empty text passes, and the message of a refusal.
struct ListCheck {
    QString text;
    bool isEntry = false;
    bool emptyAllowed = true;
    QString message;
};
// The first list that fails, in the order given.
std::optional<Refusal> firstListRefusal(const QVector<ListCheck>& lists);

// The stock locations (id, name) by name, as the location boxes offer them.
struct Location {
    int id = 0;
    QString name;
};
QVector<Location> stockLocations(const QSqlDatabase& db);

namespace text {
inline const QString kLocation = QStringLiteral("Select a correct location of inventory.");
inline const QString kLocationFrom = QStringLiteral("Select a correct location of inventory to transfer from.");
inline const QString kLocationTo = QStringLiteral("Select a correct location of inventory to transfer to.");
inline const QString kJob =
    QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.");
inline const QString kJobFrom = QStringLiteral(
    "Select a correct job to transfer from or leave it blank if you do not want to save a job reference.");
inline const QString kJobTo = QStringLiteral(
    "Select a correct job to transfer to or leave it blank if you do not want to save a job reference.");
inline const QString kEmployee = QStringLiteral(
    "Select a correct employee or leave it blank if you do not want to save an employee reference.");
inline const QString kDebitAccount = QStringLiteral("Select a correct account to be debited.");
inline const QString kCreditAccount = QStringLiteral("Select a correct account to be credited.");
inline const QString kDebitNotCost = QStringLiteral(
    "The account to be debited is not a purchases or cost account. Select an account from the list.");
inline const QString kCreditNotCost = QStringLiteral(
    "The account to be credited is not a purchases or cost account. Select an account from the list.");
inline const QString kTotalTooLarge =
    QStringLiteral("The total of these lines is too large for an amount, so the document cannot be saved.");
}  // namespace text

}  // namespace documents::stock
