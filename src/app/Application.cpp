/*
 * Catches what escapes an event handler: notify() passes each delivery through guarded(), which
 * shows a message box and returns false in place of the handler's result.
 */
#include "app/Application.h"

#include "db/DbError.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"

#include <exception>

namespace app {

// Fonts are registered in the body because Qt's font database needs the application object built
// first.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    platform::registerShippedFonts();
}

namespace {

void reportEscapedError(const QString& what) {
    // Static, so that a nested call made while the box is open sees the flag.
    static bool reporting = false;
    if (reporting) return;  // an error inside the report itself is not reported again
    reporting = true;
    platform::MessageRequest box;
    box.text = QStringLiteral("The last action could not be completed: %1\n\nThe program goes on; what it had not "
                              "finished is not saved.")
                   .arg(what);
    box.title = QStringLiteral("Unexpected Error");
    box.icon = platform::Icon::Critical;
    platform::showMessage(nullptr, box);
    reporting = false;
}

}  // namespace

bool guarded(const std::function<bool()>& deliver) {
    try {
        // DbError is caught ahead of std::exception so that its own message() is shown.
        return deliver();
    } catch (const db::DbError& error) {
        reportEscapedError(error.message());
    } catch (const std::exception& error) {
        reportEscapedError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        reportEscapedError(QStringLiteral("an unknown error."));
    }
    return false;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    return guarded([&] { return QApplication::notify(receiver, event); });
}

}  // namespace app
