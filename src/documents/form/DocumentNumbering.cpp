/*
 * Builds the SQL condition that keeps a query on Transactions within one scope, and uses it to
 * propose the next serial and to look up a typed one. The checks on serial text and keys need no
 * database.
 */
#include "documents/form/DocumentNumbering.h"

#include "db/Connection.h"

namespace documents {

ScopeCondition scopeCondition(const DocumentScope& scope, int fyid, int companyId,
                              const QString& alias) {
    const QString p = alias.isEmpty() ? QString() : alias + u'.';
    ScopeCondition c;
    c.sql = p + QStringLiteral("TranType = ?");
    c.binds << scope.tranType;
    if (!scope.allYearsAndCompanies) {
        c.sql += QStringLiteral(" AND %1FYID = ? AND %1CompanyID = ?").arg(p);
        c.binds << fyid << companyId;
    }
    return c;
}

qint64 nextSerial(const QSqlDatabase& db, const DocumentScope& scope, int fyid, int companyId) {
    const ScopeCondition c = scopeCondition(scope, fyid, companyId);
    // MAX over no rows is Null, hence 1. Gaps are not refilled: 1, 2 and 7 propose 8. Nothing is
    // reserved; SaveDocument checks the serial again.
    const QVariant highest =
        db::scalar(db, QStringLiteral("SELECT MAX(DocNo) FROM Transactions WHERE ") + c.sql, c.binds);
    return highest.isNull() ? 1 : highest.toLongLong() + 1;
}

bool serialTaken(const QSqlDatabase& db, const DocumentScope& scope, int fyid, int companyId,
                 const QString& serialText) {
    bool ok = false;
    const qlonglong serial = serialText.trimmed().toLongLong(&ok);
    if (!ok) return false;
    ScopeCondition c = scopeCondition(scope, fyid, companyId);
    c.binds << serial;
    return db::scalar(db,
                      QStringLiteral("SELECT EXISTS (SELECT 1 FROM Transactions WHERE %1 AND DocNo = ?)")
                          .arg(c.sql),
                      c.binds)
               .toInt() != 0;
}

bool isNumericSerial(const QString& text) {
    if (text.isEmpty() || text.size() > kSerialMaxDigits) return false;
    for (QChar ch : text)
        if (ch < u'0' || ch > u'9') return false;
    return true;
}

bool serialKeyAccepted(const QString& boxText, QChar key) {
    return serialKeyAccepted(boxText, key, kSerialMaxDigits);
}

bool serialKeyAccepted(const QString& boxText, QChar key, int maxDigits) {
    // Tested before the length, so a full box can still be shortened.
    if (key == QChar(8)) return true;
    if (boxText.size() >= maxDigits) return false;
    return key >= u'0' && key <= u'9';
}

}  // namespace documents
