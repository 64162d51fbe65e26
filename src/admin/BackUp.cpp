#include "admin/BackUp.h"

#include "db/Backup.h"
#include "db/Connection.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Settings.h"
#include "platform/MessageBox.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace admin {

namespace {
const QString kTitle = QStringLiteral("Back-Up Utility");
const QString kConnection = QStringLiteral("backup-source");

void tell(QWidget* parent, const QString& text, platform::Icon icon) {
    platform::showMessage(parent, {text, kTitle, icon, int(platform::Button::Ok), platform::Button::Ok});
}
}  // namespace

QString suggestedBackUpName(const QString& databasePath, const QDate& day) {
    return QFileInfo(databasePath).completeBaseName() + QStringLiteral(" back-up ") + day.toString(Qt::ISODate) +
           QStringLiteral(".db");
}

QString backUpInstallation(QWidget* parent, const std::function<QString(const QString&)>& chooseTarget) {
    const QString source = db::installSettings().databasePath;
    if (!QFileInfo(source).isFile()) {
        tell(parent,
             QStringLiteral("There is no database to back up at \"%1\".").arg(QDir::toNativeSeparators(source)),
             platform::Icon::Warning);
        return {};
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    const QString target =
        chooseTarget(QDir(folder).filePath(suggestedBackUpName(source, QDate::currentDate())));
    if (target.isEmpty()) return {};
    QString made;
    try {
        const QSqlDatabase conn = db::openConnection(source, kConnection);
        db::checkDatabase(conn);  // only a database of ours is copied
        db::backUpDatabase(conn, target);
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
