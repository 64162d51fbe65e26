#include "app/Startup.h"

#include "app/Application.h"
#include "app/LoginForm.h"
#include "app/WindowCatalog.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Settings.h"
#include "platform/MessageBox.h"
#include "platform/WindowLayout.h"

#include <QApplication>
#include <QFile>

namespace app {

int runProgram(int argc, char** argv) {
    Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvane Dellory"));
    QApplication::setOrganizationName(QStringLiteral("Thornquill"));
    platform::clickOptionsOnWhatTheyDraw();
    platform::orderTabsInEveryWindow();
    platform::pressButtonsOnEnter();
    platform::tabPastReadOnlyGrids();

    registerAllWindows();

    auto* login = new LoginForm;
    login->setAttribute(Qt::WA_DeleteOnClose);
    // The login window creates a missing database; a foreign file is refused.
    if (!login->load()) {
        delete login;
        return 1;
    }
    login->show();
    return application.exec();
}

}  // namespace app
