#pragma once
#include "documents/settlement/SettlementLedger.h"
#include "platform/ReportData.h"

#include <QDate>
#include <QSqlDatabase>

#include <optional>

// What the open-item ledger says invoice by invoice and party by party:
// each invoice or bill of the company's year with what returns, receipts or
// payments, withheld taxes, advances and discounts took off it, and the sums
// of those per customer or vendor. Only rows of posted, uncancelled
// documents count; the sums are exact, held to four places as amounts are
// stored.
namespace reports {

// The ticked, valid filters.
struct SettlementFilters {
    std::optional<qint64> party;
    std::optional<qint64> employee;
    std::optional<qint64> partyType;  // the sub type the party code begins with
    std::optional<std::pair<QDate, QDate>> period;
};

// One line per invoice (AgingDr: types 11, 31, 32) or bill (AgingCr: 11, 21,
// 22) of the year: TranNo, DocNo, [VendorInvNo,] TranDate, PartyCode,
// AccName, InvType (the invoice's kind), TrAmounts, Payments, Returns,
// WHTaxs, FloodTaxs, STaxs, AdvAdjs, Discounts, TotPayments, BalAmt,
// InvoiceNo (the number as it reads, documents::openItemNumberText). The sums take every row of the invoice's
// key whatever its date; the period and the employee (of the invoice's own
// document) select invoices. Ordered by date, then serial (the vendor's
// invoice number as text).
platform::ReportRows loadInvoiceSettlement(const QSqlDatabase& db, documents::AgingTable table, int fyid,
                                           int companyId, const SettlementFilters& filters = {});

// The rows of one invoice key: its own row and every row written against it,
// TranNo, [VendorInvNo,] TranType, Name, DocNo2, TranDate2, TrAmount,
// Payment, Return, WHTax, FloodTax, STax, AdvAdj, Discount; by the writer's
// date, then TranNo.
platform::ReportRows loadInvoiceSettlementDetail(const QSqlDatabase& db, documents::AgingTable table, int fyid,
                                                 int companyId, const documents::InvoiceKey& key);

// The sums per customer (AgingDr, with the customer's own account manager)
// or per vendor and the employee of the writing documents (AgingCr):
// PartyCode, AccName, EmpID, EmpName, TrAmounts, Payments, Returns, WHTaxs,
// FloodTaxs, STaxs, AdvAdjs, Discounts, TotPayments, TotBalance. The period
// selects rows by the date of the document that wrote them. By name, then code.
platform::ReportRows loadPartySettlement(const QSqlDatabase& db, documents::AgingTable table, int fyid,
                                         int companyId, const SettlementFilters& filters = {});

// The receipts (bank 38, cash 39) or payments (bank 28, cash 29) of the
// year, one line per posted, uncancelled voucher, party and petty alike:
// TranNo, DocNo, TranDate, Nature, TranRefShort, PartyCode, PartyCode2,
// EmpID, Text1, Text2, D1, D1Date, Text4, Desc, TranType, Received,
// Carriage (withholding tax), Tax1 (sales tax), Tax2 (flood tax),
// AdditionalTax (advance adjusted), Discount, TrAmount, FYID, CompanyID,
// EmpName. The employee is the voucher's own; the period is its date. By
// serial, then type.
enum class VoucherSide { Receipts, Payments };
platform::ReportRows loadVoucherReport(const QSqlDatabase& db, VoucherSide side, int fyid, int companyId,
                                       const SettlementFilters& filters = {});

}  // namespace reports
