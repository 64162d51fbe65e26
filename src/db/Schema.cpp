/*
 * Declares each table of the SQLite file as data and turns those declarations into SQL. Small
 * column helpers feed one builder per table; buildTables() gathers the results, and tables() runs
 * it once and shares the list for the life of the program. The statement functions walk that list,
 * so its order is the order of creation, and the totals triggers come after the last table. A
 * column's Kind, not its builder, decides the SQL type and constraints, through
 * columnDefinition(). Names are quoted whenever they reach SQL, since some are SQL words or end in
 * no-break spaces.
 */
#include "db/Schema.h"

#include "db/KeptTotals.h"

namespace db::schema {

namespace {

// Sets nullable to false and key to true, which columnDefinition() turns into PRIMARY KEY NOT
// NULL. The writer must supply the value; tables keyed by a code pass Kind::Text.
Column key(const char* name, Kind kind = Kind::Whole) {
    return Column{QString::fromUtf8(name), kind, false, true};
}
// With AUTOINCREMENT, SQLite does not hand out the number of a deleted row again. An insert may
// still name the number itself, as the shipped rows do.
Column autoKey(const char* name) {
    return key(name, Kind::AutoNumber);
}
// Nullable stays true here, so a value left out of an insert is stored as Null, not as 0. Columns
// that must be present are built without this helper.
Column whole(const char* name) {
    return Column{QString::fromUtf8(name), Kind::Whole};
}
Column amount(const char* name) {
    return Column{QString::fromUtf8(name), Kind::Amount};
}
Column text(const char* name) {
    return Column{QString::fromUtf8(name), Kind::Text};
}
Column date(const char* name) {
    return Column{QString::fromUtf8(name), Kind::Date};
}
Column dateTime(const char* name) {
    return Column{QString::fromUtf8(name), Kind::DateTime};
}
// A column left out of an insert becomes 0, but an explicit Null is refused, because the
// definition carries both NOT NULL and DEFAULT 0.
Column yesNo(const char* name) {
    return Column{QString::fromUtf8(name), Kind::YesNo, false};
}
// The name must stay equal to what versionColumn() returns: this one creates the column, the other
// is what callers ask for it by.
Column version() {
    return Column{QStringLiteral("RowVersion"), Kind::Version, false};
}
// The document a child row belongs to: required, so that no line can exist
// without its header.
Column parentTranNo() {
    return Column{QStringLiteral("TranNo"), Kind::Whole, false};
}

// Shared by the ledger, stock and aging tables. createTableStatements() attaches it to the column
// named TranNo, and SQLite acts on the clause only when foreign_keys is on for the connection.
const Relation kCascadeOnTranNo{QStringLiteral("TranNo"), QStringLiteral("Transactions"),
                                QStringLiteral("TranNo")};

// The name is made from the table and its columns, for example ix_SubTransactions_AccCode. A
// changed column list therefore gives a new name, which missingIndexStatements() will create in an
// existing file; the index under the former name stays there.
Index index(const QString& table, const QStringList& columns) {
    return Index{QStringLiteral("ix_%1_%2").arg(table, columns.join(QLatin1Char('_'))), columns};
}

// Both ends are included: "Text", 1, 12 gives Text1 to Text12. A range whose start is above its
// end gives an empty list.
QVector<Column> numbered(const char* prefix, int from, int to, Column (*make)(const char*)) {
    QVector<Column> out;
    // The UTF-8 bytes are a temporary that lives only until the end of the append statement, so
    // make must copy the name at once, as the column helpers do through QString::fromUtf8.
    for (int i = from; i <= to; ++i)
        out.append(make(QStringLiteral("%1%2").arg(prefix).arg(i).toUtf8().constData()));
    return out;
}

// The header table that the ledger, stock and aging rows point to. It places its RowVersion column
// itself, so buildTables() leaves it out when adding that column to the others.
Table transactions() {
    Table t{QStringLiteral("Transactions"), {}, {}, {}};
    t.columns = {autoKey("TranNo"), whole("DocNo"),    whole("DocNo2"),    date("TranDate"),
                 text("Nature"),    whole("EmpID"),    whole("JobIDFrom"), whole("JobIDTo"),
                 text("Desc"),      whole("TranType"), text("D1"),         text("D1Date"),
                 text("D2"),        text("D2Date"),    whole("PartyCode"), whole("PartyCode2")};
    t.columns += numbered("Text", 1, 12, text);
    t.columns +=
        QVector<Column>{whole("Numeric1"),      whole("Numeric2"),     amount("Discount"),
                        amount("Tax1"),         amount("Tax2"),        amount("AdditionalTax"),
                        amount("Carriage"),     amount("TrAmount"),    amount("Received"),
                        amount("Balance"),      text("WordsAmt"),      whole("LocationFrom"),
                        whole("LocationTo"),    whole("FYID"),         whole("CompanyID"),
                        whole("UserAdded"),     dateTime("TimeAdded"), whole("UserEdited"),
                        dateTime("TimeEdited"), yesNo("Posted"),       yesNo("Cancel"),
                        yesNo("InvLedger"),     version()};
    // Numbering and the year documents look headers up by company, year, type and serial.
    // Balances and the closing stock walk a company's year of headers: their
    // marks and date come from the second index alone.
    // The cost pass picks a year's receipts of stock by type.
    t.indexes = {index(t.name, {"CompanyID", "FYID", "TranType", "DocNo"}),
                 index(t.name, {"CompanyID", "FYID", "Cancel", "Posted", "TranDate", "InvLedger"}),
                 index(t.name, {"CompanyID", "FYID", "TranType", "Cancel", "Posted", "TranDate", "InvLedger"})};
    return t;
}

// The TranNo index serves more than reading a document: when a header is deleted, SQLite looks up
// its child rows by this column and would otherwise scan the whole table.
Table subTransactions() {
    Table t{QStringLiteral("SubTransactions"), {}, {kCascadeOnTranNo}, {}};
    t.columns = {autoKey("Serial"), parentTranNo(),    whole("AccCode"),
                 text("AccName"),   text("Desc"),      amount("Debit"),
                 amount("Credit"),  amount("Balance"), text("Status")};
    // The last one covers the balances: a header's lines with their amounts.
    t.indexes = {index(t.name, {"TranNo"}), index(t.name, {"AccCode"}),
                 index(t.name, {"TranNo", "AccCode", "Debit", "Credit"})};
    return t;
}

// What the lines add up to per company, year, posted and cancelled state,
// month ("YYYY-MM" of the header's date) and account (AccountTotals) or item
// and stock mark (StockTotals), in ten-thousandths, with the number of lines
// counted: kept by the triggers of db/KeptTotals.
Table keptTotals(bool stock) {
    // There is no relation and no single-column key: a row belongs to a combination of values, and
    // the unique index built below is what identifies it.
    Table t{stock ? QStringLiteral("StockTotals") : QStringLiteral("AccountTotals"), {}, {}, {}};
    // NOT NULL matters for the key columns: SQLite treats Nulls as different from each other in a
    // unique index, so a Null would let the same combination appear twice.
    const auto required = [](const char* name, Kind kind) { return Column{QString::fromUtf8(name), kind, false}; };
    // The order is relied on below: identifying columns first, then exactly three counted columns.
    t.columns = {required("CompanyID", Kind::Whole), required("FYID", Kind::Whole), yesNo("Posted"), yesNo("Cancel")};
    if (stock) t.columns.append(yesNo("InvLedger"));
    t.columns.append(required("Period", Kind::Text));
    // The sums are Whole, not Amount, because they are held in ten-thousandths: 12.5 is kept as
    // 125000. Integers add and subtract exactly, so taking a line back out leaves no rounding
    // remainder.
    if (stock)
        t.columns += QVector<Column>{required("ItemCode", Kind::Text), required("StockIn", Kind::Whole),
                                     required("StockOut", Kind::Whole)};
    else
        t.columns += QVector<Column>{required("AccCode", Kind::Whole), required("Debit", Kind::Whole),
                                     required("Credit", Kind::Whole)};
    t.columns.append(required("Lines", Kind::Whole));
    QStringList keyColumns;
    // Leaves out the last three columns, the two sums and Lines. AccountTotals has 9 columns, so
    // its first 6 form the key; StockTotals has 10, so its first 7 do. A further counted column
    // needs this number raised, or a sum would become part of the key.
    for (int i = 0; i < t.columns.size() - 3; ++i) keyColumns << t.columns[i].name;
    // Built by hand rather than by index(), because it must be unique and its name does not list
    // the columns. It allows one row per combination.
    Index key{QStringLiteral("ix_%1_Key").arg(t.name), keyColumns, true};
    t.indexes = {key};
    // An item's quantity in hand (the stock panel of the documents) is read
    // by item: its few months rather than every item's.
    if (stock) t.indexes.append(index(t.name, {"ItemCode", "CompanyID", "FYID", "Posted", "Cancel", "InvLedger"}));
    return t;
}

// Here FlowId is the automatic key and Serial is an ordinary number, whereas in SubTransactions
// the automatic key is Serial itself.
Table stockFlow() {
    Table t{QStringLiteral("StockFlow"), {}, {kCascadeOnTranNo}, {}};
    t.columns = {
        autoKey("FlowId"),     parentTranNo(),         whole("Serial"),    text("ItemCode"),
        text("ItemName"),      text("ProductSerials"), text("Packing"),    whole("Packs"),
        whole("PackPcs"),      amount("StockIn"),      amount("StockOut"), text("Unit"),
        amount("Rate"),        amount("GrossAmt"),     amount("DiscRate"), amount("DiscAmt"),
        amount("ItemValue"),   yesNo("Tax1RateType"),  amount("Tax1Rate"), amount("Tax1Amt"),
        yesNo("Tax2RateType"), amount("Tax2Rate"),     amount("Tax2Amt"),  amount("TotalInclTax"),
        whole("LocationID"),   whole("JobID"),         amount("Balance")};
    // The last one covers the closing stock: a header's stock lines with their quantities.
    t.indexes = {index(t.name, {"TranNo"}), index(t.name, {"ItemCode"}),
                 index(t.name, {"TranNo", "ItemCode", "StockIn", "StockOut"})};
    return t;
}

// One layout serves both sides. With vendorSide set, the table gains the VendorInvNo column and an
// index that starts with it.
Table aging(const char* name, bool vendorSide) {
    Table t{QString::fromUtf8(name), {}, {kCascadeOnTranNo}, {}};
    t.columns = {autoKey("Serial"), parentTranNo(), whole("DocNo"), whole("DocNo2")};
    // Inserted in the middle, so every later column of AgingCr sits one place further on than in
    // AgingDr. Code that works by position instead of by name must allow for that.
    if (vendorSide) t.columns.append(text("VendorInvNo"));
    t.columns += QVector<Column>{
        date("TranDate"),     date("TranDate2"),       whole("PartyCode"),   whole("TranType"),
        amount("TrAmount"),   amount("TrAmountExTax"), amount("Return"),     amount("Payment"),
        amount("WHTaxRt"),    amount("WHTax"),         amount("FloodTaxRt"), amount("FloodTax"),
        amount("STRt"),       amount("STax"),          amount("AdvAdj"),     amount("Discount"),
        amount("TotPayment"), whole("FYID"),           whole("CompanyID"),   whole("InvType")};
    // The rows of one invoice share its kind (InvType: the invoice's own type,
    // or 11 for one typed as an opening balance), its serial (or the vendor's
    // number), date and party within a year and company.
    // A party's open items (the pending list of a receipt or payment) are
    // read by party.
    t.indexes = {index(t.name, {"TranNo"}),
                 index(t.name, {"DocNo", "TranDate", "PartyCode", "FYID", "CompanyID"}),
                 index(t.name, {"PartyCode", "FYID", "CompanyID"})};
    // The condition must match the one that adds the column: an index naming a column the table
    // lacks makes CREATE INDEX fail.
    if (vendorSide)
        t.indexes.append(
            index(t.name, {"VendorInvNo", "TranDate", "PartyCode", "FYID", "CompanyID"}));
    return t;
}

// Takes the columns by value and moves them into the table. Relations and indexes start empty; a
// caller that needs them fills them in on the returned table, as CompanyItemCosts does.
Table simple(const char* name, QVector<Column> columns) {
    return Table{QString::fromUtf8(name), std::move(columns), {}, {}};
}

// Parents are appended before the tables that refer to them: Transactions ahead of its lines,
// StockLevel3 ahead of CompanyItemCosts. createStatements() keeps this order, so a new child table
// belongs after its parent.
QVector<Table> buildTables() {
    QVector<Table> all;
    // Documents.
    all.append(transactions());
    all.append(subTransactions());
    // False makes AccountTotals, true makes StockTotals.
    all.append(keptTotals(false));
    all.append(keptTotals(true));
    all.append(stockFlow());
    all.append(aging("AgingDr", false));
    all.append(aging("AgingCr", true));
    all.append(simple("TranType", {key("TranType"), text("Name"), text("short")}));

    // Charts and master data.
    all.append(simple("AccLevel1", {key("TypeID"), text("Type"), whole("NatureID")}));
    // TypeID points to AccLevel1 by value only. No Relation is declared between the chart levels,
    // so SQLite neither checks the link nor deletes lower levels along with an upper one.
    all.append(simple("AccLevel2", {key("Level2ID"), text("L2AccName"), whole("TypeID")}));
    all.append(simple(
        "AccLevel3",
        {key("AccCode"),        text("AccName"),     whole("Level1ID"),      whole("Level2ID"),
         text("Contact"),       text("Address"),     text("Branch"),         text("AccountTitle"),
         text("AccountNo"),     text("Phone"),       text("Mobile"),         text("Fax"),
         text("EMail"),         text("Website"),     text("SalesTaxRegnNo"), text("NTN"),
         amount("CreditLimit"), text("CreditTerms"), text("Remarks"),        yesNo("Default"),
         whole("EmpID"),        whole("SectorID"),   whole("Region1ID"),     whole("Region2ID")}));
    all.append(simple("FS", {key("FSID"), text("FSType")}));
    all.append(simple("FSNature", {key("NatureID"), whole("FSID"), text("AccNatureTop")}));
    // Has no key column, so keyColumn() gives nullptr for it.
    all.append(
        simple("TempBS", {whole("TypeID"), whole("NatureID"), text("Type"), amount("Balance")}));
    // Text keys compare without regard to case, so "abc" and "ABC" count as the same category and
    // the second insert fails.
    all.append(simple("StockLevel1", {key("CatID", Kind::Text), text("CatName")}));
    all.append(
        simple("StockLevel2", {key("SubCatID", Kind::Text), text("SubCatName"), text("CatID")}));
    all.append(simple("StockLevel3", {key("ItemCode", Kind::Text),
                                      text("ItemName"),
                                      text("Description"),
                                      whole("BrandID"),
                                      text("Rack"),
                                      amount("PurchasePrice"),
                                      amount("SellingPrice"),
                                      amount("sellingprice2"),
                                      amount("sellingprice3"),
                                      whole("PackPcs"),
                                      text("Unit"),
                                      amount("ReorderLevel"),
                                      yesNo("Tax1RateType"),
                                      amount("Tax1Rate"),
                                      yesNo("Tax2RateType"),
                                      amount("Tax2Rate"),
                                      amount("valuationcost1"),
                                      amount("ValuationCost2"),
                                      yesNo("ValuationType"),
                                      yesNo("Status"),
                                      text("CatID"),
                                      text("SubCatID")}));
    all.append(
        simple("StockLocation", {key("LocationID"), text("LocationName"), text("Description")}));
    all.append(simple("Brands", {autoKey("BrandID"), text("BrandName")}));
    all.append(simple("Employees",
                      {autoKey("EmpID"), text("EmpName"), text("FatherName"), text("Address"),
                       text("Telephone"), text("EMail"), date("DateofBirth"), text("NICNo"),
                       text("Department"), text("Designation"), text("Salary"), date("DateJoin"),
                       date("DateLeft"), text("Remarks"), text("Reference"), yesNo("Status")}));
    all.append(simple("Regions1", {autoKey("Region1ID"), text("Region1Name")}));
    all.append(simple("Regions2", {autoKey("Region2ID"), text("Region2Name"), whole("Region1ID")}));
    all.append(simple("BizSectors", {autoKey("SectorID"), text("SectorName")}));
    // The job window stores what was typed into the two cost boxes, unchecked, so they stay text.
    all.append(simple("Jobs", {autoKey("JobID"), whole("JobNo"), date("JobDate"), text("JobDesc"),
                               text("OrderRefDate"), text("ExpDeliveryDate"), whole("CustomerCode"),
                               text("CustomerName"), text("Address"), text("Telephone"),
                               text("Contact"), text("EstimatedCost"), text("ValueofWork"),
                               whole("InchargeID"), text("CompletionDate"), yesNo("Status"),
                               text("DeliveryRefDate"), text("Remarks")}));

    // Companies, users, years and settings.
    all.append(simple("Companies", {key("CompanyID"),
                                    text("Name"),
                                    text("Address"),
                                    text("telephones"),
                                    text("Fax"),
                                    text("EMail"),
                                    text("Website"),
                                    text("NTN"),
                                    text("SalesTaxReg"),
                                    text("Description"),
                                    yesNo("Active"),
                                    yesNo("Status"),
                                    whole("StockMovement"),
                                    whole("stocklocationid"),
                                    whole("QF"),
                                    whole("QTM"),
                                    whole("POF"),
                                    whole("POTM"),
                                    whole("DCF"),
                                    whole("DCTM"),
                                    whole("SIF"),
                                    whole("SITM"),
                                    whole("SIFtax"),
                                    whole("SITMtax"),
                                    whole("cserial"),
                                    text("Country"),
                                    text("currencyname"),
                                    text("ccode"),
                                    text("termspo"),
                                    text("termsquote")}));
    all.append(simple("FinancialYear", {key("FYID"), text("Abbreviation"),
                                        date("FinancialYearStart"), date("FinancialYearEnd")}));
    all.append(simple("Users", {key("UserID"), text("UserName"), text("Password"), text("Notes")}));
    {
        // Built in two steps because the columns operator1 to operator9 are generated rather than
        // listed. RowVersion follows them, added by the loop at the end of this function.
        Table rights = simple("userrights", {key("rightid"), text("RightType")});
        rights.columns += numbered("operator", 1, 9, yesNo);
        all.append(rights);
    }
    all.append(simple("BusinessInfo", {whole("CompanyID"), whole("UserID"), whole("FYID")}));
    // These two columns are built directly because their names come as QString from the functions
    // that hold the exact spelling, while the helpers take plain literals.
    all.append(simple("Currencies",
                      {key("Serial"), text("Country"), Column{currencySymbolColumn(), Kind::Text},
                       Column{currencyNameColumn(), Kind::Text}}));
    all.append(simple("HelpIndex", {key("ID"), text("Heading"), text("Matter")}));

    // What each company's and year's last weighted-average cost pass left for
    // an item, whichever program on the file ran it: the cost that company's
    // windows read (ValuationCost2 is one for every company).
    {
        // The three identifying columns are required so that the unique index below can hold one
        // row per company, year and item. Cost itself may be Null.
        Table costs = simple("CompanyItemCosts",
                             {Column{QStringLiteral("CompanyID"), Kind::Whole, false},
                              Column{QStringLiteral("FYID"), Kind::Whole, false},
                              Column{QStringLiteral("ItemCode"), Kind::Text, false}, amount("Cost")});
        // Deleting an item deletes its costs. SQLite needs the parent column to be a primary key
        // or unique, which ItemCode in StockLevel3 is.
        costs.relations = {Relation{QStringLiteral("ItemCode"), QStringLiteral("StockLevel3"),
                                    QStringLiteral("ItemCode")}};
        // The unique index has ItemCode in third place, so it is no help when searching by item
        // alone. The second index serves that search, including the one SQLite makes when an item
        // is deleted.
        costs.indexes = {Index{QStringLiteral("ix_CompanyItemCosts_Key"),
                               {QStringLiteral("CompanyID"), QStringLiteral("FYID"), QStringLiteral("ItemCode")},
                               true},
                         index(costs.name, {QStringLiteral("ItemCode")})};
        all.append(costs);
    }

    // Appends RowVersion as the last column. Transactions is passed over because it already has
    // one, and a duplicate column name would make CREATE TABLE fail. contains() compares exact
    // case, so versionedTables() must spell each name as it is declared here, including the
    // lower-case userrights.
    for (Table& t : all)
        if (t.name != QStringLiteral("Transactions") && versionedTables().contains(t.name)) t.columns.append(version());
    return all;
}

}  // namespace

// The pointer leads into this table's own column list and is valid only while the table exists and
// its columns are not changed.
const Column* Table::column(const QString& wanted) const {
    for (const Column& c : columns)
        if (c.name.compare(wanted, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// AccountTotals, StockTotals and CompanyItemCosts also give nullptr: their rows are identified by
// a unique index over several columns, not by a column marked key.
const Column* Table::keyColumn() const {
    for (const Column& c : columns)
        if (c.key) return &c;
    return nullptr;
}

QString versionColumn() {
    return QStringLiteral("RowVersion");
}

// buildTables() calls this while the list in tables() is still being built, so it must not call
// tables() or table(): that would re-enter an initialization in progress.
QStringList versionedTables() {
    static const QStringList names = {
        QStringLiteral("Transactions"), QStringLiteral("AccLevel1"),   QStringLiteral("AccLevel2"),
        QStringLiteral("AccLevel3"),    QStringLiteral("StockLevel1"), QStringLiteral("StockLevel2"),
        QStringLiteral("StockLevel3"),  QStringLiteral("StockLocation"), QStringLiteral("Brands"),
        QStringLiteral("Employees"),    QStringLiteral("Regions1"),    QStringLiteral("Regions2"),
        QStringLiteral("BizSectors"),   QStringLiteral("Jobs"),        QStringLiteral("Companies"),
        QStringLiteral("FinancialYear"), QStringLiteral("Users"),      QStringLiteral("userrights"),
        QStringLiteral("Currencies")};
    return names;
}

// Built on the first call, which C++ guarantees to run once even with several threads, and const
// afterwards. Pointers from table() and from column() on its entries therefore stay valid for the
// whole run.
const QVector<Table>& tables() {
    static const QVector<Table> all = buildTables();
    return all;
}

const Table* table(const QString& name) {
    for (const Table& t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// The two no-break spaces are built from their code so that they can be seen in the source. An
// ordinary space is another character and would not match the column.
QString currencySymbolColumn() {
    return QStringLiteral("CCode") + QString(2, QChar(0x00A0));
}
// The spelling is the stored column name; a corrected one would not find the column in existing
// files.
QString currencyNameColumn() {
    return QStringLiteral("Curency") + QString(2, QChar(0x00A0));
}

// A quote inside the name is doubled before the outer quotes go on, as SQL requires: a"b becomes
// "a""b". In the other order the outer quotes would be doubled too.
QString quoted(const QString& identifier) {
    QString inner = identifier;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// For Regions1 with Region1ID and Region1Name it gives INSERT INTO "Regions1" ("Region1ID",
// "Region1Name") VALUES (?, ?). The caller binds its values in the same order, and the list must
// hold at least one column for the SQL to be valid.
QString insertStatement(const QString& tableName, const QStringList& columns) {
    QStringList names;
    QStringList marks;
    for (const QString& c : columns) {
        names.append(quoted(c));
        marks.append(QStringLiteral("?"));
    }
    // The arg() call with several strings fills all places in one pass, so a percent sign and
    // digit inside a name are not taken for a further place.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoted(tableName), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
}

// Only Whole and Text look at nullable; the other kinds fix by themselves whether Null is
// accepted. Setting nullable to false on an Amount or Date column therefore has no effect in the
// database.
QString columnDefinition(const Column& c) {
    switch (c.kind) {
        // SQLite accepts AUTOINCREMENT only on a column declared exactly INTEGER PRIMARY KEY.
        case Kind::AutoNumber:
            return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        case Kind::Whole:
            return c.key ? QStringLiteral("INTEGER PRIMARY KEY NOT NULL")
                         : (c.nullable ? QStringLiteral("INTEGER")
                                       : QStringLiteral("INTEGER NOT NULL"));
        case Kind::Amount:
            return QStringLiteral("REAL");
        case Kind::Text:
            // A text key needs NOT NULL spelled out: SQLite would otherwise accept Null keys.
            return c.key ? QStringLiteral("TEXT COLLATE NOCASE PRIMARY KEY NOT NULL")
                         : (c.nullable ? QStringLiteral("TEXT COLLATE NOCASE")
                                       : QStringLiteral("TEXT COLLATE NOCASE NOT NULL"));
        // Text in year-month-day order sorts as the dates do, so comparisons and indexes on a date
        // column work without conversion.
        case Kind::Date:
        case Kind::DateTime:
            return QStringLiteral("TEXT");
        // For Posted this gives CHECK ("Posted" IN (0, 1)), so a 2 is refused by the database
        // itself. The column's own name is needed in the text, hence the quoting.
        case Kind::YesNo:
            return QStringLiteral("INTEGER NOT NULL DEFAULT 0 CHECK (%1 IN (0, 1))")
                .arg(quoted(c.name));
        // The default also meets SQLite's rule that a NOT NULL column added to an existing table
        // needs a default other than Null.
        case Kind::Version:
            return QStringLiteral("INTEGER NOT NULL DEFAULT 0");
    }
    // Reached only by a value outside the enumeration. The switch has no default branch, so
    // compilers can warn when a new Kind is not handled.
    return QStringLiteral("TEXT");
}

// With unique and ifMissing both set, the text starts CREATE UNIQUE INDEX IF NOT EXISTS; with
// neither, CREATE INDEX. The optional words carry their own trailing space so that no double space
// appears.
QString createIndexStatement(const Table& t, const Index& ix, bool ifMissing) {
    QStringList cols;
    for (const QString& c : ix.columns) cols.append(quoted(c));
    return QStringLiteral("CREATE %1INDEX %2%3 ON %4 (%5)")
        .arg(ix.unique ? QStringLiteral("UNIQUE ") : QString(),
             ifMissing ? QStringLiteral("IF NOT EXISTS ") : QString(), quoted(ix.name), quoted(t.name),
             cols.join(QStringLiteral(", ")));
}

// IF NOT EXISTS looks at the index's name alone, so an index of that name with other columns is
// left as it is. The tables and the indexed columns must already be in the file.
QStringList missingIndexStatements() {
    QStringList out;
    for (const Table& t : tables())
        for (const Index& ix : t.indexes) out.append(createIndexStatement(t, ix, true));
    return out;
}

// The table's own statement comes first, because its indexes can only be created once it exists.
QStringList createTableStatements(const Table& t) {
    QStringList out;
    QStringList defs;
    for (const Column& c : t.columns) {
        QString def = quoted(c.name) + QLatin1Char(' ') + columnDefinition(c);
        // The match is in exact case, so a relation must spell its column as the table does. For a
        // child row it yields "TranNo" INTEGER NOT NULL REFERENCES "Transactions"("TranNo") ON
        // DELETE CASCADE.
        for (const Relation& r : t.relations)
            if (r.column == c.name)
                def += QStringLiteral(" REFERENCES %1(%2) ON DELETE CASCADE")
                           .arg(quoted(r.parentTable), quoted(r.parentColumn));
        defs.append(def);
    }
    out.append(QStringLiteral("CREATE TABLE %1 (\n  %2\n)")
                   .arg(quoted(t.name), defs.join(QStringLiteral(",\n  "))));
    for (const Index& ix : t.indexes) out.append(createIndexStatement(t, ix, false));
    return out;
}

// The triggers come last because SQLite requires the table a trigger is attached to when the
// trigger is created.
QStringList createStatements() {
    QStringList out;
    for (const Table& t : tables()) out += createTableStatements(t);
    out += keptTotalsTriggerStatements(false);
    return out;
}

}  // namespace db::schema
