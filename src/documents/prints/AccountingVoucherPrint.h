#pragma once
#include "db/Recordset.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <functional>

class QWidget;

namespace session {
struct LoginState;
}

namespace documents {

// The two printed accounting vouchers: Voucher1 prints each line's narration
// (cash and bank receipts and payments, the general journal), Voucher2 does
// not (trade and stock documents).
enum class VoucherLayout { Voucher1, Voucher2 };

// The layout a document type prints its voucher in.
VoucherLayout voucherLayoutOf(int docType);
// The title by document type; empty for a type without one.
QString voucherTitle(int docType);
// "Received By" on cash and bank receipt and payment vouchers, else "Checked By".
QString middleSignatureCaption(int docType, VoucherLayout layout);

// Opens the voucher header set into the login state's VoucherRst: one row
// per document of the condition (on Transactions, values bound), by serial,
// with tranno, docno, trandate, desc, WordsAmt (the currency name, a blank
// and the stored words), trantype, CStatus ("CANCELLED" or "") and Posted.
void openVoucherRecordset(const QSqlDatabase& db, const QString& condition, const QVariantList& binds,
                          const QString& currencyName);
// The same for one document.
void openVoucherRecordset(const QSqlDatabase& db, qint64 tranNo, const QString& currencyName);

// The header rows with their printable ledger lines (a debit or a credit
// other than 0; debits first, each side largest first).
platform::ReportData voucherReportData(const QSqlDatabase& db, const db::Recordset& headers);

// The voucher layout with its captions set from the login state and DocType.
platform::ReportLayout voucherReportLayout(VoucherLayout layout, const session::LoginState& login);

// What a voucher layout does when it opens: binds to VoucherRst, shows the
// modal preview and, when the preview closes, closes the set and empties the slot.
void showVoucher(VoucherLayout layout, QWidget* parent);

// A printed document's preview over its lines: DocType and the lines held
// in VoucherRst while the layout is built and shown, the slot emptied
// however the preview ends.
void previewDocumentLines(int docType, db::Recordset lines, const std::function<platform::ReportLayout()>& layout,
                          QWidget* parent);

// A document window's voucher print: DocType, the voucher set of the saved
// document into VoucherRst, then the layout's preview.
void AccountingVoucherPrint(const QSqlDatabase& db, int docType, qint64 tranNo, VoucherLayout layout,
                            QWidget* parent);

}  // namespace documents
