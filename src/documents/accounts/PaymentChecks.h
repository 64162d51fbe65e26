#pragma once
#include "documents/accounts/PaymentPosting.h"
#include "documents/common/DocumentChecks.h"

#include <optional>

namespace documents::payments {

namespace text {
inline const QString kNoVendor = QStringLiteral("Select a correct account to whom payment has been made.");
inline const QString kWrongJob = QStringLiteral(
    "Select a correct job or leave it blank if you do not want to save a job reference.");
inline const QString kWrongEmployee = QStringLiteral(
    "Select a correct employee or leave it blank if you do not want to save an employee reference.");
inline const QString kNoValue = QStringLiteral("Transaction must have some value greater than 0.");
}  // namespace text

// What the save checks look at: the window's boxes as they stand.
struct PaymentCheckInput {
    const PaymentVariant* variant = &cashPayments();
    PaymentMode mode = PaymentMode::Vendor;
    qint64 tranNo = 0;         // the stored payment on screen; 0 for a new one
    qint64 storedSerial = 0;
    QString serialText;
    QDate date;
    int fyid = 0;
    int companyId = 0;
    QDate fyStart;
    QDate fyEnd;
    QString vendorCode;        // the vendor box
    QString vendorName;
    QString accountCode;       // the cash or bank box
    QString accountName;
    bool jobListed = true;     // the job text is empty or one of the list's entries
    bool employeeListed = true;
    QVector<BillSettlement> bills;  // the grid rows holding a bill, in grid order
    db::Decimal advance;
    const LineBatch* petty = nullptr;
};

// A refusal, and the bill (index into the bills checked) the grid moves to.
struct PaymentRefusal {
    Refusal refusal;
    int billRow = -1;
};

// The save checks in their order; the first that fails refuses the save:
// the serial and the dates, the vendor and the cash or bank account (named
// and of the class their boxes offer), the job and employee, bills of
// another vendor, bills given twice, negative amounts, bills settled beyond
// their open balance, a total of 0 or less, and petty lines without a
// proper amount.
std::optional<PaymentRefusal> ValidatePayment(const QSqlDatabase& db, const PaymentCheckInput& in);

// The first bill whose rows settle more than its open balance (what posted,
// uncancelled documents other than this payment leave open), with that balance.
struct OverSettled {
    int billRow = -1;
    db::Decimal balance;
};
std::optional<OverSettled> overSettledBill(const QSqlDatabase& db, int fyid, int companyId, qint64 vendor,
                                           qint64 tranNo, const QVector<BillSettlement>& bills);

}  // namespace documents::payments
