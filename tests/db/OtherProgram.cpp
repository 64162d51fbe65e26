/*
 * Plays a second user of the database file, so that tests can bring about lock conflicts at a
 * chosen moment. OtherProgram works on the calling thread, acting from an SQLite trace callback or
 * holding a lock until told to let go. WriterElsewhere holds its lock on a thread of its own, so
 * the caller can wait for it meanwhile.
 */
#include "db/OtherProgram.h"

#include "db/Connection.h"
#include "db/DbError.h"

#include <QFileInfo>
#include <QSqlDriver>

#include <sqlite3.h>

#include <cstring>
#include <future>

OtherProgram::OtherProgram(const QSqlDatabase& mine, const QString& name, const QString& path) : name_(name) {
    db::openConnection(path.isEmpty() ? mine.databaseName() : path, name_);
    // The variant holds a pointer to the sqlite3 pointer. With a handle of another type mine_
    // stays null and no trace is set.
    const QVariant handle = mine.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        mine_ = *static_cast<sqlite3* const*>(handle.constData());
}

OtherProgram::~OtherProgram() {
    // The trace carries `this`, so it is removed first; the connection behind mine_ must still be
    // open at this point.
    if (mine_) sqlite3_trace_v2(mine_, 0, nullptr, nullptr);
    letGo();
    db::closeConnection(name_);
}

QSqlDatabase OtherProgram::db() const { return QSqlDatabase::database(name_, false); }

void OtherProgram::beforeNextWrite(std::function<void()> act) {
    act_ = std::move(act);
    acted_ = false;
    if (mine_) sqlite3_trace_v2(mine_, SQLITE_TRACE_STMT, &OtherProgram::traced, this);
}

int OtherProgram::traced(unsigned kind, void* self, void*, void* sql) {
    auto* p = static_cast<OtherProgram*>(self);
    const char* text = static_cast<const char*>(sql);
    if (kind != SQLITE_TRACE_STMT || !p->act_ || !text || std::strncmp(text, "BEGIN IMMEDIATE", 15) != 0) return 0;
    // Moved out before the call, so that statements run by the action cannot set it off again.
    const std::function<void()> act = std::move(p->act_);
    p->act_ = nullptr;
    p->acted_ = true;
    act();
    return 0;
}

void OtherProgram::holdRead() {
    db::exec(db(), QStringLiteral("BEGIN"));
    reading_ = std::make_unique<QSqlQuery>(db::exec(db(), QStringLiteral("SELECT name FROM sqlite_master")));
    // Stepping to a row starts the read; a plain BEGIN takes no lock yet.
    reading_->next();
}

void OtherProgram::holdWrite(const char* begin) { db::exec(db(), QString::fromLatin1(begin)); }

void OtherProgram::letGo() {
    reading_.reset();
    // Run without db::exec, because ROLLBACK fails when no transaction is open and that is no
    // error here.
    if (db().isOpen()) QSqlQuery(db()).exec(QStringLiteral("ROLLBACK"));
}

WriterElsewhere::WriterElsewhere(const QString& path, const QString& sql, const QVariantList& binds,
                                 std::chrono::milliseconds hold) {
    std::promise<void> holding;
    std::future<void> held = holding.get_future();
    thread_ = std::thread([this, path, sql, binds, hold, holding = std::move(holding)]() mutable {
        // Plain statements and no WriteGuard: the guards' bookkeeping belongs
        // to the thread that opened the program's connections.
        const QString name = QStringLiteral("writer-elsewhere");
        // Keeps the promise from being set twice, while a failure before the lock still releases
        // the waiting constructor.
        bool told = false;
        {
            QSqlDatabase db;
            try {
                db = db::openConnection(path, name);
                db::exec(db, QStringLiteral("BEGIN IMMEDIATE"));
                db::exec(db, sql, binds);
                holding.set_value();
                told = true;
                std::this_thread::sleep_for(hold);
                db::exec(db, QStringLiteral("COMMIT"));
            } catch (const db::DbError& e) {
                error_ = e.message();
                if (db.isOpen()) QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            }
            if (!told) holding.set_value();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    });
    held.wait();
}

WriterElsewhere::~WriterElsewhere() { finish(); }

QString WriterElsewhere::finish() {
    // Joining comes before reading error_, which the thread writes; a second call skips the join.
    if (thread_.joinable()) thread_.join();
    return error_;
}

BusyWaitFor::BusyWaitFor(std::chrono::milliseconds wait) : was_(db::busyWait()) { db::setBusyWait(wait); }
BusyWaitFor::~BusyWaitFor() { db::setBusyWait(was_); }

QString pathOfItsOwn(const QString& path) {
    const QFileInfo file(path);
    // Turns /data/a.db into /data/./a.db: another text for the same file.
    return file.absolutePath() + QStringLiteral("/./") + file.fileName();
}
