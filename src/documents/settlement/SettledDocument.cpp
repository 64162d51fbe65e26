#include "documents/settlement/SettledDocument.h"

#include "db/Format.h"

namespace documents {

namespace {

QString firstText(const SettledDocument& d, const QString& what) {
    return QStringLiteral("Payments have been settled against this %1, so it cannot be %2. Delete them first.")
        .arg(d.word, what);
}

}  // namespace

std::optional<QString> settledDeleteRefusal(const QSqlDatabase& db, const SettledDocument& d) {
    if (!openItemKeySettled(db, d.table, d.storedKey, d.fyid, d.companyId, d.tranNo)) return std::nullopt;
    return firstText(d, QStringLiteral("deleted"));
}

std::optional<QString> settledSaveRefusal(const QSqlDatabase& db, const SettledDocument& d,
                                          const SettledDocumentSave& save) {
    if (!openItemKeySettled(db, d.table, d.storedKey, d.fyid, d.companyId, d.tranNo)) return std::nullopt;
    if (save.storedCounts && save.cancelled) return firstText(d, QStringLiteral("cancelled"));
    if (save.storedCounts && !save.posted) return firstText(d, QStringLiteral("un-posted"));
    const db::Decimal settled = settledOnKey(db, d.table, d.storedKey, d.fyid, d.companyId, d.tranNo);
    const db::Decimal least = settled + save.received;
    if (save.netTotal < least)
        return QStringLiteral("Payments of %1 have been settled against this %2, so its net total cannot be less "
                              "than %3.")
            .arg(db::formatNumber(settled, QStringLiteral("#,##0.00")), d.word,
                 db::formatNumber(least, QStringLiteral("#,##0.00")));
    return std::nullopt;
}

}  // namespace documents
