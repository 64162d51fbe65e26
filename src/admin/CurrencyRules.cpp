/*
 * Reads the shared country list and one company's currency, and saves a choice that can touch both
 * tables. Each read keeps the raw column values next to the display text, and saveCurrency passes
 * them on so that neither row is overwritten after a change made elsewhere. Both updates sit under
 * one write guard.
 */
#include "admin/CurrencyRules.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Schema.h"
#include "admin/CompanyRules.h"

namespace admin {

namespace {
QString textOf(const QSqlQuery& q, int column) {
    const QVariant v = q.value(column);
    return v.isNull() ? QStringLiteral("") : v.toString();
}
QString notNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
}  // namespace

QVector<CountryCurrency> listCountryCurrencies(const QSqlDatabase& db) {
    // The two currency columns get their names from the schema, quoted, so the values are fetched
    // by position. Serial settles the order of rows with the same country: serials 4 and 9 come
    // out as 4, then 9.
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Serial, Country, %1, %2 FROM Currencies "
                                              "ORDER BY Country, Serial")
                                   .arg(db::schema::quoted(db::schema::currencySymbolColumn()),
                                        db::schema::quoted(db::schema::currencyNameColumn())));
    QVector<CountryCurrency> rows;
    while (q.next())
        rows.append({q.value(0).toInt(), textOf(q, 1), textOf(q, 2), textOf(q, 3),
                     db::RowRead({QStringLiteral("Country"), db::schema::currencySymbolColumn(),
                                  db::schema::currencyNameColumn()},
                                 {q.value(1), q.value(2), q.value(3)})});
    return rows;
}

CompanyCurrency readCompanyCurrency(const QSqlDatabase& db, int companyId) {
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT Country, ccode, currencyname FROM Companies WHERE CompanyID = ?"),
        {companyId});
    if (!q.next())
        throw db::DbError(QStringLiteral("The company %1 does not exist.").arg(companyId));
    return {textOf(q, 0), textOf(q, 1), textOf(q, 2),
            db::RowRead::of(q, {QStringLiteral("Country"), QStringLiteral("ccode"), QStringLiteral("currencyname")})};
}

// company.country is not used here: the stored country comes from the Currencies row or stays as
// it is.
void saveCurrency(const QSqlDatabase& db, int companyId, const CompanyCurrency& company,
                  const CountryCurrency& country) {
    const QString symbol = notNull(company.symbol), name = notNull(company.name);
    // Opened before the first update, so a throw from either one skips the commit and neither
    // table keeps a change.
    db::WriteGuard guard(db);
    if (country.serial > 0) {
        // The country's own row first: the company takes the country's name as it stands there.
        db::updateRow(db, {QStringLiteral("Currencies"), QStringLiteral("Serial"), country.serial}, country.read,
                      {db::schema::currencySymbolColumn(), db::schema::currencyNameColumn()}, {symbol, name});
        const QVariant stored = db::scalar(
            db, QStringLiteral("SELECT Country FROM Currencies WHERE Serial = ?"), {country.serial});
        db::updateRow(db, companyRow(companyId), company.read,
                      {QStringLiteral("Country"), QStringLiteral("currencyname"), QStringLiteral("ccode")},
                      {stored.isNull() ? QStringLiteral("") : stored.toString(), name, symbol});
    } else {
        // With serial 0 Country is left out of the update, so a company whose country is not in
        // the list keeps it.
        db::updateRow(db, companyRow(companyId), company.read,
                      {QStringLiteral("currencyname"), QStringLiteral("ccode")}, {name, symbol});
    }
    guard.commit();
}

}  // namespace admin
