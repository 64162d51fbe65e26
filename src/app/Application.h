#pragma once
#include <QApplication>
#include <functional>

namespace app {

// The program's application object. Every event passes through notify(), the
// last place an error escaping a handler can be caught: it is reported and the
// program goes on, so what is open in other windows is not lost.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Runs one delivery; an error escaping it is reported to the user and the
// delivery counts as not handled (false).
bool guarded(const std::function<bool()>& deliver);

}  // namespace app
