#pragma once
#include "db/OtherProgram.h"
#include "platform/MessageBox.h"

#include <QSqlDatabase>

#include <functional>

// Another workstation on the same file, logged into the same company and
// year: its own connection, through which the windows it opens read and
// write while it acts, as they would in another program. The windows of the
// test meanwhile keep what they read.
class OtherWorkstation {
public:
    explicit OtherWorkstation(const QSqlDatabase& mine);
    QSqlDatabase db() const { return other_.db(); }
    // Runs `work` at the other workstation: the program's connection is its
    // own for that time, then this workstation's again.
    void act(const std::function<void()>& work);

private:
    OtherProgram other_;
};

// A box a refusal showed: the text, under the window's title, as a warning.
void expectWarning(const platform::MessageRequest& box, const QString& text, const QString& title);
