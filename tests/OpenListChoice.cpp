/*
 * Opens a picker's list by keys or pointer, finds the entry's row by its exact text, goes to it
 * and accepts it. Pending events are processed after the opening and after the choice, so that the
 * visibility checks see the list as it then stands.
 */
#include "OpenListChoice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool listOpen(const QComboBox* picker) { return picker->view() && picker->view()->isVisible(); }

// A key where a user's key goes: to the picker, or to its list while the list is open (it has the focus then).
void key(QComboBox* picker, Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(listOpen(picker) ? static_cast<QWidget*>(picker->view()) : picker, k, modifiers);
}

}  // namespace

bool chooseInOpenList(QComboBox* picker, const QString& entry, ListWay way) {
    if (way == ListWay::Keys) {
        picker->setFocus(Qt::TabFocusReason);
        key(picker, Qt::Key_Down, Qt::AltModifier);
    } else {
        // On the arrow: a click on the text of a picker the user may type into only places the cursor.
        QStyleOptionComboBox option;
        // The style places the arrow by these options, filled here because QComboBox's own
        // initStyleOption is protected.
        option.initFrom(picker);
        option.editable = picker->isEditable();
        option.subControls = QStyle::SC_All;
        const QRect arrow =
            picker->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, picker);
        QTest::mouseClick(picker, Qt::LeftButton, {}, arrow.center());
    }
    QCoreApplication::processEvents();
    if (!listOpen(picker)) {
        ADD_FAILURE() << "the list of " << picker->objectName().toStdString() << " did not open";
        return false;
    }
    QAbstractItemView* view = picker->view();
    const int row = picker->findText(entry, Qt::MatchExactly);
    if (row < 0) {
        ADD_FAILURE() << "the list of " << picker->objectName().toStdString() << " holds no "
                      << entry.toStdString();
        // Closes the list, so that a failed choice leaves no popup over the windows used next.
        key(picker, Qt::Key_Escape);
        return false;
    }
    const QModelIndex at = view->model()->index(row, picker->modelColumn(), view->rootIndex());
    if (way == ListWay::Keys) {
        // The direction is decided anew at each press: from row 1 to row 4 takes three Downs, and
        // with no current row (-1) it starts with Down. The count bounds the presses, so a list
        // that never reaches the entry cannot hang the test.
        for (int i = 0; i <= picker->count() && view->currentIndex() != at; ++i)
            key(picker, view->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
        key(picker, Qt::Key_Return);
    } else {
        // A row scrolled out of sight has no place in the viewport to click, so it is brought into
        // view before its rectangle is taken.
        view->scrollTo(at);
        const QPoint centre = view->visualRect(at).center();
        QTest::mouseMove(view->viewport(), centre);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    }
    QCoreApplication::processEvents();
    if (listOpen(picker)) {
        ADD_FAILURE() << "the list of " << picker->objectName().toStdString() << " stayed open";
        return false;
    }
    return true;
}
