#pragma once
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QWidget;

namespace platform {

// Every message box of the system goes through here. In the running program a
// standard QMessageBox is shown; a test installs a handler that records each
// box and answers it.
enum class Icon { None, Information, Warning, Critical, Question };
enum class Button { Ok = 1, Yes = 2, No = 4, Cancel = 8 };
using Buttons = int;  // an OR of Button values

struct MessageRequest {
    QString text;
    QString title;
    Icon icon = Icon::Information;
    Buttons buttons = int(Button::Ok);
    Button defaultButton = Button::Ok;
};

// A window closed while its box is open takes the box with it; the box then
// answers Cancel, No or OK, the first of them it offers. A caller that goes on
// in its window after a box checks first that the window still stands (a
// QPointer to it).
Button showMessage(QWidget* parent, const MessageRequest& request);

// Whether a message box (or a choice of rows) is up: shown and not yet answered.
bool messageUp();
// Runs then() once no message box is up: at once when none is, else from the event loop after the
// last one up is answered. What waits to be said after another message (platform::whenPointerLetGo)
// waits so, and two boxes are never up at once.
void afterMessages(std::function<void()> then);

// The common forms.
void inform(QWidget* parent, const QString& text, const QString& title);
bool askYesNo(QWidget* parent, const QString& text, const QString& title,
              Icon icon = Icon::Question, Button defaultButton = Button::Yes);

// Test hook: when set, boxes are passed to it instead of being shown.
using MessageHandler = std::function<Button(const MessageRequest&)>;
void setMessageHandler(MessageHandler handler);
void clearMessageHandler();

// A choice of one row among a few (which of several stored documents a user
// means): the rows under their headings, OK and Cancel.
struct ChoiceRequest {
    QString text;
    QString title;
    QStringList headings;
    QVector<QStringList> rows;
};
// The index of the row chosen, or -1 when the user cancels (or the window
// closes meanwhile, taking the choice with it).
int chooseRow(QWidget* parent, const ChoiceRequest& request);
// Test hook: when set, choices are passed to it instead of being shown.
using ChoiceHandler = std::function<int(const ChoiceRequest&)>;
void setChoiceHandler(ChoiceHandler handler);
void clearChoiceHandler();

// A recorder for tests: answers boxes from a queue (Ok/Yes by default when the
// queue is empty) and keeps every box shown, in order.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    void answer(Button b) { answers_.push_back(b); }
    const QVector<MessageRequest>& shown() const { return shown_; }
    int count() const { return shown_.size(); }
    const MessageRequest& last() const { return shown_.back(); }
    void clear() { shown_.clear(); }

private:
    QVector<Button> answers_;
    QVector<MessageRequest> shown_;
};

}  // namespace platform
