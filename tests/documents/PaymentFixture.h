#pragma once
#include "documents/DocumentFixture.h"

#include "documents/accounts/PaymentPosting.h"

// A logged-in company with a vendor's purchase bills seeded the way the
// purchase window stores them, a cash and a bank account, and helpers that
// build and store payments through the payment writer.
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
    documents::payments::PaymentDocument payment(int tranType, qint64 serial);
    // A bill of the vendor's pending list as the grid fills it, with
    // withholding, discount and the total debited set.
    documents::payments::BillSettlement settle(const QString& vendorInvNo, const QString& total,
                                                const QString& wht = "0", const QString& discount = "0",
                                                qint64 vendor = kVendor);
    documents::payments::SavedPayment store(documents::payments::PaymentDocument& doc);

    // What is still open on a bill of the vendor (0 when it is no longer listed).
    QString openOn(const QString& vendorInvNo, qint64 vendor = kVendor);
    // "AccCode|D 12.5|narration" or "AccCode|C 12.5|narration" per ledger line, in Serial order.
    QStringList ledger(qint64 tranNo);
    // The account's balance over uncancelled documents of the year, debit minus credit.
    db::Decimal balanceOf(qint64 account);
};
