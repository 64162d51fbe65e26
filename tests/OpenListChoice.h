#pragma once
#include <QString>

#include <ostream>

class QComboBox;

// How a user chooses an entry of a picker's open list.
enum class ListWay {
    Keys,     // the picker focused, Alt+Down opens its list, Down to the entry, Enter
    Pointer,  // a click on the picker's arrow opens its list, a click on the entry chooses it
};

inline const char* wayName(ListWay way) { return way == ListWay::Keys ? "Keys" : "Pointer"; }
inline void PrintTo(ListWay way, std::ostream* os) { *os << wayName(way); }

// Chooses the entry that reads `entry` in the picker's open list as a user
// does, by real key events on the picker and then on its open list, or pointer
// events on the picker's arrow and the list's entry; the list is
// closed when it returns. False (and a test failure) when the list did not
// open or holds no such entry.
bool chooseInOpenList(QComboBox* picker, const QString& entry, ListWay way);
