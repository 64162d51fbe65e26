/*
 * Builds the settings from which the shared find list shows and searches general journal vouchers;
 * nothing is read from the database here. Shown columns and search fields refer to data columns by
 * name, so a misspelt name still compiles and has to be checked by hand.
 */
#include "documents/accounts/FindGJV.h"

#include "documents/accounts/JournalVoucher.h"

namespace documents {

FindListParams FindGJV() {
    FindListParams s;
    s.windowName = QStringLiteral("FindGJV");
    // The same type, 41, that GeneralJournal::windowParams puts in its scope, so the list and the
    // voucher window deal with the same documents.
    s.scope = {journal::kType, false};
    s.caption = QStringLiteral("Find Genral Journal");
    s.heading = QStringLiteral("GENERAL JOURNAL VOUCHERS");
    s.headerColumns = {QStringLiteral("Desc"), QStringLiteral("TrAmount"), QStringLiteral("Posted"),
                       QStringLiteral("Cancel")};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(6, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        freeText({QStringLiteral("Description"), QStringLiteral("Desc"), {}, false}),
        freeText({QStringLiteral("Employee"), QStringLiteral("EmpName"), {}, false}),
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QString(6, u' ') + QStringLiteral("Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false},
        {QString(7, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")), false},
    };
    // Each field's data column is also a shown column, so the user can see the value that matched.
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
    // Has to equal the name under which registerJournalWindows registers the voucher window.
    s.documentWindow = QStringLiteral("GeneralJournal");
    return s;
}

}  // namespace documents
