#include "platform/MessageBox.h"

#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {
MessageHandler& handler() {
    static MessageHandler h;
    return h;
}

ChoiceHandler& choiceHandler() {
    static ChoiceHandler h;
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
void clearMessageHandler() {
    handler() = nullptr;
    choiceHandler() = nullptr;
}
void setChoiceHandler(ChoiceHandler h) { choiceHandler() = std::move(h); }

int chooseOne(QWidget* parent, const QString& text, const QString& title, const QStringList& choices,
              int preselected) {
    if (choices.isEmpty()) return -1;
    MessageRequest r{text, title, Icon::None, int(Button::Ok) | int(Button::Cancel), Button::Ok, choices};
    if (choiceHandler()) {
        const int i = choiceHandler()(r);
        return i >= 0 && i < choices.size() ? i : -1;
    }
    bool ok = false;
    const QString picked = QInputDialog::getItem(parent, title, text, choices,
                                                 preselected >= 0 && preselected < choices.size() ? preselected : 0,
                                                 false, &ok);
    return ok ? int(choices.indexOf(picked)) : -1;
}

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
    setChoiceHandler([this](const MessageRequest& r) {
        shown_.push_back(r);
        return choices_.isEmpty() ? 0 : choices_.takeFirst();
    });
}

ScriptedMessages::~ScriptedMessages() { clearMessageHandler(); }

}  // namespace platform
