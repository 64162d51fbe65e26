#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// The one failure type of the data layer. Windows catch it at their edge and
// show its text in a message box; nothing below the window shows anything.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message, int engineCode = 0)
        : std::runtime_error(message.toStdString()), message_(message), engineCode_(engineCode) {}
    const QString& message() const { return message_; }
    // The engine's result code of the statement it refused (SQLite's primary
    // code, as SQLITE_READONLY or SQLITE_FULL); 0 for every other failure.
    int engineCode() const { return engineCode_; }

private:
    QString message_;
    int engineCode_ = 0;
};

}  // namespace db
