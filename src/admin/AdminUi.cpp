/*
 * Builds and wires the widgets shared by the administration windows. Each factory gives its widget
 * a parent, which then owns it, while buttonRow returns a layout the caller must still place.
 * Helpers that add behaviour to a box hang their filter or style on the box itself, so it lives as
 * long as the box does. Nothing here keeps state between calls.
 */
#include "admin/AdminUi.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFont>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QTimer>

#include "db/DbError.h"
#include "platform/MessageBox.h"
#include "platform/StaleRowRefusal.h"

namespace admin::ui {

namespace {

// Must be installed on a QLineEdit only, because the watched object is cast without a check.
class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* edit = static_cast<QLineEdit*>(watched);
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
            // Selects at once too, so focus that comes from the keyboard or from code has its
            // selection without waiting for the event loop.
            edit->selectAll();
        }
        // False passes the event on, so the box still does its own focus handling.
        return false;
    }
};

// Made without a base style, so every hint but the password character comes from the application's
// style.
class StarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

}  // namespace

QPushButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& toolTip) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // A push button inside a dialog is auto-default from the start, and the dialog could then make
    // it the default by itself; clearing the default flag alone would not prevent that.
    b->setAutoDefault(false);
    b->setDefault(false);
    if (!toolTip.isEmpty()) b->setToolTip(toolTip);
    return b;
}

QHBoxLayout* buttonRow(QPushButton* first, QPushButton* second) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(first);
    row->addWidget(second);
    return row;
}

QLabel* heading(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("Heading"));
    QFont f = l->font();
    f.setBold(true);
    // Scales the label's own font, so 10 points become 14.
    f.setPointSizeF(f.pointSizeF() * 1.4);
    l->setFont(f);
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, int maxLength) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

void selectAllOnEntry(QLineEdit* edit) { edit->installEventFilter(new SelectAllFilter(edit)); }

void starEcho(QLineEdit* edit) {
    edit->setEchoMode(QLineEdit::Password);
    auto* style = new StarStyle;
    // setStyle does not take ownership; the parent is what deletes the style along with the box.
    style->setParent(edit);
    edit->setStyle(style);
}

void showHighlightedRow(QListWidget* list, std::function<void(int row)> show) {
    // The row is -1 when the list loses its current row, as when it is cleared, so show must
    // accept that.
    QObject::connect(list, &QListWidget::currentRowChanged, list, show);
    // Clicking the row already highlighted changes no current row, hence the second signal. A
    // click on another row calls show twice with the same row, so show must bear repetition.
    QObject::connect(list, &QListWidget::itemClicked, list, [list, show](QListWidgetItem* item) { show(list->row(item)); });
}

void highlightRow(QListWidget* list, int row) {
    // Silences every signal of the list, not just the row change, until the function returns.
    const QSignalBlocker quiet(list);
    list->setCurrentRow(row);
}

void prepareDialog(QDialog* dialog, const char* name, const QString& caption) {
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    dialog->setModal(true);
}

void refuseStale(QWidget* parent, const db::StaleRow& stale, const QString& row, const QString& readAgain) {
    platform::StaleRowWords words;
    words.row = row;
    words.readAgain = readAgain;
    platform::refuseStaleRow(parent, stale, words);
}

QString reopenToReadAgain() {
    return QStringLiteral("Press Cancel, then open this window again to read it as stored now.");
}

void showFailure(QWidget* parent, const db::DbError& error, const QString& title) {
    platform::showMessage(parent, {error.message(), title, platform::Icon::Critical,
                                   int(platform::Button::Ok), platform::Button::Ok});
}

}  // namespace admin::ui
