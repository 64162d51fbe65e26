#include "platform/DateBox.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QLineEdit>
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
        EXPECT_EQ(box.date(), QDate(2026, 12, 3));
        EXPECT_EQ(box.text(), "03-12-2026");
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

// A date refused as the focus leaves the box, by Tab or by a click elsewhere: the focus arrives where
// it was going, the shown date comes back, and the message comes once the focus has moved.
TEST(DateBoxTest, LeavingWithAnUnreadableDateRefusesItOnceTheFocusHasMoved) {
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "Tab");
        QWidget w;
        auto* box = new platform::DateBox(QStringLiteral("TrDate"), &w);
        auto* next = new QLineEdit(&w);
        next->move(0, 40);
        box->setDate(QDate(2026, 10, 19));
        w.show();
        QApplication::setActiveWindow(&w);
        box->setFocus();
        box->selectAll();
        platform::ScriptedMessages boxes;  // the handler below goes with it
        QTest::keyClicks(box, "31-02-2026");
        QWidget* focusUnderBox = nullptr;
        QVector<platform::MessageRequest> shown;
        platform::setMessageHandler([&](const platform::MessageRequest& r) {
            focusUnderBox = QApplication::focusWidget();
            shown << r;
            return platform::Button::Ok;
        });
        if (click) QTest::mouseClick(next, Qt::LeftButton);
        else QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_TRUE(next->hasFocus());
        EXPECT_EQ(box->text(), "19-10-2026");
        QCoreApplication::processEvents();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, "\"31-02-2026\" is not a date. Please type the date as dd-mm-yyyy.");
        EXPECT_EQ(shown[0].title, "Invalid Date");
        EXPECT_EQ(shown[0].icon, platform::Icon::Information);
        EXPECT_EQ(focusUnderBox, next);
        EXPECT_EQ(box->date(), QDate(2026, 10, 19));
        QCoreApplication::processEvents();
        EXPECT_EQ(shown.size(), 1);
    }
}

// A window closed before the refusal of its date could come takes the refusal with it.
TEST(DateBoxTest, ARefusalWhoseWindowClosedFirstIsNotShown) {
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new platform::DateBox(QStringLiteral("TrDate"), w);
    auto* next = new QLineEdit(w);
    next->move(0, 40);
    box->setDate(QDate(2026, 10, 19));
    w->show();
    QApplication::setActiveWindow(w);
    box->setFocus();
    box->selectAll();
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
