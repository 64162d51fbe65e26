/*
 * Tests whether a set of matches mixes kinds and lays them out as table rows for the user to
 * choose from, in the order given, so the index returned also points into the caller's vector.
 */
#include "documents/lists/InvoiceChoice.h"

#include "db/Format.h"
#include "documents/settlement/SettlementLedger.h"

namespace documents {

bool matchesOfSeveralKinds(const QVector<InvoiceMatch>& matches) {
    // Comparing with the first match is enough, and an empty vector never reaches first().
    for (const InvoiceMatch& m : matches)
        if (m.invType != matches.first().invType) return true;
    return false;
}

int chooseInvoice(QWidget* parent, platform::ChoiceRequest request, const QString& word,
                  const QVector<InvoiceMatch>& matches) {
    QString kind = word;
    // An empty word has no first letter to index.
    if (!kind.isEmpty()) kind[0] = kind[0].toUpper();
    request.headings = {QStringLiteral("Kind"), QStringLiteral("Date"), QStringLiteral("Amount")};
    request.rows.clear();
    for (const InvoiceMatch& m : matches)
        request.rows << QStringList{QStringLiteral("%1 %2 %3").arg(kind, m.number, invoiceKindText(m.invType)),
                                    m.date.toString(QStringLiteral("dd-MM-yyyy")),
                                    db::formatNumber(m.amount, QStringLiteral("#,##0.00"))};
    return platform::chooseRow(parent, request);
}

}  // namespace documents
