#include "admin/SettingsRules.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Schema.h"

namespace admin {

namespace {
int validCode(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull()) return 0;
    bool ok = false;
    const int code = stored.toInt(&ok);
    return ok && stockMovementCode(code / 10, code % 10) == code ? code : 0;
}
}  // namespace

QVariantList readCompanyColumns(const QSqlDatabase& db, int companyId, const QStringList& columns) {
    QStringList quoted;
    for (const QString& c : columns) quoted << db::schema::quoted(c);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT %1 FROM Companies WHERE CompanyID = ?")
                               .arg(quoted.join(QStringLiteral(", "))),
                           {companyId});
    if (!q.next())
        throw db::DbError(QStringLiteral("The company %1 does not exist.").arg(companyId));
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) values << q.value(i);
    return values;
}

void writeCompanyColumns(const QSqlDatabase& db, int companyId, const QStringList& columns,
                         const QVariantList& values) {
    QStringList sets;
    for (const QString& c : columns) sets << db::schema::quoted(c) + QStringLiteral(" = ?");
    QVariantList binds = values;
    binds << companyId;
    db::WriteGuard guard(db);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("UPDATE Companies SET %1 WHERE CompanyID = ?")
                               .arg(sets.join(QStringLiteral(", "))),
                           binds);
    if (q.numRowsAffected() != 1)
        throw db::DbError(QStringLiteral("The company %1 does not exist.").arg(companyId));
    guard.commit();
}

bool readPostingPreference(const QSqlDatabase& db, int companyId) {
    const QVariant v = readCompanyColumns(db, companyId, {QStringLiteral("Status")}).value(0);
    return !v.isNull() && v.toInt() != 0;
}

void savePostingPreference(const QSqlDatabase& db, int companyId, bool autoPost) {
    writeCompanyColumns(db, companyId, {QStringLiteral("Status")}, {autoPost ? 1 : 0});
}

int stockMovementCode(int inwardDigit, int outwardDigit) {
    if (inwardDigit < 1 || inwardDigit > 2 || outwardDigit < 1 || outwardDigit > 3) return 0;
    return 10 * inwardDigit + outwardDigit;
}

int stockMovementInward(const QVariant& stored) { return validCode(stored) / 10; }
int stockMovementOutward(const QVariant& stored) { return validCode(stored) % 10; }

QVariant readStockMovement(const QSqlDatabase& db, int companyId) {
    return readCompanyColumns(db, companyId, {QStringLiteral("StockMovement")}).value(0);
}

void saveStockMovement(const QSqlDatabase& db, int companyId, int code) {
    if (stockMovementCode(code / 10, code % 10) != code)
        throw db::DbError(QStringLiteral("%1 is not a stock-movement setting.").arg(code));
    writeCompanyColumns(db, companyId, {QStringLiteral("StockMovement")}, {code});
}

}  // namespace admin
