/*
 * Prepares document tests: the windows are registered in SetUp, login fills the session, and small
 * helpers insert the operators, employees, jobs, items and customer a test needs. storeVoucher
 * turns a plain Voucher into a line batch and a header and hands both to documents::SaveDocument,
 * so no window is opened. It takes the year and company from the login unless the voucher names
 * them, so login comes first. rows and value read the result back.
 */
#include "DocumentFixture.h"

#include "session/LoginState.h"
#include "session/SharedLists.h"
#include "db/Connection.h"
#include "documents/accounts/JournalVoucher.h"
#include "documents/grids/CloneTotals.h"
#include "documents/form/DocumentStore.h"
#include "documents/accounts/JournalWindows.h"
#include "documents/form/DocumentWindows.h"
#include "platform/ReportEngine.h"
#include "platform/WindowRegistry.h"

#include <QSqlQuery>

void DocumentFixture::SetUp() {
    AppFixture::SetUp();
    documents::registerDocumentWindows();
    documents::registerJournalWindows();
}

void DocumentFixture::TearDown() {
    // The other workstation was built on conn, so it goes before the base class tears down. The
    // modal runner and preview handler are process-wide, and one left in place would reach into
    // the next test.
    other_.reset();
    platform::WindowRegistry::instance().resetModalRunner();
    platform::clearPreviewHandler();
    AppFixture::TearDown();
}

OtherWorkstation& DocumentFixture::otherWorkstation() {
    if (!other_) other_ = std::make_unique<OtherWorkstation>(conn);
    return *other_;
}

void DocumentFixture::login(int userId, int companyId, int fyid) {
    loginAs(userId, companyId, fyid);
    // The account list is shared state, so an account inserted after this call is not in the
    // loaded list until it is reloaded.
    session::reloadAccountList();
}

void DocumentFixture::addOperator(int userId, const QString& name) {
    db::exec(conn, "INSERT INTO Users (UserID, UserName, Password, Notes) VALUES (?, ?, '', '')",
             {userId, name});
}

int DocumentFixture::addEmployee(const QString& name, bool left) {
    return int(db::exec(conn, "INSERT INTO Employees (EmpName, Status) VALUES (?, ?)", {name, left ? 1 : 0})
                   .lastInsertId()
                   .toLongLong());
}

int DocumentFixture::addJob(int jobNo, const QString& desc, bool completed) {
    return int(db::exec(conn, "INSERT INTO Jobs (JobNo, JobDesc, Status) VALUES (?, ?, ?)",
                        {jobNo, desc, completed ? 1 : 0})
                   .lastInsertId()
                   .toLongLong());
}

void DocumentFixture::addHardwareCategory() {
    db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')");
    db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Pipes', 'A')");
}

void DocumentFixture::addBoltAndNut() {
    // Uses the same ids A and A01 as addHardwareCategory, but names the sub category Bolts instead
    // of Pipes, so the two helpers are alternatives within one test.
    db::exec(conn, "INSERT INTO StockLevel1 (CatID, CatName) VALUES ('A', 'Hardware')");
    db::exec(conn, "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('A01', 'Bolts', 'A')");
    db::exec(conn, "INSERT INTO StockLevel3 (ItemCode, ItemName, Description, CatID, SubCatID, Unit, PurchasePrice, "
                   "SellingPrice, Tax1RateType, Tax1Rate, Tax2RateType, Tax2Rate, Status) VALUES "
                   "('A010001', 'Bolt', 'Steel bolt', 'A', 'A01', 'Pcs', 10.5, 14, 1, 16, 1, 0, 0), "
                   "('A010002', 'Nut', 'Brass nut', 'A', 'A01', 'Kg', 200, 260, 1, 17, 0, 1, 0)");
}

