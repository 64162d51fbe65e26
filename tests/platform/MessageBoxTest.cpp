/*
 * Runs each kind of modal dialog over a window that is closed while the dialog's call is still
 * blocking. Each case supplies a function that opens its dialog and turns the result into text, so
 * buttons, a bool, a row number and a call with no answer can share one comparison.
 * modalchecks::closeUnderModal does the closing and reports which dialog class it saw.
 */
#include "platform/MessageBox.h"
#include "platform/ModalChecks.h"
#include "platform/ReportEngine.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Button;

// One dialog over a window that is closed by code while the dialog is open.
struct ClosedUnder {
    const char* name;
    // Has to block until the dialog is gone, because its return value is taken as the answer given
    // after the close.
    std::function<QString(QWidget*)> open;  // opens it over the window; the call's answer
    QString dialogClass;
    QString answer;
};

class WindowClosedUnderDialog : public ::testing::TestWithParam<ClosedUnder> {};

// The dialog goes with its window; the call comes back with the answer of a dialog closed
// unanswered, and nothing is left on screen.
TEST_P(WindowClosedUnderDialog, TheDialogGoesWithItsWindowAndAnswersAsClosedUnanswered) {
    const ClosedUnder& c = GetParam();
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);  // as every child window of the program
    window->resize(400, 300);
    window->show();
    // Becomes null when the window is destroyed, which tells a deleted window from one that was
    // merely hidden.
    const QPointer<QWidget> standing(window);
    QString answer;
    const modalchecks::Seen seen = modalchecks::closeUnderModal(window, [&] { answer = c.open(window); });
    EXPECT_EQ(seen.className, c.dialogClass);
    EXPECT_FALSE(seen.leftOpen);
    EXPECT_TRUE(standing.isNull());
    EXPECT_EQ(answer, c.answer);
    // Does nothing when the window is already gone; it frees the window only if the expectation
    // above failed.
    delete standing.data();
}

QString named(Button b) {
    switch (b) {
    case Button::Ok: return "Ok";
    case Button::Yes: return "Yes";
    case Button::No: return "No";
    case Button::Cancel: return "Cancel";
    }
    // Reached by a value that is none of the four, such as two buttons combined; the empty text
    // then matches no expected answer.
    return {};
}

// The field name matches the single column of the preview case's rows.
platform::ReportLayout oneLineLayout() {
    platform::ReportLayout l;
    l.title = "Listing";
    l.detail = platform::ReportBand(300);
    l.detail.add(platform::ReportControl::field("Name", 0, 0, 3000, 260));
    return l;
}

// The expected answer depends on the buttons offered: Cancel where there is one, No for a plain
// yes or no question, and Ok where nothing else can be answered.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, WindowClosedUnderDialog,
    ::testing::Values(
        ClosedUnder{"a question offering cancel",
                    [](QWidget* w) {
                        return named(platform::showMessage(
                            w, {"Save the changes?", "Confirmation", platform::Icon::Question,
                                int(Button::Yes) | int(Button::No) | int(Button::Cancel), Button::Yes}));
                    },
                    "QMessageBox", "Cancel"},
        ClosedUnder{"a yes or no question",
                    [](QWidget* w) { return QString(platform::askYesNo(w, "Delete it?", "Delete") ? "Yes" : "No"); },
                    "QMessageBox", "No"},
        ClosedUnder{"an information box",
                    [](QWidget* w) {
                        return named(platform::showMessage(
                            w, {"Nothing to save.", "Cannot Save", platform::Icon::Information, int(Button::Ok),
                                Button::Ok}));
                    },
                    "QMessageBox", "Ok"},
        ClosedUnder{"a choice of rows",
                    [](QWidget* w) {
                        // The number is compared as text, and -1 stands for no row chosen.
                        return QString::number(
                            platform::chooseRow(w, {"Which one?", "Select", {"No."}, {{"1"}, {"2"}}}));
                    },
                    "QDialog", "-1"},
        ClosedUnder{"a print preview",
                    [](QWidget* w) {
                        // The preview gives no answer to compare, so "shown" proves only that the
                        // call returned.
                        platform::ReportRows rows({"Name"});
                        rows.addRow({QStringLiteral("Row 1")});
                        platform::showPreview(oneLineLayout(), platform::ReportData(rows), w);
                        return QString("shown");
                    },
                    "QPrintPreviewDialog", "shown"}),
    testnames::ByName());

}  // namespace
