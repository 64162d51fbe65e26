#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int runKillDuringSaveChild();
int runKillDuringBillSaveChild();
int runKillDuringInvoiceSaveChild();

// One QApplication for every test; window tests run offscreen.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Started as the child of the kill-during-save test: save until killed.
    if (qEnvironmentVariableIsSet("KORVANE_KILL_TEST_DB")) return runKillDuringSaveChild();
    if (qEnvironmentVariableIsSet("KORVANE_KILL_BILL_DB")) return runKillDuringBillSaveChild();
    if (qEnvironmentVariableIsSet("KORVANE_KILL_INVOICE_DB")) return runKillDuringInvoiceSaveChild();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
