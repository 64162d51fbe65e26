#include "documents/accounts/OpeningWindows.h"

#include "platform/WindowRegistry.h"
#include "reports/DailyJournal.h"

namespace documents {

void registerOpeningWindows() {
    auto& registry = platform::WindowRegistry::instance();
    registry.registerWindow(QStringLiteral("DailyJournal"),
                            [](QWidget* parent) { return new reports::DailyJournal(parent); });
}

}  // namespace documents
