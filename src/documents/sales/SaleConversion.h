#pragma once
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace documents {

// What a sale invoice converts into: a delivery challan or an outwards gate pass.
enum class SaleConversionTarget { DeliveryChallan, OutwardsGatePass };

constexpr int kDeliveryChallanType = 94;
constexpr int kOutwardsGatePassType = 30;

// Who converts, when, and the target kind's stock-movement flag.
struct ConversionContext {
    int fyid = 0;
    int companyId = 0;
    int userId = 0;
    quint8 stockFlag = 0;  // InvDC or InvOGP
    QDateTime now = QDateTime::currentDateTime();
};

// Why the stored invoice cannot be converted into the target again (it
// already carries the note of one), or nothing.
std::optional<QString> saleConversionRefused(const QSqlDatabase& db, qint64 invoiceTranNo,
                                             SaleConversionTarget target);

// Writes the challan or gate pass from the invoice as stored, with its lines,
// and the converted-to note on the invoice, in one transaction; returns the
// new document's TranNo. Throws DbError, leaving the database as it was.
qint64 convertSaleInvoice(const QSqlDatabase& db, qint64 invoiceTranNo, SaleConversionTarget target,
                          const ConversionContext& context);

}  // namespace documents
