#pragma once
#include <QDate>
#include <QString>

#include <functional>

class QWidget;

namespace admin {

// The name a back-up is offered under: the database's name and the day.
QString suggestedBackUpName(const QString& databasePath, const QDate& day);

// The back-up program's work: the installation's database (from its settings)
// copied to the file the user chooses, checked, and where it went said.
// chooseTarget gets the suggested path and gives the chosen one (empty: the
// user gave up, and nothing is done). Gives the copy's path, empty when no
// copy was made.
QString backUpInstallation(QWidget* parent, const std::function<QString(const QString& suggested)>& chooseTarget);

}  // namespace admin
