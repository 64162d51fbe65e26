/*
 * Drives windows under test through key and mouse events, and checks the message boxes they raise.
 * The typing helpers differ in how the old text is removed and in whether Enter follows. The save
 * helpers build on them: each SaveFault carries a closure that spoils one input, and
 * expectRefusalsInOrder piles these up and checks which refusal shows. Those closures hold the
 * window by reference or a widget by pointer, so the window must outlive the list. ModalMessages
 * answers boxes with a real dialog for as long as it lives.
 */
#include "documents/WindowFixture.h"

#include "db/Connection.h"
#include "documents/trade/TradeDocument.h"
#include "session/LoginState.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace windowtest {

// The result of the wait is dropped, so a window that never becomes active does not fail the test
// here.
void showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
}

bool typeGridCell(QAbstractItemView* grid, int row, int column, const QString& text, Clearing clearing) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(grid, Qt::Key_F2);
    // Read after F2, when the cell's editor exists. An editor that is not a QLineEdit gives false
    // too, and stays open.
    auto* ed = qobject_cast<QLineEdit*>(grid->indexWidget(grid->currentIndex()));
    if (!ed) return false;
    ed->selectAll();
    if (clearing == Clearing::DeleteFirst) {
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, text);
    } else if (text.isEmpty()) {
        // Typing an empty text sends no key at all, so the old text would stay without this.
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
    // Another kind of widget, a combo box say, gets no selection here; whether its old text is
    // replaced depends on what it does on taking the focus.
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

void pressAndRelease(QWidget* control, QPoint at) {
    // The press may delete the control while the events run; the pointer then turns null and the
    // release is skipped.
    const QPointer<QWidget> alive(control);
    QTest::mousePress(control, Qt::LeftButton, {}, at);
    QTest::qWait(20);
    if (alive) QTest::mouseRelease(control, Qt::LeftButton, {}, at);
    QTest::qWait(20);
}

void clickWhereShown(QWidget* control, QPoint at) {
    QWidget* window = control->window();
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(window->windowHandle(), nullptr) << "the window is not shown";
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
}

void typeSignedAmount(QLineEdit* box, const QString& text) {
    if (!text.startsWith(u'-')) return typeAndEnter(box, text);
    box->setFocus();
    box->selectAll();
    // For "-250.5" the box gets "250.5", then Home, then the minus, so the sign arrives in front
    // of a figure already there.
    QTest::keyClicks(box, text.mid(1));
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Minus);
    QTest::keyClick(box, Qt::Key_Return);
}

void typeOntoCell(QAbstractItemView* grid, int row, int column, const QString& text, Qt::Key end) {
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QApplication::processEvents();
    for (const QChar ch : text) {
        // Looked up afresh for each key: the first key may open an editor that takes the focus,
        // and the following ones must go there.
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : grid;
        QTest::keyClick(at, ch.toLatin1());
        QApplication::processEvents();
    }
    // Without an end key the edit is left open, for the caller to look at or finish.
    if (end != Qt::Key_unknown) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, end);
        QApplication::processEvents();
    }
}

void expectRefusalsInOrder(platform::ScriptedMessages& boxes, const QVector<SaveFault>& faults,
                           const std::function<void()>& fresh, QAbstractButton* save,
                           const std::function<int()>& stored) {
    const int before = stored();
    for (int i = 0; i < faults.size(); ++i) {
        SCOPED_TRACE(faults[i].name);
        fresh();
        // With faults A, B, C the rounds apply C B A, then C B, then C. The round's own fault
        // comes last, so it wins where two faults write the same box, as the two dates and the two
        // serials of commonFaults do.
        for (int j = int(faults.size()) - 1; j >= i; --j) faults[j].apply();
        // Drops any box raised while the document was prepared, so the count below is of the save
        // alone.
        boxes.clear();
        press(save);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, faults[i].message);
        EXPECT_EQ(boxes.last().title, "Cannot Save");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        EXPECT_TRUE(save->isEnabled());
        EXPECT_EQ(stored(), before);
    }
}

