#pragma once
#include "AppFixture.h"
#include "documents/OtherWorkstation.h"

#include "db/Decimal.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <ostream>


// A logged-in company with the document windows registered, and helpers that
// store vouchers directly through the save path.
class DocumentFixture : public AppFixture {
public:
    void SetUp() override;
    void TearDown() override;

    // Logs in and loads the shared account list.
    void login(int userId = 1, int companyId = 1, int fyid = 0);
    // Another workstation on this file, logged into the same company and year (made at the first call).
    OtherWorkstation& otherWorkstation();
    // An operator row in Users (ids 2 to 10).
    void addOperator(int userId, const QString& name = QStringLiteral("Clerk"));
    int addEmployee(const QString& name, bool left = false);
    int addJob(int jobNo, const QString& desc, bool completed = false);
    // Item category 'A' "Hardware" with its sub category 'A01' "Pipes".
    void addHardwareCategory();
    // Category 'A' "Hardware", sub category 'A01' "Bolts" and two items of it: A010001 "Bolt"
    // (Pcs, cost 10.5, price 14, 16% sales tax) and A010002 "Nut" (Kg, cost 200, price 260,
    // 17% sales tax and an excise of 1 a unit).
    void addBoltAndNut();
    // Customer 12001002 "Rafiq Traders" (class 120), unless the database has it.
    void addRafiqTraders();

    struct Line {
        qint64 account = 0;
        QString debit;   // empty: no debit
        QString credit;  // empty: no credit
        QString desc;
    };
    struct Voucher {
        qint64 serial = 0;
        QDate date;
        QString desc;
        QVector<Line> lines;
        bool posted = true;
        bool cancelled = false;
        int companyId = 0;  // 0: the login's
        int fyid = 0;
        int userId = 1;
    };
    // Stores a general journal voucher as the window would; returns its TranNo.
    qint64 storeVoucher(const Voucher& v);
    // A balanced two-line voucher of the amount.
    qint64 storeSimple(qint64 serial, const QString& amount, const QString& desc = QString(),
                       bool posted = true, bool cancelled = false);

    QDate inYear(int day = 10) const;  // a day of the current year
    int rows(const QString& table, const QString& where = {}, const QVariantList& binds = {});
    QVariant value(const QString& sql, const QVariantList& binds = {});
    // A column of the stored document's header, and the sum of one side of its ledger lines.
    QString text(const char* column, qint64 tranNo) {
        return value(QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = ?").arg(column), {tranNo}).toString();
    }
    double amount(const char* column, qint64 tranNo) {
        return value(QStringLiteral("SELECT %1 FROM Transactions WHERE TranNo = ?").arg(column), {tranNo}).toDouble();
    }
    double ledger(qint64 tranNo, const char* side) {
        return value(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM SubTransactions WHERE TranNo = ?").arg(side),
                     {tranNo})
            .toDouble();
    }

private:
    std::unique_ptr<OtherWorkstation> other_;
};
