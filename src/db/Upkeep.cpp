#include "db/Upkeep.h"

#include "db/Schema.h"

#include "db/KeptTotals.h"

#include "db/Connection.h"
#include "db/ShippedRows.h"

namespace db {

namespace {

bool rowExists(const QSqlDatabase& db, const QString& sql, int key) {
    return scalar(db, sql, {key}).toInt() > 0;
}

const ShippedTranType& tranTypeRow(int type) {
    for (const ShippedTranType& t : shippedTranTypes())
        if (t.tranType == type) return t;
    static const ShippedTranType none{0, {}, {}};
    return none;
}

}  // namespace

const QVector<UpkeepGroup>& upkeepRightGroups() {
    static const QVector<UpkeepGroup> groups = {
        {'A', {36, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174}},
        {'B', {48, 50, 130, 131, 175}},
        {'C', {206, 208}},
        {'D', {129}},
        {'E', {80, 81}},
    };
    return groups;
}

const QVector<UpkeepGroup>& upkeepTranTypeGroups() {
    static const QVector<UpkeepGroup> groups = {
        {'F', {90, 98, 99}},
        {'G', {95}},
        {'H', {100}},
    };
    return groups;
}

void runStartupUpkeep(const QSqlDatabase& db) {
    WriteGuard guard(db);

    // Children before parents: an account whose sub type goes in the second
    // step still carries its Level2ID and stays.
    exec(db, QStringLiteral("DELETE FROM AccLevel3 WHERE Level2ID IS NULL OR Level1ID IS NULL"));
    exec(db, QStringLiteral("DELETE FROM AccLevel2 WHERE TypeID IS NULL"));
    exec(db, QStringLiteral("DELETE FROM StockLevel3 WHERE SubCatID IS NULL OR CatID IS NULL"));
    exec(db, QStringLiteral("DELETE FROM StockLevel2 WHERE CatID IS NULL"));

    // Only the marker decides whether a group is added. A row of the group
    // that is already there (the marker alone having been removed) keeps its
    // name and its operator settings, instead of stopping the start-up on a
    // duplicate key.
    for (const UpkeepGroup& group : upkeepRightGroups()) {
        if (rowExists(db, QStringLiteral("SELECT COUNT(*) FROM userrights WHERE rightid = ?"),
                      group.ids.first()))
            continue;
        for (int id : group.ids)
            exec(db,
                 QStringLiteral("INSERT INTO userrights (rightid, RightType) VALUES (?, ?) "
                                "ON CONFLICT (rightid) DO NOTHING"),
                 {id, shippedRightName(id)});
    }
    for (const UpkeepGroup& group : upkeepTranTypeGroups()) {
        if (rowExists(db, QStringLiteral("SELECT COUNT(*) FROM TranType WHERE TranType = ?"),
                      group.ids.first()))
            continue;
        for (int type : group.ids) {
            const ShippedTranType& row = tranTypeRow(type);
            exec(db,
                 QStringLiteral("INSERT INTO TranType (TranType, Name, \"short\") VALUES (?, ?, ?) "
                                "ON CONFLICT (TranType) DO NOTHING"),
                 {type, row.name, row.shortName});
        }
    }
    // Files made before an index was added get it here; one already there stays.
    for (const QString& statement : schema::missingIndexStatements()) exec(db, statement);
    // The kept totals: summed anew from the lines when a trigger was dropped
    // or their grand figures disagree with the lines' (a tool upset them),
    // with the triggers put back.
    if (keptTotalsInDoubt(db)) {
        for (const QString& statement : keptTotalsTriggerStatements(true)) exec(db, statement);
        recomputeKeptTotals(db);
    }
    guard.commit();
}

}  // namespace db
