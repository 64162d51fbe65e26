#pragma once
#include "db/Decimal.h"
#include "documents/form/AccountBalance.h"
#include "documents/form/DocumentStore.h"
#include "documents/settlement/SettlementLedger.h"
#include "documents/trade/TradeLines.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <optional>

namespace documents {

enum class Side { Debit, Credit };

struct TradeAccount {
    qint64 code = 0;
    QString name;
};

// How a trade document posts: which side the party takes for what it owes
// (a sale's customer is debited, a purchase's vendor credited; everything
// else takes the other side) and the fixed accounts of the taxes, the
// carriage, the cash paid at once and the additional tax and discount.
struct TradePostingRule {
    Side partySide = Side::Debit;
    TradeAccount cash{10001001, QStringLiteral("Cash in Hand")};
    TradeAccount salesTax{22001002, QStringLiteral("Sales Tax Payable")};
    TradeAccount exciseDuty{22001003, QStringLiteral("Excise Duty Payable")};
    TradeAccount carriage{60001001, QStringLiteral("Carriage & Freight Outwards")};
    TradeAccount additionalTax{22001002, QStringLiteral("Sales Tax Payable")};
    TradeAccount additionalDiscount{60001002, QStringLiteral("Discount Given to Parties")};
    QString cashNarration = QStringLiteral(" - Invoice No ");  // between the party's name and the serial
};

// What the ledger lines are made of.
struct TradeFigures {
    qint64 serial = 0;
    TradeAccount party;
    TradeAccount second;  // income or purchase account
    TradeTotals totals;
    QString narration;  // ItemsNarration of the lines
    QString reference;  // D1: the party's own reference (a vendor's invoice number)
    QString reference2; // D2
};

// The ledger lines in their order: cash paid at once, the party for the net
// total and back for what was paid (only while something stays on credit),
// the second account for the value excluding tax, sales tax, excise duty,
// carriage (either sign), and any additional tax and discount, so the
// voucher always balances. The party's lines carry the narration alone, the
// others the party's name, " - " and the narration.
QVector<LedgerLine> tradeLedgerLines(const TradePostingRule& rule, const TradeFigures& f);

// The open-item row of a trade document as SaveDocument writes it.
QVariantMap openItemRow(const OpenItem& item, AgingTable table);

// --- Checks every trade document makes before it is written

// The account exists and is of the class its box offers (AccLevel3.Level1ID).
bool accountOfClass(const QSqlDatabase& db, qint64 code, int level1Id);

// The quantity in hand of an item: posted, uncancelled, stock-moving lines of
// the year and company, received less issued, all locations together (from
// the kept stock totals).
db::Decimal quantityInHand(const QSqlDatabase& db, const QString& itemCode, int fyid, int companyId,
                           bool* anyLine = nullptr);

// Whether a line's item is a service, never held in stock and so never short of it: the code
// "SERVICE", or a service the chart of services keeps (an item of the category "Service").
bool isServiceLine(const QSqlDatabase& db, const QString& itemCode);


// The last five lines of an item in the given document types (of a party
// when given), newest first, then by serial; lines tied with the fifth on
// date and serial are listed too.
struct HistoryLine {
    QString docNo;
    QDate date;
    QString partyName;
    db::Decimal quantity;
    db::Decimal rate;
    db::Decimal amount;
};
QVector<HistoryLine> itemHistory(const QSqlDatabase& db, const QString& itemCode, const QVector<int>& types,
                                 const QString& quantityField, std::optional<qint64> party, int fyid,
                                 int companyId);

}  // namespace documents
