#pragma once
#include "documents/WindowFixture.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

// What a user does in the report window a test opened, its controls found by name.
struct ReportWindowUser {
    template <class T>
    T* child(const char* name) {
        T* c = win ? win->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_TRUE(c) << name;
        return c;
    }
    void type(const char* box, const QString& text) {
        if (auto* e = child<QLineEdit>(box)) windowtest::typeAndEnter(e, text);
    }
    // A tick box or an option, clicked on its mark.
    void tick(const char* name) {
        auto* b = child<QAbstractButton>(name);
        if (!b) return;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
        EXPECT_TRUE(b->isChecked()) << name;
    }
    void date(const char* name, const QDate& day) {
        auto* d = child<QDateEdit>(name);
        if (!d) return;
        d->setFocus();
        d->selectAll();
        QTest::keyClicks(d, day.toString(d->displayFormat()));
        EXPECT_EQ(d->date(), day) << name;
    }
    void press(const char* name) {
        auto* b = child<QAbstractButton>(name);
        if (!b) return;
        // A window may first refresh what it prints.
        EXPECT_TRUE(QTest::qWaitFor([b] { return b->isEnabled(); }, 4000)) << name;
        windowtest::press(b);
    }
    bool open(const char* window) {
        win = platform::WindowRegistry::instance().open(QString::fromLatin1(window), platform::WindowMode::Child);
        if (win) windowtest::showActive(win);
        return win;
    }

    QPointer<QWidget> win;
};
