#pragma once
#include "db/Recordset.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QSqlDatabase>
#include <QString>

class QWidget;

namespace session {
struct LoginState;
}

// The printed purchase bill ("PURCHASE INVOICE") and the bill's accounting
// voucher, both read from the bill as it was saved.
namespace purchases {

// The saved bill's lines in Serial order, with the columns the layout prints.
db::Recordset purchaseBillLines(const QSqlDatabase& db, qint64 tranNo);

// The layout with the saved header's values, the company lines of the login
// state and the logo (an empty path or a missing file centres the company lines).
platform::ReportLayout purchaseBillLayout(const db::Recordset& header, const session::LoginState& login,
                                          const QString& logoPath);

// Prints the saved bill: DocType 21, its lines into VoucherRst, the modal
// preview; the slot is emptied when the preview ends. False when the bill is
// not stored.
bool PurchaseBill1(const QSqlDatabase& db, qint64 tranNo, QWidget* parent);

// The "PURCHASE VOUCHER" of the saved bill.
void PurchaseVoucher(const QSqlDatabase& db, qint64 tranNo, QWidget* parent);

}  // namespace purchases
