#pragma once
#include <QSqlDatabase>
#include <QString>

#include <functional>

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

private:
    static int traced(unsigned kind, void* self, void* statement, void* sql);
    QString name_;
    sqlite3* mine_ = nullptr;
    std::function<void()> act_;
    bool acted_ = false;
};

// The same file by another name, as a workstation that reaches it through a
// folder of its own would name it.
QString pathOfItsOwn(const QString& path);
