/*
 * Ties window names to functions that create the windows, so that other code can open them by name
 * without including their classes.
 */
#include "documents/accounts/JournalWindows.h"

#include "documents/accounts/FindGJV.h"
#include "documents/accounts/GeneralJournal.h"
#include "documents/lists/FindForm.h"
#include "platform/WindowRegistry.h"

namespace documents {

void registerJournalWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("GeneralJournal"), [](QWidget* parent) { return new GeneralJournal(parent); });
    // The generic FindForm becomes the journal's list through its parameters, which are built anew
    // for each window.
    r.registerWindow(QStringLiteral("FindGJV"), [](QWidget* parent) { return new FindForm(FindGJV(), parent); });
}

}  // namespace documents
