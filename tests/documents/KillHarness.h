#pragma once
#include <QDate>
#include <QProcess>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The kill-in-the-middle harness: the test program starts itself as a child
// that saves documents one after another, kills it at a random moment and
// checks that the database holds every document whole or not at all.
namespace killtest {

// The children, by the kind the parent names; each saves until it is killed.
int runJournalChild(const QString& path);
int runReceiptChild(const QString& path);
int runPaymentChild(const QString& path);
int runBillChild(const QString& path);
int runInvoiceChild(const QString& path);
int runNonTaxChild(const QString& path);
int runConversionChild(const QString& path);
int runProductionChild(const QString& path);
// Logs in through the login window, saves five vouchers while another
// connection reads, then runs the program's event loop until the system (or
// the loop's own end, for "ended-by-quit") ends it.
int runEndedBySignalChild(const QString& path);
int runEndedByQuitChild(const QString& path);
// The same, ended past its event loop as the display's going away ends it.
int runEndedByDisplayChild(const QString& path);
// Opens the book, saves one account ("saved 1"), then runs the program's
// event loop until the system ends it (or it is killed).
int runSavesThenRunsChild(const QString& path);

// Run from main before the tests: when the program was started as a child,
// runs it and gives its exit code in `code`.
bool runChildIfAsked(int& code);

// What a child has to hand: its connection to the book, the first year and its first day.
struct ChildBook {
    QSqlDatabase db;
    int fyid = 0;
    QDate firstDay;
};
ChildBook openChildBook(const QString& path);
// Logs the child in as the administrator of company 1, with the shared lists loaded.
void logInChild(const ChildBook& book);
// The serial after the last stored document of the type.
int nextSerial(const QSqlDatabase& db, int tranType);
// The lines the parent counts: "saving N" before a save, "saved N" after it.
void report(const char* what, const QString& serial);
inline void report(const char* what, int serial) { report(what, QString::number(serial)); }

// Starts the test program as the child `kind` on the database.
void startChild(QProcess& child, const QString& path, const QString& kind);

// Reads what the child prints until `done` holds of it all, the child ends or
// `ms` pass; gives what was read.
QByteArray readUntil(QProcess& child, const std::function<bool(const QByteArray& out)>& done, int ms);

struct KillOptions {
    int maxPauseMs = 12;                // a random pause after the second save, before the kill
    bool waitForSaveUnderWay = false;   // then wait until a save has begun as well
};

// Starts the child `kind` on the database, lets it store two documents, then
// kills it; answers whether it died while a save was under way.
bool killWhileSaving(const QString& path, const QString& kind, const KillOptions& options = {});

// Kills the child up to `rounds` times, stopping once `enough` kills caught a
// save under way, and after each kill checks the database's integrity and its kept ledger totals, and
// runs `check` on it; stops at the first failure. Gives the interrupted saves.
int killRepeatedly(const QString& path, const QString& kind, const KillOptions& options, int rounds, int enough,
                   const std::function<void(const QSqlDatabase& after)>& check);

}  // namespace killtest
