#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

// The rows every new database starts with.
namespace db {

struct ShippedTranType {
    int tranType;
    QString name;       // "Name": references read Name + " No. " + DocNo
    QString shortName;  // "short": references read short + " " + DocNo
};

struct ShippedRight {
    int rightid;
    QString rightType;
};

struct ShippedAccount {
    int accCode;
    QString accName;
};

struct ShippedCurrency {
    QString country;
    QString symbol;
    QString name;
};

// One row per document type, in type order.
const QVector<ShippedTranType>& shippedTranTypes();

// One row per right the program asks for, in rightid order.
const QVector<ShippedRight>& shippedRights();

// The name of a shipped right; empty when the id is not one of them.
QString shippedRightName(int rightid);

// The fixed accounts the posting rules write to by code, in code order.
const QVector<ShippedAccount>& shippedAccounts();

// The country list, in Serial order (Serial = position + 1).
const QVector<ShippedCurrency>& shippedCurrencies();

// The Serial of the currency the shipped companies use.
int defaultCurrencySerial();

// The label of a financial year: "YYYY" of its first day, "-", "YY" of its last.
QString yearAbbreviation(const QDate& firstDay, const QDate& lastDay);

// The year running 1 July to 30 June that holds the given day.
struct YearSpan {
    QDate firstDay;
    QDate lastDay;
};
YearSpan julyToJuneYearHolding(const QDate& day);

constexpr int kFirstFYID = 1;
constexpr int kCompanyCount = 5;
constexpr int kAdministratorUserID = 1;

// Writes every shipped row (the first financial year's row included, its
// documents not) into an empty schema. Joins the caller's write guard.
void writeShippedRows(const QSqlDatabase& db, const QDate& creationDay);

}  // namespace db
