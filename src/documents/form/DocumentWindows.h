#pragma once
#include <QString>

namespace documents {

// Installs the opening of a stored document in its window (openStoredDocument)
// as the hook the lower layers ask through.
void registerDocumentWindows();

// Opens a stored document in its window the way every caller does: LedgerRef
// = tranNo, LOpen = -1, the window comes up (a window that loads opens the
// document itself), then its EditingRecord runs.
void openStoredDocument(const QString& windowName, qint64 tranNo);

}  // namespace documents
