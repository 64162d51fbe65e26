#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

struct sqlite3;

// A second program on the same database file, for the races of two programs:
// its own connection, and a way to have it act at the one moment a check made
// before a write can no longer see it, just before this program's next write
// transaction begins. It opens the file by `path`, mine's name for it unless
// given: another workstation may reach the file by a path of its own
// (pathOfItsOwn).
class OtherProgram {
public:
    explicit OtherProgram(const QSqlDatabase& mine, const QString& name = QStringLiteral("otherprogram"),
                          const QString& path = {});
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    QSqlDatabase db() const;
    // Runs `act` once, as `mine` starts its next BEGIN IMMEDIATE, before that
    // takes the file's write lock.
    void beforeNextWrite(std::function<void()> act);
    bool acted() const { return acted_; }

    // Keeps a read of the file under way, as a long report does: a transaction
    // begun and a statement read part way, until letGo().
    void holdRead();
    // Keeps the file's write lock, as a save under way does, until letGo().
    void holdWrite(const char* begin = "BEGIN IMMEDIATE");
    // Ends what it holds, writing nothing.
    void letGo();

private:
    static int traced(unsigned kind, void* self, void* statement, void* sql);
    QString name_;
    std::unique_ptr<QSqlQuery> reading_;
    sqlite3* mine_ = nullptr;
    std::function<void()> act_;
    bool acted_ = false;
};

// Another workstation's save, on a thread and a connection of its own: it
// begins (BEGIN IMMEDIATE), runs its statement, keeps the write lock for
// `hold` and commits. Made, it already holds the lock; destroyed, it has
// committed (or failed, which error() tells).
class WriterElsewhere {
public:
    WriterElsewhere(const QString& path, const QString& sql, const QVariantList& binds,
                    std::chrono::milliseconds hold);
    ~WriterElsewhere();
    WriterElsewhere(const WriterElsewhere&) = delete;
    WriterElsewhere& operator=(const WriterElsewhere&) = delete;
    // Waits for the commit; empty when it went through.
    QString finish();

private:
    std::thread thread_;
    QString error_;
};

// The data layer's busy wait, shortened for a test's length.
class BusyWaitFor {
public:
    explicit BusyWaitFor(std::chrono::milliseconds wait);
    ~BusyWaitFor();
    BusyWaitFor(const BusyWaitFor&) = delete;
    BusyWaitFor& operator=(const BusyWaitFor&) = delete;

private:
    std::chrono::milliseconds was_;
};

// The same file by another name, as a workstation that reaches it through a
// folder of its own would name it.
QString pathOfItsOwn(const QString& path);
