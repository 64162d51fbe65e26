#include "documents/JournalWindow.h"

#include "documents/common/JournalGrid.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

void JournalWindowTest::TearDown() {
    delete win.data();
    DocumentFixture::TearDown();
}

documents::GeneralJournal* JournalWindowTest::open() {
    QWidget* w = platform::WindowRegistry::instance().open("GeneralJournal", platform::WindowMode::Child);
    win = qobject_cast<documents::GeneralJournal*>(w);
    if (win) {
        win->show();
        win->activateWindow();
        (void)QTest::qWaitForWindowActive(win);
    }
    return win;
}

bool JournalWindowTest::typeCell(int row, int column, const QString& text) {
    documents::JournalGrid* g = win->Grid;
    g->setFocus();
    g->setCurrentIndex(g->model()->index(row, column));
    QTest::keyClick(g, Qt::Key_F2);
    auto* ed = qobject_cast<QLineEdit*>(g->indexWidget(g->currentIndex()));
    if (!ed) return false;
    ed->selectAll();
    if (text.isEmpty()) QTest::keyClick(ed, Qt::Key_Backspace);
    else QTest::keyClicks(ed, text);
    QTest::keyClick(ed, Qt::Key_Return);
    return true;
}

QString JournalWindowTest::cell(int row, int column) const {
    return win->Grid->model()->index(row, column).data().toString();
}

void JournalWindowTest::enterVoucher(const QString& serial, const QString& desc,
                                     const QVector<QStringList>& lines) {
    if (!serial.isNull()) {
        win->DocNo->selectAll();
        QTest::keyClick(win->DocNo, Qt::Key_Backspace);
        QTest::keyClicks(win->DocNo, serial);
    }
    win->Desc->clear();
    QTest::keyClicks(win->Desc, desc);
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList& l = lines[r];
        typeCell(r, 0, l.value(0));
        if (!l.value(3).isEmpty()) typeCell(r, 2, l.value(3));
        if (!l.value(1).isEmpty()) typeCell(r, 3, l.value(1));
        if (!l.value(2).isEmpty()) typeCell(r, 4, l.value(2));
    }
}

void JournalWindowTest::press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
