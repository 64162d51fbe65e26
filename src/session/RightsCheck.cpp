/*
 * Decides whether the bound user is refused a right and, on request, tells them so. bind() settles
 * which userrights column applies, withheld() reads that column anew for each question, and the
 * free functions all go through the one shared lookup.
 */
#include "session/RightsCheck.h"

#include "session/DocumentTypes.h"
#include "session/LoginState.h"
#include "db/Connection.h"
#include "platform/MessageBox.h"

namespace session {

RightsLookup& RightsLookup::instance() {
    static RightsLookup lookup;
    return lookup;
}

void RightsLookup::bind(const QSqlDatabase& db, int veskUser) {
    db_ = db;
    user_ = veskUser;
    // User 2 reads operator1 and user 10 reads operator9.
    column_ = (veskUser >= 2 && veskUser <= 10) ? QStringLiteral("operator%1").arg(veskUser - 1)
                                                : QString();
    rightType_.clear();
    rightOpt_ = false;
    reads_ = 0;
}

// The user number stays while the column goes, so a user above 1 is then refused everything until
// the next bind().
void RightsLookup::release() {
    db_ = QSqlDatabase();
    column_.clear();
    rightType_.clear();
    rightOpt_ = false;
}

bool RightsLookup::withheld(int rightId) {
    // User 1 and below pass without a query.
    if (user_ <= 1) return false;
    // An operator outside 2..10 has no column of its own: nothing is granted.
    if (column_.isEmpty()) return true;
    ++reads_;
    rightType_.clear();
    rightOpt_ = false;
    // The column name is one of nine fixed names built above, never typed text.
    QSqlQuery q = db::exec(db_,
                           QStringLiteral("SELECT RightType, %1 FROM userrights WHERE rightid = ?")
                               .arg(column_),
                           {rightId});
    if (q.next()) {
        rightType_ = q.value(0).isNull() ? QString() : q.value(0).toString();
        // The flag marks a refusal, not a grant: null and 0 let the user through.
        rightOpt_ = !q.value(1).isNull() && q.value(1).toInt() != 0;
    }
    return rightOpt_;
}

bool RightsLookup::check(int rightId, QWidget* parent) {
    if (!withheld(rightId)) return true;
    // withheld() has just set rightType_, so it must run before this text is built.
    platform::inform(parent, QStringLiteral("You do not have access to ") + rightType_,
                     QStringLiteral("Not Allowed"));
    return false;
}

bool RightsCheck(int rightId, QWidget* parent) {
    return RightsLookup::instance().check(rightId, parent);
}

bool RightWithheld(int rightId) { return RightsLookup::instance().withheld(rightId); }

int EntryRight(const QString& window) {
    const DocumentType* t = documentTypeOfWindow(window);
    return t ? t->openRight : 0;
}

bool EntryRightsCheck(const QString& window, QWidget* parent) {
    const int right = EntryRight(window);
    // A window without an entry right, or without a row, opens unasked.
    return right == 0 || RightsCheck(right, parent);
}

}  // namespace session
