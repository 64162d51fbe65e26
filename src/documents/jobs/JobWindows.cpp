/*
 * Registers the factories of the three job windows under their names; a window is built when its
 * factory is called, with the parent passed to it.
 */
#include "documents/jobs/JobWindows.h"

#include "documents/jobs/Events.h"
#include "documents/jobs/FindEvents.h"
#include "documents/jobs/Jobs.h"
#include "platform/WindowRegistry.h"

namespace documents {

void registerJobWindows() {
    platform::WindowRegistry& r = platform::WindowRegistry::instance();
    r.registerWindow(QStringLiteral("Jobs"), [](QWidget* p) { return new Jobs(p); });
    r.registerWindow(QStringLiteral("Events"), [](QWidget* p) { return new Events(p); });
    r.registerWindow(QStringLiteral("FindEvents"), [](QWidget* p) { return new FindEvents(p); });
}

}  // namespace documents
