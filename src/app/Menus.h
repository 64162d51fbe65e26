#pragma once
#include <QString>
#include <QVector>

namespace app {

// What a menu entry does once chosen.
enum class MenuKind {
    Separator,
    Window,         // opens a window of the registry
    SubMenu,        // holds another array
    WelcomeScreen,  // shows the dashboard, as the main window's load allowed
    BackUp,         // runs the back-up program and closes the main window
    Exit,           // closes the main window through its close request
};

// Who may choose it.
enum class MenuGuard {
    EveryUser,
    Right,          // RightsCheck of `right`
    Administrator,  // operators get `refusal`, title "Not Allowed"
};

enum class MenuMode { Child, Modal };

struct MenuEntry {
    int index = 0;
    QString caption;
    MenuKind kind = MenuKind::Separator;
    QString window;  // registry name (Window), or the sub-menu's array (SubMenu)
    MenuGuard guard = MenuGuard::EveryUser;
    int right = 0;
    QString refusal;
    MenuMode mode = MenuMode::Child;
    // A document type whose TranType row must exist before anything else is
    // done; 0 for none.
    int requiredTranType = 0;
};

// One indexed array of entries: a menu of the menu bar or a sub-menu.
struct MenuArray {
    QString array;     // "Gen", "Maintain", ... ; action names are array + "_" + index
    QString menuName;  // objectName of the menu
    QString caption;
    bool topLevel = true;
    QVector<MenuEntry> entries;
};

// The menu bar, left to right, followed by the two report sub-menus.
const QVector<MenuArray>& menuArrays();
const MenuArray* findMenuArray(const QString& array);
// The entry of that array with that index, or nullptr (such an index does nothing).
const MenuEntry* findMenuEntry(const QString& array, int index);

}  // namespace app
