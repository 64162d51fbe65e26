#pragma once
#include "documents/WindowFixture.h"

#include "db/Decimal.h"
#include "documents/purchases/PurchaseBills.h"
#include "platform/MessageBox.h"

#include <QPointer>
#include <QStringList>
#include <QVector>

class QAbstractButton;
class QLineEdit;

// A logged-in company with vendors, a customer and two items, and the
// purchase bill window opened the way the menu opens it.
class PurchaseFixture : public WindowFixture<purchases::PurchaseBills> {
protected:
    void SetUp() override;

    static constexpr qint64 kBeta = 21001005;   // "Beta Supplies"
    static constexpr qint64 kDelta = 21001006;  // "Delta Mills"

    purchases::PurchaseBills* open();
    bool typeCell(int row, int column, const QString& text);
    QString cell(int row, int column);
    // Types into a box as a user does (the text typed over a selection) and presses Enter.
    static void type(QLineEdit* box, const QString& text);

    // A bill as the user types it: Bolt 10 and Nut 2.5 with a blank row between.
    struct Bill {
        QString serial;  // empty: as proposed
        QString vendorInv = "V-77";
        QString vendor = "21001005";
        QVector<QPair<QString, QString>> lines = {{"A010001", "10"}, {"A010002", "2.5"}};
        QString carriage = "-9";
        QString paid = "300";
        bool cancelled = false;
    };
    void enter(const Bill& b);
    // Enters and saves; returns the bill's TranNo, 0 when a box said why not.
    qint64 save(const Bill& b);

    // Each ledger line as "code Dr|Cr amount".
    QStringList ledger(qint64 tranNo);
    qint64 lastBill();
    db::Decimal amount(const QString& sql, const QVariantList& binds = {});
};
