#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace session {
struct LoginState;
}

namespace app {


// One entry of a login list: the key it carries and the text it shows.
struct LoginEntry {
    int key = 0;
    QString text;
};

// What the login window offers: users, active companies by name, years by
// abbreviation, and the remembered choices of BusinessInfo.
struct LoginLists {
    QVector<LoginEntry> users;
    QVector<LoginEntry> companies;
    QVector<LoginEntry> years;
    int rememberedUser = 0;
    int rememberedCompany = 0;
    int rememberedYear = 0;
};

LoginLists loadLoginLists(const QSqlDatabase& db);

// Position of the entry with that key, or -1.
int indexOfKey(const QVector<LoginEntry>& list, int key);

// "Set as Default": stores the three choices in the single BusinessInfo row.
void saveLoginDefaults(const QSqlDatabase& db, int userId, int fyid, int companyId);

// Checks the typed password against the user's stored one. A plain stored
// value that matches is replaced by its salted hash before this returns.
bool checkPassword(const QSqlDatabase& db, int userId, const QString& typed);

// Fills the login state from the chosen user, year and company rows.
void fillLoginState(const QSqlDatabase& db, session::LoginState& state, int userId, const QString& userName,
                    int fyid, int companyId);

// "Version: major.minor.revision" without leading zeros.
QString versionText();

}  // namespace app
