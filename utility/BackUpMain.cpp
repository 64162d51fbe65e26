// The back-up program, started beside the main program: it copies the open
// database to a file the user chooses and says where it went.
#include "admin/BackUp.h"

#include <QApplication>
#include <QFileDialog>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The same names as the main program, so both read one installation's settings.
    QApplication::setApplicationName(QStringLiteral("Korvane Dellory"));
    QApplication::setOrganizationName(QStringLiteral("Thornquill"));
    const auto choose = [](const QString& suggested) {
        return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Back-Up Utility"), suggested,
                                            QStringLiteral("Database back-ups (*.db);;All files (*)"));
    };
    return admin::backUpInstallation(nullptr, choose).isEmpty() ? 1 : 0;
}
