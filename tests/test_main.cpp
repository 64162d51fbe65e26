#include "documents/KillHarness.h"
#include "platform/Fonts.h"
#include "platform/WindowLayout.h"
#include "platform/Workbook.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test writes its spreadsheet exports into a temporary folder of its own, removed after it.
class OwnExportFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        folder_ = std::make_unique<QTemporaryDir>();
        platform::setExportBase(folder_->path());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        platform::setExportBase({});
        folder_.reset();
    }
    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace


// One QApplication for every test; window tests run offscreen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The typefaces the program ships, as the program loads them at start.
    platform::registerShippedFonts();
    // Tab follows the screen, Enter presses a focused button and Tab passes read-only grids in every
    // window, as the program sets them at start.
    platform::orderTabsInEveryWindow();
    platform::pressButtonsOnEnter();
    platform::tabPastReadOnlyGrids();
    // Started as the child of a kill-during-save test: save until killed.
    if (int code = 0; killtest::runChildIfAsked(code)) return code;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnExportFolder);
    return RUN_ALL_TESTS();
}
