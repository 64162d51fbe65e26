#pragma once
#include <QDate>
#include <QString>

#include <functional>

class QWidget;

namespace admin {

// The name a back-up is offered under: the database's name and the day.
QString suggestedBackUpName(const QString& databasePath, const QDate& day);

// The folder a back-up is offered in: the user's documents folder, or the home folder where there
// is no documents folder. Never the program's own folder, which is often not writable and goes with
// the machine.
QString backUpFolder();

// The back-up program's file dialog: it opens in the suggested path's folder (backUpFolder() when
// that folder does not exist) with the suggested name filled in, and gives the file chosen (empty:
// the user gave up).
QString chooseBackUpTarget(QWidget* parent, const QString& suggested);

// The back-up program's work: the installation's database (from its settings)
// copied to the file the user chooses, checked, and where it went said.
// chooseTarget gets the suggested path (in backUpFolder()) and gives the chosen one (empty: the
// user gave up, and nothing is done). Gives the copy's path, empty when no
// copy was made.
QString backUpInstallation(QWidget* parent, const std::function<QString(const QString& suggested)>& chooseTarget);

}  // namespace admin
