#include "documents/KillHarness.h"
#include "platform/Fonts.h"
#include "platform/WindowLayout.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>


// One QApplication for every test; window tests run offscreen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The typefaces the program ships, as the program loads them at start.
    platform::registerShippedFonts();
    // Tab follows the screen and Enter presses a focused button in every window, as the program
    // sets them at start.
    platform::orderTabsInEveryWindow();
    platform::pressButtonsOnEnter();
    // Started as the child of a kill-during-save test: save until killed.
    if (int code = 0; killtest::runChildIfAsked(code)) return code;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
