/*
 * Reads and writes settings kept as columns of a company's row in Companies. The posting
 * preference and the stock movement are thin layers over readCompanyColumns() and
 * writeCompanyColumns(), which the print settings use as well. A read fills a db::RowRead that the
 * caller keeps and passes to the save, where it tells whether the row has changed in between; each
 * save returns a fresh one for the next save.
 */
#include "admin/SettingsRules.h"

#include "admin/CompanyRules.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Schema.h"

namespace admin {

namespace {
// Splits the code into its digits, rebuilds it and compares. 23 gives 2 and 3 and comes back as
// 23, so it is valid; 14 has outward digit 4, which rebuilds to 0, so the result is 0. Null and
// text that is no number also give 0.
int validCode(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull()) return 0;
    bool ok = false;
    const int code = stored.toInt(&ok);
    return ok && stockMovementCode(code / 10, code % 10) == code ? code : 0;
}
}  // namespace

QVariantList readCompanyColumns(const QSqlDatabase& db, int companyId, const QStringList& columns,
                                db::RowRead* read) {
    QStringList quoted;
    for (const QString& c : columns) quoted << db::schema::quoted(c);
    QSqlQuery q = db::exec(db,
                           QStringLiteral("SELECT %1 FROM Companies WHERE CompanyID = ?")
                               .arg(quoted.join(QStringLiteral(", "))),
                           {companyId});
    // Thrown before *read is touched, so the caller's earlier read survives a failure.
    if (!q.next())
        throw db::DbError(QStringLiteral("The company %1 does not exist.").arg(companyId));
    QVariantList values;
    // Values follow the order of the columns argument, which callers rely on when they pick them
    // by position.
    for (int i = 0; i < columns.size(); ++i) values << q.value(i);
    if (read) *read = db::RowRead(columns, values);
    return values;
}

db::RowRead writeCompanyColumns(const QSqlDatabase& db, int companyId, const db::RowRead& read,
                                const QStringList& columns, const QVariantList& values) {
    return db::updateRow(db, companyRow(companyId), read, columns, values);
}

bool readPostingPreference(const QSqlDatabase& db, int companyId, db::RowRead* read) {
    const QVariant v = readCompanyColumns(db, companyId, {QStringLiteral("Status")}, read).value(0);
    // A Null preference counts as off, and any nonzero number as on.
    return !v.isNull() && v.toInt() != 0;
}

db::RowRead savePostingPreference(const QSqlDatabase& db, int companyId, const db::RowRead& read, bool autoPost) {
    return writeCompanyColumns(db, companyId, read, {QStringLiteral("Status")}, {autoPost ? 1 : 0});
}

int stockMovementCode(int inwardDigit, int outwardDigit) {
    // The smallest valid code is 11, which leaves 0 free to mean an invalid pair.
    if (inwardDigit < 1 || inwardDigit > 2 || outwardDigit < 1 || outwardDigit > 3) return 0;
    return 10 * inwardDigit + outwardDigit;
}

// Dividing by 10 takes the inward digit, 2 from 23, and the remainder below takes the outward
// digit, 3. An invalid code is already 0, so both give 0.
int stockMovementInward(const QVariant& stored) { return validCode(stored) / 10; }
int stockMovementOutward(const QVariant& stored) { return validCode(stored) % 10; }

QVariant readStockMovement(const QSqlDatabase& db, int companyId, db::RowRead* read) {
    return readCompanyColumns(db, companyId, {QStringLiteral("StockMovement")}, read).value(0);
}

db::RowRead saveStockMovement(const QSqlDatabase& db, int companyId, const db::RowRead& read, int code) {
    if (stockMovementCode(code / 10, code % 10) != code)
        throw db::DbError(QStringLiteral("%1 is not a stock-movement setting.").arg(code));
    return writeCompanyColumns(db, companyId, read, {QStringLiteral("StockMovement")}, {code});
}

}  // namespace admin
