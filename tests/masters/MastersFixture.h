#pragma once
#include "AppFixture.h"
#include "db/Connection.h"
#include "platform/MessageBox.h"
#include "platform/ReportEngine.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <functional>
#include <ostream>
#include <vector>

// Logged in as the administrator of company 1 with the master windows
// registered; windows opened through show() are deleted after the test.
class MastersFixture : public AppFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Shows the window, makes it the active one and keeps it for clean-up.
    template <typename W>
    W* show(W* w) {
        windows.emplace_back(w);
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        (void)QTest::qWaitForWindowActive(w);
        return w;
    }

    static void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Empties the box and types the text as a user would.
    static void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }
    static void pick(QListWidget* list, const QString& text) {
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text.toStdString();
        list->setCurrentItem(items.front());
    }
    static void pick(QComboBox* combo, const QString& text) {
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        combo->setCurrentIndex(i);
    }
    // Types into a grid's cell as a user does: F2 on the cell, the text, Enter.
    static void typeCell(QAbstractItemView* grid, int row, int column, const QString& text) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
        QTest::keyClick(grid, Qt::Key_F2);
        auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
        ASSERT_NE(ed, nullptr);
        ed->selectAll();
        QTest::keyClicks(ed, text);
        QTest::keyClick(ed, Qt::Key_Return);
    }
    static QStringList entries(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    static QWidget* focused() { return QApplication::focusWidget(); }

    qlonglong count(const QString& sql, const QVariantList& binds = {}) {
        return db::scalar(conn, sql, binds).toLongLong();
    }
    // A header of another company and year carrying one unposted ledger line.
    void addLedgerLine(qlonglong accCode, int company = 3);

    // Collects every previewed report instead of showing it.
    std::vector<platform::ReportDocument> previews;
    // The text of a laid-out report as pdftotext reads it back, one line per
    // entry with its runs of blanks collapsed.
    QStringList pdfLines(const platform::ReportDocument& doc);

    std::vector<QPointer<QWidget>> windows;
};
