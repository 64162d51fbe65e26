#include "platform/DateBox.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TypedDate {
    const char* name;
    const char* typed;
    QDate expected;  // invalid: refused
};

class DateBoxTyping : public ::testing::TestWithParam<TypedDate> {};

// The box shows another day first, so a kept day or month would show.
TEST_P(DateBoxTyping, ATypedDateBecomesExactlyThatDayOrIsRefused) {
    const TypedDate& c = GetParam();
    platform::DateBox box(QStringLiteral("TrDate"), nullptr);
    box.setDate(QDate(2026, 12, 3));
    box.show();
    box.setFocus();
    box.selectAll();
    platform::ScriptedMessages boxes;
    QTest::keyClicks(&box, QString::fromLatin1(c.typed));
    QTest::keyClick(&box, Qt::Key_Return);
    if (c.expected.isValid()) {
        EXPECT_EQ(box.date(), c.expected) << box.date().toString(Qt::ISODate).toStdString();
        EXPECT_EQ(box.text(), c.expected.toString("dd-MM-yyyy"));
        EXPECT_EQ(boxes.count(), 0);
    } else {
        // Refused, the text stays as typed for the user to mend.
        EXPECT_EQ(box.date(), QDate(2026, 12, 3));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.typed));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().title, "Invalid Date");
        EXPECT_TRUE(boxes.last().text.contains("dd-mm-yyyy")) << boxes.last().text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DateBoxTyping,
    ::testing::Values(TypedDate{"Dashes", "15-08-2026", QDate(2026, 8, 15)},
                      TypedDate{"Slashes", "15/08/2026", QDate(2026, 8, 15)},
                      TypedDate{"Dots", "15.08.2026", QDate(2026, 8, 15)},
                      TypedDate{"Packed", "15082026", QDate(2026, 8, 15)},
                      TypedDate{"OneDigitDayAndMonth", "5-8-2026", QDate(2026, 8, 5)},
                      TypedDate{"TwoDigitYear", "15-08-26", QDate(2026, 8, 15)},
                      TypedDate{"PackedTwoDigitYear", "150826", QDate(2026, 8, 15)},
                      TypedDate{"LastCenturyYear", "01/02/75", QDate(1975, 2, 1)},
                      TypedDate{"LeapDay", "29-02-2028", QDate(2028, 2, 29)},
                      TypedDate{"NoLeapDay", "29-02-2027", QDate()},
                      TypedDate{"MonthThirteen", "15-13-2026", QDate()},
                      TypedDate{"DayThirtyTwo", "32-08-2026", QDate()},
                      TypedDate{"MixedSeparators", "15-08/2026", QDate()},
                      TypedDate{"HalfTyped", "15-08", QDate()}),
    [](const ::testing::TestParamInfo<TypedDate>& info) { return std::string(info.param.name); });

TEST(DateBoxTest, TabbingInTypingAndTabbingOutTakesTheWholeDate) {
    QWidget w;
    auto* before = new QLineEdit(&w);
    auto* box = new platform::DateBox(QStringLiteral("DateFrom"), &w);
    auto* next = new QLineEdit(&w);
    box->setDate(QDate(2026, 10, 19));
    w.show();
    QApplication::setActiveWindow(&w);
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "01-07-2026");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->date(), QDate(2026, 7, 1));
    EXPECT_TRUE(next->hasFocus());
}

// In the window, a date box showing 19-10-2026 with another control under it; the window is shown
// and active, and the box has the focus with its text selected, as when tabbed into.
platform::DateBox* focusedDateBox(QWidget& w, QWidget* below) {
    auto* box = new platform::DateBox(QStringLiteral("TrDate"), &w);
    below->setParent(&w);
    below->move(0, 40);
    box->setDate(QDate(2026, 10, 19));
    w.show();
    QApplication::setActiveWindow(&w);
    box->setFocus();
    box->selectAll();
    return box;
}

// Notes when a control has taken the focus.
class FocusArrival : public QObject {
public:
    explicit FocusArrival(QWidget* w) { w->installEventFilter(this); }
    bool arrived = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) arrived = true;
        return false;
    }
};

// A date refused as the focus leaves the box, by Tab or by a click elsewhere: the focus arrives where
// it was going (the control it went to has taken it when the message comes), the text stays as typed,
// and the message comes once.
TEST(DateBoxTest, LeavingWithAnUnreadableDateRefusesItOnceTheFocusHasMoved) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "Tab");
        QWidget w;
        auto* next = new QLineEdit;
        platform::DateBox* box = focusedDateBox(w, next);
        platform::ScriptedMessages boxes;  // the handler below goes with it
        QTest::keyClicks(box, "31-02-2026");
        FocusArrival arrival(next);
        bool arrivedUnderBox = false;
        QString textUnderBox;
        QVector<platform::MessageRequest> shown;
        platform::setMessageHandler([&](const platform::MessageRequest& r) {
            arrivedUnderBox = arrival.arrived;
            textUnderBox = box->text();
            shown << r;
            return platform::Button::Ok;
        });
        if (click) QTest::mouseClick(next, Qt::LeftButton);
        else QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus());
        QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, "\"31-02-2026\" is not a date. Please type the date as dd-mm-yyyy.");
        EXPECT_EQ(shown[0].title, "Invalid Date");
        EXPECT_EQ(shown[0].icon, platform::Icon::Information);
        EXPECT_TRUE(arrivedUnderBox) << "the message came before the focus had arrived";
        EXPECT_EQ(textUnderBox, "31-02-2026");
        EXPECT_TRUE(next->hasFocus());
        EXPECT_EQ(box->text(), "31-02-2026");
        EXPECT_EQ(box->date(), QDate(2026, 10, 19));
        QCoreApplication::processEvents();
        EXPECT_EQ(shown.size(), 1);
    }
}

