#include "documents/KillHarness.h"
#include "platform/Fonts.h"
#include "platform/WindowLayout.h"
#include "platform/Workbook.h"

#include <QApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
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

// A double click of the test library leaves its button held, no release following it: every test
// starts with the pointer let go, as a user's double click ends, so that no test finds a press
// under way that an earlier one began.
class PointerLetGo : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        if (held == Qt::NoButton) return;
        struct Taker : QWidget {
            void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
        } taker;
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held & b) QTest::mouseRelease(&taker, b);
    }
};

}  // namespace


// One QApplication for every test; window tests run offscreen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // What the toolkit keeps of a user's choices (a file dialog's last folder, say) goes into a
    // folder of the run's own, never into the home folder of the machine.
    const QTemporaryDir userSettings;
    for (const QSettings::Format f : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(f, QSettings::UserScope, userSettings.path());
    // The typefaces the program ships, as the program loads them at start.
    platform::registerShippedFonts();
    // Tab follows the screen, Enter presses a focused button, Tab passes read-only grids and an
    // option takes a click on what it draws in every window, as the program sets them at start.
    platform::clickOptionsOnWhatTheyDraw();
    platform::orderTabsInEveryWindow();
    platform::pressButtonsOnEnter();
    platform::tabPastReadOnlyGrids();
    // Started as the child of a kill-during-save test: save until killed.
    if (int code = 0; killtest::runChildIfAsked(code)) return code;
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnExportFolder);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PointerLetGo);
    return RUN_ALL_TESTS();
}
