/*
 * Copies the installation's database to a file the user picks and reports the outcome.
 * backUpInstallation leads: it finds the source, asks chooseTarget for a path built from
 * backUpFolder and suggestedBackUpName, then checks and copies over a connection of its own.
 * chooseBackUpTarget has the shape of such a chooser once its parent is bound, so the dialog can
 * be replaced by another way of choosing.
 */
#include "admin/BackUp.h"

#include "db/Backup.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Settings.h"
#include "platform/MessageBox.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace admin {

namespace {
const QString kTitle = QStringLiteral("Back-Up Utility");
// The name under which the connection is opened and later closed; both must use the same one.
const QString kConnection = QStringLiteral("backup-source");

void tell(QWidget* parent, const QString& text, platform::Icon icon) {
    platform::showMessage(parent, {text, kTitle, icon, int(platform::Button::Ok), platform::Button::Ok});
}
}  // namespace

QString suggestedBackUpName(const QString& databasePath, const QDate& day) {
    // Only the last suffix is dropped: "my.book.db" on 5 March 2024 gives "my.book back-up
    // 2024-03-05.db".
    return QFileInfo(databasePath).completeBaseName() + QStringLiteral(" back-up ") + day.toString(Qt::ISODate) +
           QStringLiteral(".db");
}

QString backUpFolder() {
    // A documents folder the system names but that was never made (or was removed) is no folder to
    // open in: a file dialog given one falls back on the folder the program runs in.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return QDir(documents).absolutePath();
    return QDir::homePath();
}

QString chooseBackUpTarget(QWidget* parent, const QString& suggested) {
    const QFileInfo offered(suggested);
    // Tests the folder, not the file, as the suggested file normally does not exist yet.
    const QString folder = offered.absoluteDir().exists() ? offered.absolutePath() : backUpFolder();
    QFileDialog dialog(parent, kTitle, folder, QStringLiteral("Database back-ups (*.db);;All files (*)"));
    dialog.setObjectName(QStringLiteral("BackUpFile"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectFile(offered.fileName());
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

QString backUpInstallation(QWidget* parent, const std::function<QString(const QString&)>& chooseTarget) {
    const QString source = db::installSettings().databasePath;
    // Comes before the choice of a target, so nobody picks a file for a back-up that cannot be
    // made.
    if (!QFileInfo(source).isFile()) {
        tell(parent,
             QStringLiteral("There is no database to back up at \"%1\".").arg(QDir::toNativeSeparators(source)),
             platform::Icon::Warning);
        return {};
    }
    const QString target =
        chooseTarget(QDir(backUpFolder()).filePath(suggestedBackUpName(source, QDate::currentDate())));
    // Giving up is no failure, so it ends without a message and before any connection is opened.
    if (target.isEmpty()) return {};
    QString made;
    try {
        // Declared inside the try block so that this handle is gone before closeConnection runs on
        // either path; Qt expects no handle in use when a connection is removed.
        const QSqlDatabase conn = db::openConnection(source, kConnection);
        db::checkDatabase(conn);  // only a database of ours is copied
        db::backUpDatabase(conn, target);
        // Reached only when neither the check nor the copy threw, so a path is returned only for a
        // completed copy. Made absolute so the message names the full place even if the chosen
        // path was relative.
        made = QFileInfo(target).absoluteFilePath();
    } catch (const db::DbError& e) {
        db::closeConnection(kConnection);
        tell(parent, QStringLiteral("No back-up has been made. ") + e.message(), platform::Icon::Critical);
        return {};
    }
    db::closeConnection(kConnection);
    tell(parent,
         QStringLiteral("The back-up of your data has been made and checked. It is in \"%1\".")
             .arg(QDir::toNativeSeparators(made)),
         platform::Icon::Information);
    return made;
}

}  // namespace admin
