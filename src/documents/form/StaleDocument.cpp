/*
 * Words and shows the refusal of a document that changed after it was opened, and checks for such
 * a change in a window that owns only part of a document. A DocumentPart collects queries with
 * their digests while the window loads, and claim() runs them again before the save.
 */
#include "documents/form/StaleDocument.h"

#include "db/Connection.h"
#include "db/Recordset.h"
#include "platform/MessageBox.h"

#include <QWidget>

namespace documents {

// For a changed "sales tax invoice" on Save it ends "so it was not saved. Open it again to see
// what is stored, then make your change."
QString staleDocumentText(db::StaleRow::Why why, const QString& noun, StaleAction action) {
    const QString done = action == StaleAction::Save     ? QStringLiteral("saved")
                         : action == StaleAction::Delete ? QStringLiteral("deleted")
                                                         : QStringLiteral("converted");
    // A delete of a document already gone is what the user wanted: no window says this one then.
    if (why == db::StaleRow::Why::Gone)
        return QStringLiteral("This document is no longer stored; it may have been deleted in another window. "
                              "Nothing was %1. Look at what is stored now, and enter the %2 anew if it is still "
                              "needed.")
            .arg(done, noun);
    const QString then = action == StaleAction::Save     ? QStringLiteral("make your change")
                         : action == StaleAction::Delete ? QStringLiteral("delete it if it is still to go")
                                                         : QStringLiteral("convert it");
    return QStringLiteral("This %1 was changed in another window or at another workstation after it was opened here, "
                          "so it was not %2. Open it again to see what is stored, then %3.")
        .arg(noun, done, then);
}

// Only why() is taken from the exception. The text is built anew with the window's noun and
// action, so the general wording claim() puts in is not what the user reads here.
void refuseStaleDocument(QWidget* window, const db::StaleRow& stale, const QString& noun, StaleAction action) {
    platform::showMessage(window, {staleDocumentText(stale.why(), noun, action), window->windowTitle(),
                                   platform::Icon::Warning});
}

// The batch took this digest when it was opened, so edits pending in it do not count as changes.
DocumentPart::DocumentPart(qint64 tranNo, const LineBatch& lines) : tranNo_(tranNo), rows_{lines.storedRows()} {}

// The rows are compared from this moment on, so call it when the window loads: a change stored
// before the call passes as already read.
void DocumentPart::addRows(const QSqlDatabase& db, const QString& table, const QString& order) {
    rows_ << StoredRows::read(
        db, QStringLiteral("SELECT * FROM %1 WHERE TranNo = ? ORDER BY %2").arg(db::quoteName(table), db::quoteName(order)),
        {tranNo_});
}

void DocumentPart::claim(const QSqlDatabase& db) const {
    // A negative version is taken to mean that the header row is gone. This comes first, because a
    // deleted document would otherwise be reported as changed.
    if (db::rowVersion(db, QStringLiteral("Transactions"), QStringLiteral("TranNo"), tranNo_) < 0)
        throw db::StaleRow(db::StaleRow::Why::Gone, staleDocumentText(db::StaleRow::Why::Gone, QStringLiteral("document"),
                                                                      StaleAction::Save));
    for (const StoredRows& r : rows_)
        if (!r.stillAsRead(db))
            throw db::StaleRow(db::StaleRow::Why::Changed,
                               staleDocumentText(db::StaleRow::Why::Changed, QStringLiteral("document"),
                                                 StaleAction::Save));
}

}  // namespace documents