void DocumentFixture::addRafiqTraders() {
    // The check makes the helper repeatable, and an existing account keeps its own name.
    if (!db::scalar(conn, "SELECT COUNT(*) FROM AccLevel3 WHERE AccCode = 12001002").toInt())
        db::exec(conn, "INSERT INTO AccLevel3 (AccCode, AccName, Level1ID, Level2ID) VALUES (12001002, "
                       "'Rafiq Traders', 120, 12001)");
}

qint64 DocumentFixture::storeVoucher(const Voucher& v) {
    const session::LoginState& s = session::loginState();
    // ADD_FAILURE marks the test as failed but does not return, so the code below still runs.
    if (s.FYID == 0) ADD_FAILURE() << "log in before storing vouchers";
    documents::LineBatch lines =
        documents::LineBatch::open(conn, documents::LineTable{}, 0, int(v.lines.size()));
    for (int i = 0; i < v.lines.size(); ++i) {
        const Line& l = v.lines[i];
        // An account code that is not in AccLevel3 gives an empty name here, not a failure.
        const QString name =
            db::scalar(conn, "SELECT AccName FROM AccLevel3 WHERE AccCode = ?", {l.account}).toString();
        lines.setValue(i, "AccCode", l.account);
        lines.setValue(i, "AccName", name);
        if (!l.desc.isEmpty()) lines.setValue(i, "Desc", l.desc);
        // An empty side is left unset, not written as zero. The text becomes a db::Decimal without
        // passing through a double, so 0.10 stays exact.
        if (!l.debit.isEmpty()) lines.setValue(i, "Debit", db::Decimal::fromString(l.debit).toVariant());
        if (!l.credit.isEmpty()) lines.setValue(i, "Credit", db::Decimal::fromString(l.credit).toVariant());
    }
    // The totals feed the header amounts below, so they are taken once every line is filled.
    const documents::Totals totals = documents::CloneTotals(lines);
    documents::DocumentWrite w;
    documents::CommonHeader c;
    c.serial = v.serial;
    c.date = v.date.isValid() ? v.date : inYear();
    c.description = v.desc;
    c.tranType = documents::journal::kType;
    c.posted = v.posted;
    c.cancelled = v.cancelled;
    // 0 stands for the login's year, and for its company on the next line. An explicit value lets
    // a test store a voucher outside the current login.
    c.fyid = v.fyid ? v.fyid : s.FYID;
    c.companyId = v.companyId ? v.companyId : s.CompanyID;
    c.userId = v.userId;
    documents::setCommonColumns(w.header, c);
    documents::journal::setAmountColumns(w.header, totals);
    // The write holds a pointer to the local batch, so it must be saved before this method
    // returns.
    w.lines = &lines;
    const QString desc = v.desc;
    w.stampLine = [desc](documents::LineBatch& b, int row, qint64) { documents::journal::stampLine(b, row, desc); };
    return documents::SaveDocument(conn, w);
}

qint64 DocumentFixture::storeSimple(qint64 serial, const QString& amount, const QString& desc, bool posted,
                                    bool cancelled) {
    Voucher v;
    v.serial = serial;
    v.desc = desc;
    v.posted = posted;
    v.cancelled = cancelled;
    // An amount of "500" gives a debit of 500 on 10001001 and a credit of 500 on 40001001, so the
    // voucher balances.
    v.lines = {{10001001, amount, {}, {}}, {40001001, {}, amount, {}}};
    return storeVoucher(v);
}

// The day is an offset, not a day number: with a year starting 1 July, inYear(0) is 1 July and the
// default 10 gives 11 July.
QDate DocumentFixture::inYear(int day) const { return session::loginState().FYStart.addDays(day); }

int DocumentFixture::rows(const QString& table, const QString& where, const QVariantList& binds) {
    // The table and condition are pasted into the SQL text, so values belong in binds, matched to
    // ? marks in the condition.
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return db::scalar(conn, sql, binds).toInt();
}

QVariant DocumentFixture::value(const QString& sql, const QVariantList& binds) { return db::scalar(conn, sql, binds); }
