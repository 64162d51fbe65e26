#pragma once
#include "documents/DocumentFixture.h"

#include "documents/accounts/SettlementRules.h"
#include "documents/form/DocumentStore.h"


constexpr int kCashType = 29;
constexpr int kBankType = 28;

// A payment as its window holds it, for storing through the settlement
// voucher's write without the window.
struct PaymentDoc {
    int type = kCashType;
    bool petty = false;
    qint64 tranNo = 0;  // 0 adds a new payment
    documents::CommonHeader common;
    qint64 vendor = 0;
    QString vendorName;
    qint64 account = 0;
    QString accountName;
    QString chequeNo, chequeDate;
    db::Decimal advance;
    QVector<documents::SettlementRow> bills;
    documents::LineBatch* pettyLines = nullptr;
};

struct SavedPayment {
    qint64 tranNo = 0;
    QVector<qint64> billSerials;  // the stored AgingCr rows, by Serial
};

// A logged-in company with a vendor's purchase bills seeded the way the
// purchase window stores them, a cash and a bank account, and helpers that
// build and store payments.
class PaymentFixture : public DocumentFixture {
public:
    static constexpr qint64 kVendor = 21001002;
    static constexpr qint64 kOtherVendor = 21001003;
    static constexpr qint64 kCash = 10001001;
    static constexpr qint64 kBank = 11001001;
    static constexpr qint64 kRent = 60001005;

    void SetUp() override;

    void addAccount(qint64 code, const QString& name);
    // A posted purchase bill (type 21) with its own AgingCr row and its
    // ledger lines (purchases debited, the vendor credited).
    qint64 addBill(qint64 serial, const QString& vendorInvNo, const QDate& date, const QString& amount,
                   qint64 vendor = kVendor, bool posted = true, const QString& amountExTax = {});

    // A new payment of the login's year and company, dated inYear(20).
    PaymentDoc payment(int tranType, qint64 serial);
    // An open bill of the vendor as the grid takes it, with the total debited,
    // withholding and discount set and the amount paid computed.
    documents::SettlementRow settle(const QString& vendorInvNo, const QString& total, const QString& wht = "0",
                                    const QString& discount = "0", qint64 vendor = kVendor);
    SavedPayment store(PaymentDoc& doc) { return storePayment(conn, doc); }
    static SavedPayment storePayment(const QSqlDatabase& db, PaymentDoc& doc);

    // What is still open on a bill of the vendor ("0.00" when it is no longer listed).
    QString openOn(const QString& vendorInvNo, qint64 vendor = kVendor);
    // "AccCode|D 12.50|narration" or "AccCode|C 12.50|narration" per ledger line, in Serial order.
    QStringList ledger(qint64 tranNo);
    // The account's balance over uncancelled documents of the year, debit minus credit.
    db::Decimal balanceOf(qint64 account);
};
