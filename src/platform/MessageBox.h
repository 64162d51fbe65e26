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
    QStringList choices;  // a choice list's lines (chooseOne); empty for a box
};

Button showMessage(QWidget* parent, const MessageRequest& request);

// The common forms.
void inform(QWidget* parent, const QString& text, const QString& title);
bool askYesNo(QWidget* parent, const QString& text, const QString& title,
              Icon icon = Icon::Question, Button defaultButton = Button::Yes);

// A list of lines to choose one from, with OK and Cancel: the index of the
// line chosen, or -1 for Cancel. `preselected` is the line chosen at first.
int chooseOne(QWidget* parent, const QString& text, const QString& title, const QStringList& choices,
              int preselected = 0);

// Test hook: when set, boxes are passed to it instead of being shown.
using MessageHandler = std::function<Button(const MessageRequest&)>;
void setMessageHandler(MessageHandler handler);
void clearMessageHandler();
// And choice lists to this one, which returns the index chosen (-1: Cancel).
using ChoiceHandler = std::function<int(const MessageRequest&)>;
void setChoiceHandler(ChoiceHandler handler);

// A recorder for tests: answers boxes from a queue (Ok/Yes by default when the
// queue is empty) and keeps every box shown, in order.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    void answer(Button b) { answers_.push_back(b); }
    // The line a choice list takes (-1: Cancel); the first when none is queued.
    void choose(int index) { choices_.push_back(index); }
    const QVector<MessageRequest>& shown() const { return shown_; }
    int count() const { return shown_.size(); }
    const MessageRequest& last() const { return shown_.back(); }
    void clear() { shown_.clear(); }

private:
    QVector<Button> answers_;
    QVector<int> choices_;
    QVector<MessageRequest> shown_;
};

}  // namespace platform
