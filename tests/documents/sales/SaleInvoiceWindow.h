#pragma once
#include "documents/WindowFixture.h"

#include "documents/sales/SaleInvoices.h"
#include "platform/MessageBox.h"

#include <QPointer>

class QAbstractButton;

// A sales tax invoice window opened as the menu opens it, over a book with
// two customers, three items (one a service) and some stock in hand.
class SaleInvoiceWindowTest : public WindowFixture<documents::SaleInvoices> {
public:
    void SetUp() override;

    documents::SaleInvoices* open();
    // Types into a grid cell as a user does; false when the cell refused to open.
    bool typeCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    // A line of an item with its quantity (and rate when given).
    void enterLine(int row, const QString& item, const QString& quantity, const QString& rate = {});
    // Stock in hand by a posted purchase (type 21) of the item.
    void addStock(const QString& item, const QString& quantity);
    int invoices() { return rows("Transactions", "TranType = 31"); }
    // The walk-in customer with something left on credit.
    static void walkInOnCredit(SaleInvoiceWindowTest& t);
    // An opening invoice of the year's opening-balance document.
    void addOpeningInvoice(qint64 serial, const QDate& date, qint64 party);
};
