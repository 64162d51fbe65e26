#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// A company's country and currency, and the shared country list that
// proposes them.
namespace admin {

struct CountryCurrency {
    int serial = 0;
    QString country;
    QString symbol;
    QString name;
};

struct CompanyCurrency {
    QString country;
    QString symbol;  // ccode
    QString name;    // currencyname
};

constexpr int kCurrencySymbolLimit = 3;
constexpr int kCurrencyNameLimit = 100;

// Every Currencies row, in Country order.
QVector<CountryCurrency> listCountryCurrencies(const QSqlDatabase& db);
CompanyCurrency readCompanyCurrency(const QSqlDatabase& db, int companyId);

// In one unit: the company's Country, currencyname and ccode, and the chosen
// country's Currencies row (by Serial) takes the symbol and the name. With no
// country chosen (serial 0) the company keeps its stored Country and no
// Currencies row is touched. Throws db::DbError.
void saveCurrency(const QSqlDatabase& db, int companyId, int countrySerial, const QString& symbol,
                  const QString& name);

}  // namespace admin
