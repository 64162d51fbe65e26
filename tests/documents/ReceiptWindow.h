#pragma once
#include "documents/WindowFixture.h"

#include "documents/accounts/SettlementVoucher.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QPointer>

class QLineEdit;

// A receipt window opened as the menu opens it, with a customer, a bank and
// sale invoices seeded as the invoice windows store them.
class ReceiptWindowTest : public WindowFixture<documents::SettlementVoucher> {
public:
    void SetUp() override;

    static constexpr qint64 kCustomer = 12001002;
    static constexpr qint64 kOtherCustomer = 12001003;
    static constexpr qint64 kBank = 11001001;
    static constexpr qint64 kCash = 10001001;

    void addAccount(qint64 code, const QString& name, int level1, int level2);
    // A sale invoice (31, 32) of the customer: its header, its open item and
    // the customer's debit; returns its TranNo.
    qint64 seedInvoice(int type, qint64 serial, const QDate& date, qint64 party, const QString& amount,
                       const QString& salesTax = "0", bool posted = true, bool cancelled = false);

    documents::SettlementVoucher* open(const QString& name = "BankReceipts");
    void typeBox(QLineEdit* box, const QString& text);
    // Types into a settlement cell as a user does (F2, the text, Enter);
    // false when the cell refused to open.
    bool typeCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    bool typePetty(int row, int column, const QString& text);
    QString pettyCell(int row, int column) const;
    // F4 in the grid, choosing the list's line (or none, -1).
    void pickPending(int line);
    // Sets the mode through its option button.
    void choosePetty(bool petty);

    QStringList ledger(qint64 tranNo);  // "code|name|desc|debit|credit" in Serial order
    db::Decimal openBalance(qint64 serial, const QDate& date, qint64 party = kCustomer, int kind = 31);
};
