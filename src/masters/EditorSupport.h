#pragma once
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>

#include <functional>

class QLineEdit;
class QListWidget;
class QComboBox;

// Small pieces the master editors share.
namespace masters {

// Keys a window sees before its controls do: each binding runs its action
// and swallows the key while its condition holds; otherwise the key goes on
// to the control as usual.
class KeyPreview : public QObject {
public:
    explicit KeyPreview(QWidget* window);
    void bind(int key, Qt::KeyboardModifiers modifiers, std::function<bool()> when,
              std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> when;
        std::function<void()> action;
    };
    QWidget* window_;
    QVector<Binding> bindings_;
};

// The editors are modal dialogs that Esc does not close: the key belongs to
// the panels' Cancel.
class EditorDialog : public QDialog {
public:
    explicit EditorDialog(QWidget* parent) : QDialog(parent) {}

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A label that acts on a click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A several-line box that holds at most maxLength characters.
class MemoBox : public QPlainTextEdit {
public:
    explicit MemoBox(int maxLength, QWidget* parent = nullptr);
    QString text() const { return toPlainText(); }
    void setText(const QString& t) { setPlainText(t); }
    int maxLength() const { return max_; }

private:
    int max_;
    bool trimming_ = false;
};

// The box selects its whole text whenever it gets the focus.
void selectAllOnFocus(QWidget* box);

// A list entry per (text, key); selection follows the key.
void fillList(QListWidget* list, const QVector<QPair<QString, QVariant>>& entries);
bool selectByKey(QListWidget* list, const QVariant& key);
QVariant keyOfCurrent(const QListWidget* list);

// Drop-down entries per (text, key), keeping the entry with the given key
// shown (none when no entry has it).
void fillPicker(QComboBox* combo, const QVector<QPair<QString, QVariant>>& entries, const QVariant& keep);
bool selectPickerKey(QComboBox* combo, const QVariant& key);

// Shows a refusal and moves the focus to the given control (none: unchanged).
void refuse(QWidget* parent, const QString& text, const QString& title, QWidget* focus = nullptr);

}  // namespace masters
