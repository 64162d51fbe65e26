#pragma once
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QString>

#include <functional>

namespace db {
class DbError;
class StaleRow;
}

// The small building blocks every administration window shares.
namespace admin::ui {

// A command button under its control name. No button is the dialog's
// default, so Enter in a box never saves by accident.
QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& toolTip = {});

// The row of two command buttons at the foot of a window, pushed right.
QHBoxLayout* buttonRow(QPushButton* first, QPushButton* second);

// The bold heading line at the top of a window.
QLabel* heading(QWidget* parent, const QString& text);

// A one-line box under its control name, taking at most maxLength characters.
QLineEdit* box(QWidget* parent, const QString& name, int maxLength);

// Entering the box selects its whole text, so that typing replaces it.
void selectAllOnEntry(QLineEdit* edit);

// A password box: each typed character shows as "*".
void starEcho(QLineEdit* edit);

// A window's list of rows (companies, years, users) whose highlighted row is the row the window
// shows and saves: show is told of each row the list highlights, however it came there (a click,
// the arrows, Home, End, the page keys, a letter typed), and of a click on the row it highlights.
void showHighlightedRow(QListWidget* list, std::function<void(int row)> show);
// Highlights the row the window shows, without telling show of it again.
void highlightRow(QListWidget* list, int row);

// A modal settings dialog placed where the window asks for it.
void prepareDialog(QDialog* dialog, const char* name, const QString& caption);

// Shows a database failure the way every window of this area does.
void showFailure(QWidget* parent, const db::DbError& error, const QString& title);

// A save refused because another window or workstation saved or deleted the row
// after this window read it, under "Cannot Save" with the warning icon: `row`
// names it ("This company"), readAgain says how to read it again.
void refuseStale(QWidget* parent, const db::StaleRow& stale, const QString& row, const QString& readAgain);
// The readAgain of a window whose Cancel closes it.
QString reopenToReadAgain();

}  // namespace admin::ui
