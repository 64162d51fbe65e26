#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace documents {

// The documents one window works on: those of one type in the current year
// and company, or of every year and company for the few types numbered
// across them (bills of material, customer follow-ups).
struct DocumentScope {
    int tranType = 0;
    bool allYearsAndCompanies = false;
};

// A condition on Transactions (optionally through a table alias) that keeps
// the scope's documents, with its bound values; starts with the type test.
struct ScopeCondition {
    QString sql;
    QVariantList binds;
};
ScopeCondition scopeCondition(const DocumentScope& scope, int fyid, int companyId,
                              const QString& alias = QString());

constexpr int kSerialMaxDigits = 9;

// The serial a new document proposes: the highest DocNo in the scope + 1, or 1.
qint64 nextSerial(const QSqlDatabase& db, const DocumentScope& scope, int fyid, int companyId);

// True when a stored document of the scope carries the serial typed; a text
// that is not a whole number matches nothing.
bool serialTaken(const QSqlDatabase& db, const DocumentScope& scope, int fyid, int companyId,
                 const QString& serialText);

// A serial the database can store: 1 to 9 digits and nothing else.
bool isNumericSerial(const QString& text);

// The serial box's key rule: Backspace always; a digit while the box holds
// fewer than 9 characters (a selection does not count as room).
bool serialKeyAccepted(const QString& boxText, QChar key);
// The same for a box that holds at most maxDigits characters.
bool serialKeyAccepted(const QString& boxText, QChar key, int maxDigits);

}  // namespace documents
