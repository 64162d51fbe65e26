/*
 * Runs the checks made before a document is written and returns the first refusal, or nothing when
 * all pass.
 */
#include "documents/form/DocumentChecks.h"

namespace documents {

std::optional<Refusal> commonChecks(const QSqlDatabase& db, const CommonCheckInput& in) {
    // A new document leaves this false, so its serial is looked up without exception. An edited
    // one may keep its own: with 7 stored, "07" counts as unchanged by number, but as text it
    // differs and is looked up.
    bool sameAsStored = false;
    if (!in.adding) {
        bool ok = false;
        const qlonglong typed = in.serialText.trimmed().toLongLong(&ok);
        sameAsStored = in.serialAsText ? in.serialText == QString::number(in.storedSerial)
                                       : ok && typed == in.storedSerial;
    }
    if (!sameAsStored && serialTaken(db, in.scope, in.fyid, in.companyId, in.serialText))
        return Refusal{in.duplicateText, QStringLiteral("Cannot Save"), QStringLiteral("DocNo")};
    if (in.dateWithinYear && in.date < in.fyStart) return Refusal{text::kDateBeforeYear};
    if (in.dateWithinYear && in.date > in.fyEnd) return Refusal{text::kDateAfterYear};
    if (!isNumericSerial(in.serialText)) return Refusal{text::kSerialNotNumeric};
    return std::nullopt;
}

std::optional<Refusal> moneyBoxChecks(const QVector<platform::MoneyBox>& boxes) {
    const std::optional<platform::RefusedMoneyBox> r = platform::firstRefusedMoneyBox(boxes);
    if (!r) return std::nullopt;
    return Refusal{r->text, QStringLiteral("Cannot Save"), r->name};
}

}  // namespace documents
