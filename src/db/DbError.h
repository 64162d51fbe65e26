#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// The one failure type of the data layer. Windows catch it at their edge and
// show its text in a message box; nothing below the window shows anything.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace db
