#include "admin/SettingsRules.h"

#include "admin/CompanyRules.h"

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

QVariantList readCompanyColumns(const QSqlDatabase& db, int companyId, const QStringList& columns,
                                qint64* version) {
    QStringList quoted;
    for (const QString& c : columns) quoted << db::schema::quoted(c);
    quoted << db::schema::quoted(db::schema::versionColumn());
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT %1 FROM Companies WHERE CompanyID = ?")
                               .arg(quoted.join(QStringLiteral(", "))),
                           {companyId});
    if (!q.next())
        throw db::DbError(QStringLiteral("The company %1 does not exist.").arg(companyId));
    QVariantList values;
    for (int i = 0; i < columns.size(); ++i) values << q.value(i);
    if (version) *version = q.value(columns.size()).toLongLong();
    return values;
}

qint64 writeCompanyColumns(const QSqlDatabase& db, int companyId, qint64 readVersion, const QStringList& columns,
                           const QVariantList& values) {
    return db::updateRow(db, companyRow(companyId), readVersion, columns, values);
}

bool readPostingPreference(const QSqlDatabase& db, int companyId, qint64* version) {
    const QVariant v = readCompanyColumns(db, companyId, {QStringLiteral("Status")}, version).value(0);
    return !v.isNull() && v.toInt() != 0;
}

qint64 savePostingPreference(const QSqlDatabase& db, int companyId, qint64 readVersion, bool autoPost) {
    return writeCompanyColumns(db, companyId, readVersion, {QStringLiteral("Status")}, {autoPost ? 1 : 0});
}

int stockMovementCode(int inwardDigit, int outwardDigit) {
    if (inwardDigit < 1 || inwardDigit > 2 || outwardDigit < 1 || outwardDigit > 3) return 0;
    return 10 * inwardDigit + outwardDigit;
}

int stockMovementInward(const QVariant& stored) { return validCode(stored) / 10; }
int stockMovementOutward(const QVariant& stored) { return validCode(stored) % 10; }

QVariant readStockMovement(const QSqlDatabase& db, int companyId, qint64* version) {
    return readCompanyColumns(db, companyId, {QStringLiteral("StockMovement")}, version).value(0);
}

qint64 saveStockMovement(const QSqlDatabase& db, int companyId, qint64 readVersion, int code) {
    if (stockMovementCode(code / 10, code % 10) != code)
        throw db::DbError(QStringLiteral("%1 is not a stock-movement setting.").arg(code));
    return writeCompanyColumns(db, companyId, readVersion, {QStringLiteral("StockMovement")}, {code});
}

}  // namespace admin
