#include "admin/CurrencyRules.h"

#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Schema.h"

namespace admin {

namespace {
QString textOf(const QSqlQuery& q, int column) {
    const QVariant v = q.value(column);
    return v.isNull() ? QStringLiteral("") : v.toString();
}
QString notNull(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }
}  // namespace

QVector<CountryCurrency> listCountryCurrencies(const QSqlDatabase& db) {
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT Serial, Country, %1, %2 FROM Currencies "
                                              "ORDER BY Country, Serial")
                                   .arg(db::schema::quoted(db::schema::currencySymbolColumn()),
                                        db::schema::quoted(db::schema::currencyNameColumn())));
    QVector<CountryCurrency> rows;
    while (q.next()) rows.append({q.value(0).toInt(), textOf(q, 1), textOf(q, 2), textOf(q, 3)});
    return rows;
}

CompanyCurrency readCompanyCurrency(const QSqlDatabase& db, int companyId) {
    QSqlQuery q = db::exec(
        db,
        QStringLiteral("SELECT Country, ccode, currencyname FROM Companies WHERE CompanyID = ?"),
        {companyId});
    if (!q.next())
        throw db::DbError(QStringLiteral("The company %1 does not exist.").arg(companyId));
    return {textOf(q, 0), textOf(q, 1), textOf(q, 2)};
}

void saveCurrency(const QSqlDatabase& db, int companyId, int countrySerial, const QString& symbol,
                  const QString& name) {
    db::WriteGuard guard(db);
    QSqlQuery company(db);
    if (countrySerial > 0) {
        const QVariant country = db::scalar(
            db, QStringLiteral("SELECT Country FROM Currencies WHERE Serial = ?"), {countrySerial});
        if (!country.isValid())
            throw db::DbError(QStringLiteral("The chosen country is no longer in the list."));
        company = db::exec(db,
                           QStringLiteral("UPDATE Companies SET Country = ?, currencyname = ?, "
                                          "ccode = ? WHERE CompanyID = ?"),
                           {country.isNull() ? QStringLiteral("") : country.toString(),
                            notNull(name), notNull(symbol), companyId});
        db::exec(db,
                 QStringLiteral("UPDATE Currencies SET %1 = ?, %2 = ? WHERE Serial = ?")
                     .arg(db::schema::quoted(db::schema::currencySymbolColumn()),
                          db::schema::quoted(db::schema::currencyNameColumn())),
                 {notNull(symbol), notNull(name), countrySerial});
    } else {
        company = db::exec(db,
                           QStringLiteral("UPDATE Companies SET currencyname = ?, ccode = ? "
                                          "WHERE CompanyID = ?"),
                           {notNull(name), notNull(symbol), companyId});
    }
    if (company.numRowsAffected() != 1)
        throw db::DbError(QStringLiteral("The company %1 does not exist.").arg(companyId));
    guard.commit();
}

}  // namespace admin
