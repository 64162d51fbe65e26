#include "documents/accounts/FindGJV.h"

#include "db/Decimal.h"
#include "db/Format.h"
#include "documents/accounts/JournalVoucher.h"

namespace documents {

FindListParams FindGJV() {
    FindListParams s;
    s.windowName = QStringLiteral("FindGJV");
    s.scope = {journal::kType, false};
    s.caption = QStringLiteral("Find Genral Journal");
    s.heading = QStringLiteral("GENERAL JOURNAL VOUCHERS");
    s.headerColumns = {QStringLiteral("Desc"), QStringLiteral("TrAmount"), QStringLiteral("Posted"),
                       QStringLiteral("Cancel")};
    auto date = [](const QVariant& v) {
        const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    };
    auto amount = [](const QVariant& v) {
        return v.isNull() ? QString()
                          : db::formatNumber(db::Decimal::fromVariant(v), QStringLiteral("0.00;(0.00)"));
    };
    auto flag = [](const QString& shown) {
        return [shown](const QVariant& v) { return v.toInt() != 0 ? shown : QString(); };
    };
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(6, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), date, true},
        {QStringLiteral("Description"), QStringLiteral("Desc"), {}, false},
        {QStringLiteral("Employee"), QStringLiteral("EmpName"), {}, false},
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), amount, false},
        {QString(6, u' ') + QStringLiteral("Posted"), QStringLiteral("Posted"), flag(QStringLiteral("Posted")), false},
        {QString(7, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), flag(QStringLiteral("Cancelled")), false},
    };
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"),
         QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Remarks / Description"), FindKind::TextContained, QStringLiteral("Desc"),
         QStringLiteral("Give remarks / description to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"),
         QStringLiteral("Give amount paid to find.")},
    };
    s.browseRight = journal::kBrowseRight;
    s.documentWindow = QStringLiteral("GeneralJournal");
    return s;
}

}  // namespace documents