void expectRefusalsInOrder(platform::ScriptedMessages& boxes, const QVector<SaveFault>& faults,
                           documents::DocumentForm& w, const std::function<void()>& typeSound) {
    const int type = w.params().scope.tranType;
    expectRefusalsInOrder(
        boxes, faults,
        [&] {
            press(w.CancelBttn);
            typeSound();
        },
        w.SaveBttn,
        [type] {
            // Counts the type's rows across all companies and years, so a row stored under the
            // wrong one is noticed too.
            return db::scalar(session::loginState().Veskconn,
                              QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE TranType = ?"), {type})
                .toInt();
        });
}

QVector<SaveFault> commonFaults(documents::DocumentForm& w, const QString& storedSerial, const QString& duplicateText) {
    const session::LoginState& s = session::loginState();
    // The nearest dates outside the year, one day beyond each end. They are fixed when the list is
    // built, so the login must come first.
    const QDate before = s.FYStart.addDays(-1), after = s.FYEnd.addDays(1);
    return {
        {"DuplicateSerial", [&w, storedSerial] { typeOver(w.DocNo, storedSerial); }, duplicateText},
        {"BeforeTheYear", [&w, before] { w.TrDate->setDate(before); },
         QStringLiteral("Transaction date cannot be before starting date of financial year.")},
        {"AfterTheYear", [&w, after] { w.TrDate->setDate(after); },
         QStringLiteral("Transaction date cannot be after ending date of financial year.")},
        {"SerialNotNumeric", [&w] { typeOver(w.DocNo, QString()); }, QStringLiteral("Serial number must be a numeric figure.")},
    };
}

SaveFault unknownJob(documents::DocumentForm& w) {
    return {"UnknownJob", [&w] { typeOver(w.JobList, QStringLiteral("no such job")); },
            QStringLiteral("Select a correct job or leave it blank if you do not want to save a job reference.")};
}

SaveFault unknownEmployee(documents::DocumentForm& w) {
    return {"UnknownEmployee", [&w] { typeOver(w.EmpList, QStringLiteral("Nobody")); },
            QStringLiteral("Select a correct employee or leave it blank if you do not want to save an employee reference.")};
}

SaveFault unknownLocation(QComboBox* locations) {
    return {"UnknownLocation", [locations] { typeOver(locations, QStringLiteral("Nowhere")); },
            QStringLiteral("Select a correct location of inventory.")};
}

SaveFault noParty(QLineEdit* code, const QString& message) {
    return {"NoParty", [code] { typeOver(code, QString()); }, message};
}

void convertWithCancelCleared(documents::TradeDocument& w, qint64 tranNo, const QString& button, int index) {
    // EditingRecord takes the document to load from LedgerRef, so that is set first.
    auto reopen = [&] {
        session::loginState().LedgerRef = tranNo;
        w.EditingRecord();
        w.CancelOption->setFocus();
    };
    reopen();
    // Space toggles the box, so the document must be stored uncancelled for this to tick it.
    QTest::keyClick(w.CancelOption, Qt::Key_Space);
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    reopen();
    EXPECT_TRUE(w.CancelOption->isChecked());  // stored cancelled
    // Cleared on screen only: the stored document is still cancelled when the conversion starts.
    QTest::keyClick(w.CancelOption, Qt::Key_Space);
    press(w.findChild<QPushButton*>(button));
    w.convertTick(index);
}

namespace {
// An item view's editors are children of its viewport, hence the two steps up. Null, or a widget
// nested inside a compound editor, gives false.
bool isCellEditor(const QWidget* w) {
    const QWidget* port = w ? w->parentWidget() : nullptr;
    const auto* view = port ? qobject_cast<const QAbstractItemView*>(port->parentWidget()) : nullptr;
    return view && view->viewport() == port;
}
}  // namespace

ModalMessages::ModalMessages(std::function<QString()> watch, Answer how) : watch_(std::move(watch)) {
    // The handler keeps this object's address, so the object must stay in place until its
    // destructor clears the handler.
    platform::setMessageHandler([this, how](const platform::MessageRequest& r) {
        // Taken before the dialog exists, as the dialog moves the focus to itself.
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
        // An index, since a further message during exec() may grow the vector and move its
        // elements.
        const qsizetype at = shown_.size() - 1;
        QObject::connect(&answer, &QTimer::timeout, &box, [&] {
            // After 200 turns the box is answered even without the focus, so a platform that never
            // activates it cannot hang the test.
            if ((QApplication::activeWindow() == &box && ok->hasFocus()) || ++turns > 200) {
                if (watch_) shown_[at].watched = watch_();
                if (how == Answer::ByEnter && ok->hasFocus()) QTest::keyClick(ok, Qt::Key_Return);
                // Closes the box in both modes, as no slot is connected to the OK button here.
                box.accept();
            }
        });
        answer.start(1);
        box.exec();
        answer.stop();
        if (before) {
            before->activateWindow();
            (void)QTest::qWaitForWindowActive(before);
        }
        // A box offering Ok gets Ok, whatever else it offers; any other is answered Yes.
        if (r.buttons & int(platform::Button::Ok)) return platform::Button::Ok;
        return platform::Button::Yes;
    });
}

ModalMessages::~ModalMessages() { platform::clearMessageHandler(); }

}  // namespace windowtest
