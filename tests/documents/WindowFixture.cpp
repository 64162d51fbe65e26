#include "documents/WindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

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

void press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace windowtest
