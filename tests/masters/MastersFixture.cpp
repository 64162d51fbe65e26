/*
 * Sets up and clears away what the tests of the master windows share: the login, the registered
 * windows, the preview handler and the windows opened. TearDown undoes its own part before it
 * calls the base class.
 */
#include "MastersFixture.h"

#include "masters/MasterWindows.h"
#include "platform/WindowRegistry.h"

#include <QProcess>
#include <QTemporaryDir>

void MastersFixture::SetUp() {
    AppFixture::SetUp();
    loginAs(1);
    masters::registerMasterWindows();
    platform::setPreviewHandler([this](const platform::ReportDocument& d) { previews.push_back(d); });
}

void MastersFixture::TearDown() {
    // A pointer here turns null when its window was deleted earlier, and deleting null does
    // nothing.
    for (auto& w : windows) delete w.data();
    windows.clear();
    // The handler holds a pointer to this fixture, so it must not outlive it.
    platform::clearPreviewHandler();
    platform::WindowRegistry::instance().resetModalRunner();
    AppFixture::TearDown();
}

void MastersFixture::addLedgerLine(qlonglong accCode, int company) {
    db::exec(conn, "INSERT INTO Transactions (DocNo, TranDate, TranType, FYID, CompanyID, Posted, Cancel) "
                   "VALUES (7, '2001-01-01', 41, 99, ?, 0, 0)",
             {company});
    // The header just inserted has the highest number, and the ledger line is tied to it.
    const qlonglong tranNo = db::scalar(conn, "SELECT MAX(TranNo) FROM Transactions").toLongLong();
    db::exec(conn, "INSERT INTO SubTransactions (TranNo, AccCode, AccName, Debit) VALUES (?, ?, 'x', 5)",
             {tranNo, accCode});
}

QStringList MastersFixture::pdfLines(const platform::ReportDocument& doc) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    EXPECT_TRUE(platform::renderToPdf(doc, path));
    QProcess p;
    p.start("pdftotext", {"-layout", path, "-"});
    EXPECT_TRUE(p.waitForFinished(30000));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    return lines;
}
