#pragma once
#include "db/RowVersion.h"
#include "documents/form/LineBatch.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

class QWidget;

// A document on screen that another window or program saved or deleted since
// its window read it is not written over: what every document window says
// then, and how a window that writes only a part of a shared document tells
// that its part is still as it read it.
namespace documents {

// What the window was about to do with the document.
enum class StaleAction { Save, Delete, Convert };

// The window's words: what happened and what to do. `noun` names the
// window's document ("sales tax invoice").
QString staleDocumentText(db::StaleRow::Why why, const QString& noun, StaleAction action);

// Says it over the window, under its title, as a warning.
void refuseStaleDocument(QWidget* window, const db::StaleRow& stale, const QString& noun, StaleAction action);

// The part of a shared document a window writes, as the window read it. The
// year's opening document holds the accounts opening balances (its ledger
// lines and pending invoices) and the opening stock of every location, each
// written by a window of its own that never writes the header. Such a window
// compares the rows of its own part, not the header's count of saves, so
// that a save of another part refuses nothing and a change of its own part
// refuses its save.
class DocumentPart {
public:
    DocumentPart() = default;
    // The document and the stored rows the batch read.
    DocumentPart(qint64 tranNo, const LineBatch& lines);
    // The document's rows of another table, read now.
    void addRows(const QSqlDatabase& db, const QString& table, const QString& order);

    // Inside the caller's write guard, before anything is written: throws
    // db::StaleRow, Gone when the document is no longer stored (the year's
    // transactions cleared), Changed when a row of the part was changed,
    // added or deleted since it was read.
    void claim(const QSqlDatabase& db) const;

private:
    qint64 tranNo_ = 0;
    QVector<StoredRows> rows_;
};

}  // namespace documents
