/*
 * Builds the settings of the five stock search windows: the fields that can be searched, the
 * header columns and lookups needed, and the result columns. One shared helper fills in what the
 * windows have in common, and each kind then adds its own location lookups and column list.
 * Settings are only put together and returned by value here; no search runs and no state is kept
 * between calls. Names tie the parts together: the result name given to a lookup has to match the
 * one a column shows.
 */
#include "documents/stock/StockFindLists.h"

#include "documents/stock/StockRules.h"

namespace documents {

namespace {

// Leaves the lookups and result columns unset, so each caller assigns them before returning. The
// order of the four search fields matters, because note() inserts one more by index.
FindListParams stockFindList(const QString& name, int type, const QString& caption, const QString& heading) {
    FindListParams s;
    s.windowName = name;
    s.scope = {type, false};
    s.caption = caption;
    s.heading = heading;
    s.headerColumns = {QStringLiteral("Desc"), QStringLiteral("TrAmount"), QStringLiteral("Posted"),
                       QStringLiteral("Cancel")};
    s.fields = {
        {QStringLiteral("Serial No."), FindKind::Serial, QStringLiteral("DocNo"),
         QStringLiteral("Give serial no. to find.")},
        {QStringLiteral("Date"), FindKind::Date, QStringLiteral("TranDate"), QString()},
        {QStringLiteral("Remarks"), FindKind::TextContained, QStringLiteral("Desc"),
         QStringLiteral("Give remarks to find.")},
        {QStringLiteral("Amount"), FindKind::Amount, QStringLiteral("TrAmount"),
         QStringLiteral("Give amount to find.")},
    };
    return s;
}

// The flag picks the type constant together with the window name, caption and heading, so the two
// windows can't drift apart in anything else: true gives kAddType and the add texts, false
// kReduceType and the reduce texts.
FindListParams adjustments(bool add) {
    FindListParams s = stockFindList(
        add ? QStringLiteral("FindAddAdjustments") : QStringLiteral("FindReduceAdjustments"),
        add ? stock::kAddType : stock::kReduceType,
        add ? QStringLiteral("Find Add Inventory Adjustments") : QStringLiteral("Find Reduce Inventory Adjustments"),
        add ? QStringLiteral("ADD INVENTORY ADJUSTMENTS") : QStringLiteral("REDUCE INVENTORY ADJUSTMENTS"));
    // Both directions look up LocationFrom, also when stock is added. The result name Location is
    // the one the Inventory Location column below shows.
    s.requiredLookups = {locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("Location"))};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(6, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        freeText({QStringLiteral("Remarks"), QStringLiteral("Desc"), {}, false}),
        freeText({QStringLiteral("Inventory Location"), QStringLiteral("Location"), {}, false}),
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QString(4, u' ') + QStringLiteral("Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false},
        {QString(5, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    return s;
}

}  // namespace

FindListParams FindAddAdjustments() { return adjustments(true); }
FindListParams FindReduceAdjustments() { return adjustments(false); }

FindListParams FindTransfers() {
    FindListParams s = stockFindList(QStringLiteral("FindTransfers"), stock::kTransferType,
                                     QStringLiteral("Find Inventory Transfers"), QStringLiteral("INVENTORY TRANSFERS"));
    // Two header fields are looked up here, so each needs a result name of its own; with one
    // shared name the from and to columns couldn't be told apart.
    s.requiredLookups = {locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("FromLocation")),
                         locationLookup(QStringLiteral("LocationTo"), QStringLiteral("ToLocation"))};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(6, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        freeText({QStringLiteral("Remarks"), QStringLiteral("Desc"), {}, false}),
        freeText({QStringLiteral("Transfer From Location"), QStringLiteral("FromLocation"), {}, false}),
        freeText({QStringLiteral("Transfer To Location"), QStringLiteral("ToLocation"), {}, false}),
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        freeText({QStringLiteral("Employee"), QStringLiteral("EmpName"), {}, false}),
        {QString(8, u' ') + QStringLiteral("Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false},
        {QString(9, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    return s;
}

namespace {

// Follows the pattern of adjustments(), with D1 added as a search field and a result column. The
// flag also switches the wording for D1: a requisition number on issues, a reference number on
// production notes.
FindListParams note(bool issue) {
    FindListParams s = stockFindList(
        issue ? QStringLiteral("FindMaterialIssues") : QStringLiteral("FindProductionNotes"),
        issue ? stock::kIssueType : stock::kProductionType,
        issue ? QStringLiteral("Find Material Issue Notes") : QStringLiteral("Find Production notes"),
        issue ? QStringLiteral("MATERIAL ISSUE NOTES") : QStringLiteral("PRODUCTION NOTES"));
    // The shared helper doesn't list D1, which both the search field and the result column below
    // use.
    s.headerColumns.prepend(QStringLiteral("D1"));
    // Index 2 places the field after Serial No. and Date, so the order becomes Serial No., Date,
    // D1, Remarks, Amount. Reordering the shared fields would move it; the result columns also
    // show D1 third.
    s.fields.insert(2, FindField{issue ? QStringLiteral("Requisition No.") : QStringLiteral("Reference No."),
                                 FindKind::TextContained, QStringLiteral("D1"),
                                 issue ? QStringLiteral("Give requisition no. to find.")
                                       : QStringLiteral("Give reference no. to find.")});
    s.requiredLookups = {locationLookup(QStringLiteral("LocationFrom"), QStringLiteral("Location"))};
    s.columns = {
        {QStringLiteral("Serial No."), QStringLiteral("DocNo"), {}, true},
        {QString(6, u' ') + QStringLiteral("Date"), QStringLiteral("TranDate"), findDateText, true},
        {issue ? QStringLiteral("Requisition No.") : QStringLiteral(" Reference No."), QStringLiteral("D1"), {}, false},
        freeText({QStringLiteral("Remarks"), QStringLiteral("Desc"), {}, false}),
        freeText({QStringLiteral("Inventory Location"), QStringLiteral("Location"), {}, false}),
        {QString(8, u' ') + QStringLiteral("Amount"), QStringLiteral("TrAmount"), findAmountText, false},
        {QString(4, u' ') + QStringLiteral("Posted"), QStringLiteral("Posted"), findFlagText(QStringLiteral("Posted")), false},
        {QString(4, u' ') + QStringLiteral("Status"), QStringLiteral("Cancel"), findFlagText(QStringLiteral("Cancelled")),
         false},
    };
    return s;
}

}  // namespace

FindListParams FindMaterialIssues() { return note(true); }
FindListParams FindProductionNotes() { return note(false); }

}  // namespace documents
