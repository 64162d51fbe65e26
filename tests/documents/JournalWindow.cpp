/*
 * Drives the general journal window through its own controls, sending key strokes to the fields
 * and grid cells so that their editing rules run as they do for a user.
 */
#include "documents/JournalWindow.h"

#include "documents/grids/JournalGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

documents::GeneralJournal* JournalWindowTest::open() { return openWindow("GeneralJournal"); }

bool JournalWindowTest::typeCell(int row, int column, const QString& text) {
    return windowtest::typeGridCell(win->Grid, row, column, text, windowtest::Clearing::TypeOver);
}

QString JournalWindowTest::cell(int row, int column) const {
    return win->Grid->model()->index(row, column).data().toString();
}

void JournalWindowTest::enterVoucher(const QString& serial, const QString& desc,
                                     const QVector<QStringList>& lines) {
    // A null serial keeps the number the window shows, while an empty one clears it.
    if (!serial.isNull()) {
        win->DocNo->selectAll();
        QTest::keyClick(win->DocNo, Qt::Key_Backspace);
        QTest::keyClicks(win->DocNo, serial);
    }
    win->Desc->clear();
    QTest::keyClicks(win->Desc, desc);
    for (int r = 0; r < lines.size(); ++r) {
        const QStringList& l = lines[r];
        // The list order differs from the columns: code, debit, credit and narration go to columns
        // 0, 3, 4 and 2. QStringList::value gives an empty string past the end, so a short list is
        // fine.
        typeCell(r, 0, l.value(0));
        if (!l.value(3).isEmpty()) typeCell(r, 2, l.value(3));
        if (!l.value(1).isEmpty()) typeCell(r, 3, l.value(1));
        if (!l.value(2).isEmpty()) typeCell(r, 4, l.value(2));
    }
}
