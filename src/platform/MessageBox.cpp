#include "platform/MessageBox.h"

#include <QMessageBox>

namespace platform {

namespace {
MessageHandler& handler() {
    static MessageHandler h;
    return h;
}

QMessageBox::StandardButton toQt(Button b) {
    switch (b) {
    case Button::Ok: return QMessageBox::Ok;
    case Button::Yes: return QMessageBox::Yes;
    case Button::No: return QMessageBox::No;
    case Button::Cancel: return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}
}  // namespace

void setMessageHandler(MessageHandler h) { handler() = std::move(h); }
void clearMessageHandler() { handler() = nullptr; }

Button showMessage(QWidget* parent, const MessageRequest& r) {
    if (handler()) return handler()(r);
    QMessageBox box(parent);
    box.setText(r.text);
    box.setWindowTitle(r.title);
    switch (r.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons qb;
    for (Button b : {Button::Ok, Button::Yes, Button::No, Button::Cancel})
        if (r.buttons & int(b)) qb |= toQt(b);
    box.setStandardButtons(qb);
    box.setDefaultButton(toQt(r.defaultButton));
    if (r.buttons & int(Button::Cancel)) box.setEscapeButton(QMessageBox::Cancel);
    const int result = box.exec();
    for (Button b : {Button::Ok, Button::Yes, Button::No, Button::Cancel})
        if (result == toQt(b)) return b;
    return (r.buttons & int(Button::Cancel)) ? Button::Cancel
           : (r.buttons & int(Button::No))   ? Button::No
                                             : Button::Ok;
}

void inform(QWidget* parent, const QString& text, const QString& title) {
    showMessage(parent, {text, title, Icon::Information, int(Button::Ok), Button::Ok});
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title, Icon icon,
              Button defaultButton) {
    return showMessage(parent, {text, title, icon, int(Button::Yes) | int(Button::No),
                                defaultButton}) == Button::Yes;
}

ScriptedMessages::ScriptedMessages() {
    setMessageHandler([this](const MessageRequest& r) {
        shown_.push_back(r);
        if (!answers_.isEmpty()) return answers_.takeFirst();
        if (r.buttons & int(Button::Ok)) return Button::Ok;
        return Button::Yes;
    });
}

ScriptedMessages::~ScriptedMessages() { clearMessageHandler(); }

}  // namespace platform
