#pragma once
#include <QString>

namespace db {

// Installation settings: where the data folder and the database file are.
// They live in one small settings file of the installation; without it the
// defaults apply. Tests point the whole installation at a temporary folder
// with setDataFolderOverride().
struct InstallSettings {
    QString dataFolder;    // holds Uninstall/Uninstall.db and the company logos
    QString databasePath;  // the one database file
};

InstallSettings installSettings();

// The file the settings are read from.
QString settingsFilePath();

// The default data folder (the user's application data folder).
QString defaultDataFolder();

// For tests and for running several installations side by side.
void setDataFolderOverride(const QString& folder);

}  // namespace db
