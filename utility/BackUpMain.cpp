// The back-up program, started beside the main program: it copies the open
// database to a file the user chooses and says where it went.
#include "admin/BackUp.h"
#include "app/Startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The same names as the main program, so both read one installation's settings.
    QApplication::setApplicationName(QStringLiteral("Korvane Dellory"));
    QApplication::setOrganizationName(QStringLiteral("Thornquill"));
    // Ended by the system, it ends its dialogs as a press of Cancel does; a copy under way finishes first.
    app::endOnSystemSignals();
    // The file dialog opens in the user's documents (or home) folder, never beside the program.
    const auto choose = [](const QString& suggested) { return admin::chooseBackUpTarget(nullptr, suggested); };
    return admin::backUpInstallation(nullptr, choose).isEmpty() ? 1 : 0;
}
