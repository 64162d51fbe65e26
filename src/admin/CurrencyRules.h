#pragma once
#include "db/RowWriter.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// A company's country and currency, and the shared country list that
// proposes them.
namespace admin {

// Each carries its row's columns as read.
struct CountryCurrency {
    int serial = 0;
    QString country;
    QString symbol;
    QString name;
    db::RowRead read;
};

struct CompanyCurrency {
    QString country;
    QString symbol;  // ccode
    QString name;    // currencyname
    db::RowRead read;
};

constexpr int kCurrencySymbolLimit = 3;
constexpr int kCurrencyNameLimit = 100;

// Every Currencies row, in Country order.
QVector<CountryCurrency> listCountryCurrencies(const QSqlDatabase& db);
CompanyCurrency readCompanyCurrency(const QSqlDatabase& db, int companyId);

// In one unit: the company's Country, currencyname and ccode, and the chosen
// country's Currencies row takes the symbol and the name, each while its
// columns hold what the window read (company.read, country.read). With no
// country chosen (serial 0) the company keeps its stored Country and no
// Currencies row is touched. Throws db::StaleRow, nothing written, when another
// window or workstation changed them or deleted either row since; db::DbError.
void saveCurrency(const QSqlDatabase& db, int companyId, const CompanyCurrency& company,
                  const CountryCurrency& country);

}  // namespace admin
