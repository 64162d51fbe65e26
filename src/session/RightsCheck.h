#pragma once
#include <QSqlDatabase>
#include <QString>

class QWidget;

namespace session {

// The rights lookup: may the logged-in user perform right n? The
// administrator (user 1) holds every right and is never looked up; operator
// k (UserID k + 1) is refused a right whose userrights row has operatork set.
// Every check reads its row afresh, so a saved change counts at once.
class RightsLookup {
public:
    static RightsLookup& instance();

    // Binds the operator column from VeskUser (none for the administrator).
    void bind(const QSqlDatabase& db, int veskUser);
    void release();

    // Silent form: true when the right is withheld from the user.
    bool withheld(int rightId);
    // Refusing form: shows "You do not have access to " + RightType and
    // answers false when withheld.
    bool check(int rightId, QWidget* parent = nullptr);

    // The row most recently read.
    const QString& RightType() const { return rightType_; }
    bool RightOpt() const { return rightOpt_; }
    QString boundColumn() const { return column_; }
    int readCount() const { return reads_; }

private:
    QSqlDatabase db_;
    int user_ = 0;
    QString column_;
    QString rightType_;
    bool rightOpt_ = false;
    int reads_ = 0;
};

// The shared entry points every window uses.
bool RightsCheck(int rightId, QWidget* parent = nullptr);
bool RightWithheld(int rightId);

// The right a document window's own menu entry asks before the window opens:
// the right to add the documents of its type. 0 for a window that keeps no
// type of the table of document types (its entry, if any, says its own).
int EntryRight(const QString& window);
// The refusing form of that right. A window that can be reached past its
// menu entry (a drill-down, a find list, a conversion, a report's line) asks
// it before it starts a new document and before a new document's first save,
// so that no way in grants what the entry withholds. True when the window's
// entry asks no right.
bool EntryRightsCheck(const QString& window, QWidget* parent = nullptr);

}  // namespace session