// Nothing that writes runs while a date box holds a text that is no date: a button that takes the
// focus from the box with a click (its action runs before the refusal the leaving has queued), or
// is pressed with the focus still in the box, finds the text still there, and the refusal is said
// at once, before the action, and once. So the click that races the box's focus-out under a window
// manager finds the text too. A text the box reads, in whatever form, is its date by then.
TEST(DateBoxTest, AWritingActionFindsTheTypedTextAndIsRefusedBeforeItRuns) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "pressed from the box");
        QWidget w;
        auto* save = new QPushButton(QStringLiteral("Save"));
        platform::DateBox* box = focusedDateBox(w, save);
        platform::ScriptedMessages boxes;
        QTest::keyClicks(box, "31-02-2026");
        QVector<QDate> written;
        QObject::connect(save, &QPushButton::clicked, [&] {
            if (platform::typedDatesReadable(&w)) written << box->date();
        });
        if (click) QTest::mouseClick(save, Qt::LeftButton);
        else save->click();
        EXPECT_TRUE(written.isEmpty());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, "\"31-02-2026\" is not a date. Please type the date as dd-mm-yyyy.");
        EXPECT_EQ(boxes.last().title, "Invalid Date");
        EXPECT_EQ(boxes.last().icon, platform::Icon::Information);
        EXPECT_EQ(box->text(), "31-02-2026");
        EXPECT_TRUE(box->hasFocus());
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.count(), 1);

        box->selectAll();
        QTest::keyClicks(box, "150826");
        boxes.clear();
        if (click) QTest::mouseClick(save, Qt::LeftButton);
        else save->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(boxes.count(), 0);
        ASSERT_EQ(written.size(), 1);
        EXPECT_EQ(written[0], QDate(2026, 8, 15));
    }
}

// What the spin box does of its own when the window is hidden and shown, loses and regains the
// activation (a message box over it does that), or Enter is pressed, leaves a refused text as typed.
TEST(DateBoxTest, ARefusedTextStaysThroughWhatTheBoxDoesOfItsOwn) {
    QWidget w;
    auto* other = new QLineEdit;
    platform::DateBox* box = focusedDateBox(w, other);
    platform::ScriptedMessages boxes;
    QTest::keyClicks(box, "32-10-2026");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(box->text(), "32-10-2026");
    QEvent deactivated(QEvent::ActivationChange);
    QApplication::sendEvent(box, &deactivated);
    EXPECT_EQ(box->text(), "32-10-2026");
    other->setFocus(Qt::ActiveWindowFocusReason);
    box->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(box->text(), "32-10-2026");
    // Tabbed into, the text is selected whole, so that typing replaces it.
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(other, Qt::Key_Backtab);
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), "32-10-2026");
    EXPECT_EQ(box->findChild<QLineEdit*>()->selectedText(), "32-10-2026");
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.count(), 2);  // the Tab that left it said why again
    boxes.clear();
    w.hide();
    w.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(box->text(), "32-10-2026");
    EXPECT_EQ(box->date(), QDate(2026, 10, 19));
    EXPECT_EQ(boxes.count(), 0);  // leaving with the window is no leaving the box
    // The program's own date replaces it.
    box->setDate(QDate(2026, 10, 19));
    EXPECT_EQ(box->text(), "19-10-2026");
}

// A window closed before the refusal of its date could come takes the refusal with it.
TEST(DateBoxTest, ARefusalWhoseWindowClosedFirstIsNotShown) {
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    platform::DateBox* box = focusedDateBox(*w, new QLineEdit);
    platform::ScriptedMessages boxes;
    QTest::keyClicks(box, "31-02-2026");
    QTest::keyClick(box, Qt::Key_Tab);
    w->close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes.count(), 0);
}

TEST(DateBoxTest, ADateOutsideTheBoxsRangeIsRefused) {
    platform::DateBox box;
    box.setDateRange(QDate(2026, 7, 1), QDate(2027, 6, 30));
    box.setDate(QDate(2026, 9, 1));
    box.show();
    box.selectAll();
    platform::ScriptedMessages boxes;
    QTest::keyClicks(&box, "01-07-2027");
    EXPECT_FALSE(box.commitTyped());
    EXPECT_EQ(box.date(), QDate(2026, 9, 1));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains("30-06-2027")) << boxes.last().text.toStdString();
}

}  // namespace
