#pragma once
#include "documents/DocumentFixture.h"
#include "documents/WindowFixture.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVector>

// Windows opened by their registry names, as the menus open them, and a user's ways with them:
// typing into a box, choosing from a list, pressing a button. Every window opened is deleted at
// the end, the earlier ones of a chain (an invoice, then its return) too.
class MenuWindowFixture : public DocumentFixture {
public:
    void TearDown() override {
        for (const QPointer<QWidget>& w : opened) delete w.data();
        platform::WindowRegistry::instance().clearOpenWindows();
        DocumentFixture::TearDown();
    }

    // The window as the menu opens it, shown and active.
    void open(const char* name) {
        window = platform::WindowRegistry::instance().open(QString::fromLatin1(name), platform::WindowMode::Child);
        ASSERT_TRUE(window) << name;
        opened.append(window);
        windowtest::showActive(window);
    }
    template <class T>
    T* child(const char* name) {
        T* w = window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Types into a box of the window and presses Enter.
    void type(const char* box, const QString& text) {
        if (QLineEdit* b = child<QLineEdit>(box)) windowtest::typeAndEnter(b, text);
    }
    // Chooses an entry of a list by typing its text on the list, as a user picks it by keys.
    void choose(const char* list, const QString& text) {
        if (QComboBox* b = child<QComboBox>(list)) {
            b->setFocus();
            if (b->lineEdit()) b->lineEdit()->selectAll();
            QTest::keyClicks(b->isEditable() ? static_cast<QWidget*>(b->lineEdit()) : b, text);
            EXPECT_EQ(b->currentText(), text) << list;
        }
    }

    QPointer<QWidget> window;
    QVector<QPointer<QWidget>> opened;
};
