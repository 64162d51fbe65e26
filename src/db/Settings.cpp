/*
 * Works out where the data folder and the database file are. A folder given to
 * setDataFolderOverride() wins over the user's data location, and an installation.ini inside the
 * chosen folder may then name another database path. Each call works the paths out afresh, so a
 * later override or edit takes effect.
 */
#include "db/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace db {

namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
}  // namespace

void setDataFolderOverride(const QString& folder) { overrideFolder() = folder; }

QString defaultDataFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    // Qt returns an empty string when it finds no such location; the home folder then stands in.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral("KorvaneDellory"));
}

QString settingsFilePath() {
    return QDir(defaultDataFolder()).filePath(QStringLiteral("installation.ini"));
}

InstallSettings installSettings() {
    InstallSettings s;
    s.dataFolder = defaultDataFolder();
    s.databasePath = QDir(s.dataFolder).filePath(QStringLiteral("Uninstall/Uninstall.db"));
    const QString file = settingsFilePath();
    if (QFile::exists(file)) {
        QSettings ini(file, QSettings::IniFormat);
        // A relative path is taken from the data folder, not the working directory: books.db means
        // books.db inside it. A missing or empty entry keeps the default.
        const QString path = ini.value(QStringLiteral("Database/Path")).toString();
        if (!path.isEmpty())
            s.databasePath = QDir::isAbsolutePath(path) ? path : QDir(s.dataFolder).filePath(path);
    }
    return s;
}

}  // namespace db
