#pragma once
#include <functional>

class QWidget;

namespace platform {

// Runs then() now, or, while a button of the pointer is held, once it is let go and the release
// has done what it does (a button's click): no message opens under a press. Nothing runs when the
// control went meanwhile.
void whenPointerLetGo(QWidget* control, std::function<void()> then);

}  // namespace platform
