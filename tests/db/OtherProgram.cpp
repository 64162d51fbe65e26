#include "db/OtherProgram.h"

#include "db/Connection.h"

#include <QFileInfo>
#include <QSqlDriver>

#include <sqlite3.h>

#include <cstring>

OtherProgram::OtherProgram(const QSqlDatabase& mine, const QString& name, const QString& path) : name_(name) {
    db::openConnection(path.isEmpty() ? mine.databaseName() : path, name_);
    const QVariant handle = mine.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        mine_ = *static_cast<sqlite3* const*>(handle.constData());
}

OtherProgram::~OtherProgram() {
    if (mine_) sqlite3_trace_v2(mine_, 0, nullptr, nullptr);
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
    const std::function<void()> act = std::move(p->act_);
    p->act_ = nullptr;
    p->acted_ = true;
    act();
    return 0;
}

QString pathOfItsOwn(const QString& path) {
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/./") + file.fileName();
}
