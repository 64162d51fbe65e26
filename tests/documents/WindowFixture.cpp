#include "documents/WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace windowtest {

void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
}

bool typeGridCell(QAbstractItemView* grid, int row, int column, const QString& text, Clearing clearing) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    if (!ed) return false;
    ed->selectAll();
    if (clearing == Clearing::DeleteFirst) {
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, text);
    } else if (text.isEmpty()) {
        QTest::keyClick(ed, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(ed, text);
    }
    QTest::keyClick(ed, Qt::Key_Return);
    return true;
}

void typeAndEnter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void typeOver(QWidget* box, const QString& text) {
    box->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
    else QTest::keyClicks(box, text);
}

void pasteOver(QWidget* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

void typeOntoCell(QAbstractItemView* grid, int row, int column, const QString& text, Qt::Key end) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QApplication::processEvents();
    for (const QChar ch : text) {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
        QTest::keyClick(at, ch.toLatin1());
        QApplication::processEvents();
    }
    if (end != Qt::Key_unknown) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, end);
        QApplication::processEvents();
    }
}

namespace {
bool isCellEditor(const QWidget* w) {
    const QWidget* port = w ? w->parentWidget() : nullptr;
    const auto* view = port ? qobject_cast<const QAbstractItemView*>(port->parentWidget()) : nullptr;
    return view && view->viewport() == port;
}
}  // namespace

ModalMessages::ModalMessages() {
    platform::setMessageHandler([this](const platform::MessageRequest& r) {
        QWidget* focus = QApplication::focusWidget();
        shown_.push_back({r, isCellEditor(focus)});
        QWidget* before = QApplication::activeWindow();
        QDialog box(before);
        box.setWindowTitle(r.title);
        box.setModal(true);
        auto* ok = new QPushButton(QStringLiteral("OK"), &box);
        ok->setDefault(true);
        // Answered once it is up and holds the focus, as a user answers it.
        QTimer answer;
        int turns = 0;
        QObject::connect(&answer, &QTimer::timeout, &box, [&] {
            if ((QApplication::activeWindow() == &box && ok->hasFocus()) || ++turns > 200) box.accept();
        });
        answer.start(1);
        box.exec();
        answer.stop();
        if (before) {
            before->activateWindow();
            (void)QTest::qWaitForWindowActive(before);
        }
        if (r.buttons & int(platform::Button::Ok)) return platform::Button::Ok;
        return platform::Button::Yes;
    });
}

ModalMessages::~ModalMessages() { platform::clearMessageHandler(); }

}  // namespace windowtest
