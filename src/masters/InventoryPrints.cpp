/*
 * Builds and previews four printed lists: the inventory chart, its price list, the services rate
 * list and one brand's price list. Each print function hands run() a layout, a step that opens the
 * rows into the caller's slot and a binder that turns those flat rows into parent and child rows.
 * The queries use left joins, so a parent without children still comes back, as a row whose child
 * columns are Null. parentsWithChildren() relies on the order of the rows, and the layouts name
 * the same columns that the queries select and the binders pass on.
 */
#include "masters/InventoryPrints.h"
#include "platform/Fonts.h"

#include "db/DbError.h"
#include "db/Decimal.h"
#include "db/Format.h"
#include "db/Recordset.h"
#include "masters/Inventory.h"
#include "masters/ReportHandOver.h"
#include "platform/MessageBox.h"

namespace masters::InventoryPrints {

namespace {
using C = platform::ReportControl;

const QColor kGreyFill(224, 224, 224);
const QColor kGreyText(128, 128, 128);
constexpr int kWidth = 9360;

// The size goes through setPointSizeF because the layouts use fractions such as 8.25 and 14.25,
// which the integer setter could not hold.
QFont font(double points, bool bold = false) {
    QFont f(platform::printFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// A selling price with the decimals it holds, two at least, up to four.
QString price(const QVariant& v) { return db::formatQuantity(db::Decimal::fromVariant(v)); }

// Header, empty page header and the common page footer.
platform::ReportLayout frame(const QString& title) {
    // The title is stored twice, as the layout's title and as the text of the heading label. A
    // caller that changes l.title afterwards, as brandPricesLayout() does, leaves the printed
    // heading as it was.
    platform::ReportLayout l;
    l.title = title;
    l.reportHeader = platform::ReportBand(800);
    // This label and PrintByLbl start out empty and carry a name, so that their text can be set
    // once the layout is built.
    l.reportHeader.add(C::label(QString(), 0, 0, kWidth, 380).named(QStringLiteral("CoName"))
                           .withFont(font(14.25, true)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    l.reportHeader.add(C::label(title, 0, 400, kWidth, 320).named(QStringLiteral("RptLbl"))
                           .withFont(font(12, true)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    l.pageHeader.visible = false;
    l.pageFooter = platform::ReportBand(420);
    l.pageFooter.add(C::line(0, 60, kWidth, 0));
    l.pageFooter.add(C::pageText(QStringLiteral("Date %d"), 0, 120, 3500, 240).withFont(font(8.25)));
    l.pageFooter.add(C::pageText(QStringLiteral("Page  %p  of  %P"), 3600, 120, 2010, 240)
                         .withFont(font(8.25)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    // The width is taken from kWidth so that the right-aligned text ends at the page's right edge:
    // 5616 + 3744 = 9360.
    l.pageFooter.add(C::label(QString(), 5616, 120, kWidth - 5616, 240).named(QStringLiteral("PrintByLbl"))
                         .withFont(font(8.25)).aligned(Qt::AlignRight | Qt::AlignTop));
    l.reportFooter.visible = false;
    return l;
}

// Tells a row of the left join that matched from one that did not. An empty but stored text counts
// as present, since only Null is tested.
bool present(const platform::ReportContext& c, const char* column) {
    return !c.value(QString::fromLatin1(column)).isNull();
}

// Opens the rows first, then lets afterRead adjust the layout from them, then fills the currency
// caption and shows the preview. The layout is taken by value, so these changes touch this one
// print only. The text in what completes the sentence "The ... could not be read for printing."
bool run(QWidget* parent, session::RecordsetPtr& slot, platform::ReportLayout layout, const QString& what,
         const std::function<void()>& open, const ReportHandOver::Binder& bind,
         const std::function<void(platform::ReportLayout&)>& afterRead = {}) {
    try {
        open();
        // Stays inside the try so that a db::DbError thrown while the opened rows are read ends in
        // the same message as a failed query.
        if (afterRead) afterRead(layout);
    } catch (const db::DbError& e) {
        // Drops whatever the slot holds, so that a failed read leaves no recordset behind with the
        // caller.
        slot.reset();
        platform::inform(parent, QStringLiteral("The %1 could not be read for printing. ").arg(what) + e.message(),
                         layout.title);
        return false;
    }
    // The currency caption of the price lines.
    if (platform::ReportControl* c = layout.findControl(QStringLiteral("CurrLbl")))
        c->text = session::loginState().CurrencySymbol;
    return ReportHandOver::preview(std::move(layout), slot, bind, parent);
}

}  // namespace

// Splits joined rows into parents and their children by comparing each row's key with the previous
// row's only. Rows of one parent must therefore be adjacent, or that parent is added twice. For
// example, the rows (0101, item A), (0101, item B), (0102, Null) give two parents, the first with
// two children and the second with none.
platform::ReportData parentsWithChildren(const db::Recordset& rows, const QStringList& parentColumns,
                                         const QStringList& childColumns, const QString& childKey) {
    platform::ReportRows parents(parentColumns);
    QVector<platform::ReportRows> children;
    db::Recordset r = rows;
    QVector<QVariant> last;
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        QVector<QVariant> key;
        for (const QString& c : parentColumns) key << r.value(c);
        // The isEmpty test makes the first row open a parent whatever its key, so children.back()
        // below has an element to work on.
        if (children.isEmpty() || key != last) {
            parents.addRow(key);
            children.append(platform::ReportRows(childColumns));
            last = key;
        }
        // Comes after the parent is added, so a parent whose only row has a Null child key is kept
        // and just gets no child.
        if (r.isNull(childKey)) continue;
        QVector<QVariant> values;
        // "One" is not a column of any query here: it is a constant 1 given to each child row, so
        // that summing it counts the items.
        for (const QString& c : childColumns) values << (c == QLatin1String("One") ? QVariant(1) : r.value(c));
        children.back().addRow(values);
    }
    platform::ReportData data(parents);
    // parents and children grow together, so index i means the same parent in both.
    for (int i = 0; i < children.size(); ++i)
        if (!children[i].isEmpty()) data.setChildRows(i, children[i]);
    return data;
}

// ---- The chart and the price list.

void openItemList(session::RecordsetPtr& slot, const QSqlDatabase& db, const QString& catId, const QString& subCatId) {
    // Both joins are left joins, so a category without sub-categories and a sub-category without
    // items still give a row.
    QString sql = QStringLiteral(
        "SELECT l1.CatID, l1.CatName, l2.SubCatID, l2.SubCatName, l3.ItemCode, l3.ItemName, l3.SellingPrice "
        "FROM StockLevel1 l1 LEFT JOIN StockLevel2 l2 ON l2.CatID = l1.CatID COLLATE NOCASE");
    QVariantList binds;
    if (!subCatId.isEmpty()) {
        // The condition belongs to the join, not to WHERE, so a category without that sub-category
        // keeps its row with Null sub-category columns. With subCatId given and catId empty, the
        // other categories would thus still be listed, by their headers alone.
        sql += QStringLiteral(" AND l2.SubCatID = ? COLLATE NOCASE");
        binds << subCatId;
    }
    sql += QStringLiteral(" LEFT JOIN StockLevel3 l3 ON l3.SubCatID = l2.SubCatID COLLATE NOCASE "
                          "WHERE l1.CatID <> ? COLLATE NOCASE");
    // The placeholders are positional, so values are appended in the order the question marks
    // appear in the text: sub-category, "Service", category.
    binds << kServiceCategory;
    if (!catId.isEmpty()) {
        sql += QStringLiteral(" AND l1.CatID = ? COLLATE NOCASE");
        binds << catId;
    }
    // The grouping by CatID and parentsWithChildren() both need the rows of one category and of
    // one sub-category to be adjacent.
    sql += QStringLiteral(" ORDER BY l1.CatID, l2.SubCatID, l3.ItemCode");
    ReportHandOver::open(slot, db, sql, binds);
}

// Three levels print: the group header for a category, the detail band for a sub-category and the
// child band for an item. The two kinds share codes and names; only the chart has the count in the
// group footer, and only the price list has the price columns.
platform::ReportLayout itemListLayout(ItemList kind) {
    const bool prices = kind == ItemList::PriceList;
    platform::ReportLayout l =
        frame(prices ? QStringLiteral("Chart of Inventory Items - Price List") : QStringLiteral("Chart of Inventory Items"));

    platform::ReportGroup cats = platform::ReportGroup::byColumn(QStringLiteral("CatID"));
    cats.keepWithFirstDetail = true;
    cats.header = platform::ReportBand(340);
    cats.header.add(C::box(0, 20, 1440, 300).filled(kGreyFill));
    cats.header.add(C::box(1584, 20, 7782, 300).filled(kGreyFill));
    cats.header.add(C::field(QStringLiteral("CatID"), 144, 50, 1296, 260).withFont(font(11.25, true)));
    cats.header.add(C::field(QStringLiteral("CatName"), 1728, 50, 7600, 260).withFont(font(11.25, true)));
    if (prices) {
        cats.footer.visible = false;
    } else {
        cats.footer = platform::ReportBand(320);
        cats.footer.add(C::label(QStringLiteral("Total Number of Items :-"), 4000, 40, 4352, 240)
                            .withFont(font(9, true)).aligned(Qt::AlignRight | Qt::AlignTop));
        // Adds up the "One" of every child row in the category group. The sum arrives in scaled
        // decimal units, so three items come as 3 * kScale and the division prints 3.
        cats.footer.add(C::sum(QStringLiteral("One"), platform::SumScope::Group, 8352, 40, 1005, 240)
                            .overGroup(0).overChildRows()
                            .formattedUnits([](qint64 units) { return QString::number(units / db::Decimal::kScale); })
                            .withFont(font(9, true)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    }
    l.groups << cats;

    // The sub-category rows themselves; a category without any prints its header alone.
    l.detail = platform::ReportBand(300);
    l.detail.visibleWhen = [](const platform::ReportContext& c) { return present(c, "SubCatID"); };
    l.detail.add(C::field(QStringLiteral("SubCatID"), 144, 40, 1440, 240).withFont(font(9.75, true)).coloured(kGreyText));
    // The price list narrows the name to end at 1728 + 5475 = 7203, clear of the price heading at
    // 7900; the item names below end at 7200, before the currency caption at 7344.
    l.detail.add(C::field(QStringLiteral("SubCatName"), 1728, 40, prices ? 5475 : 7600, 240)
                     .withFont(font(9.75, true)).coloured(kGreyText));
    if (prices) {
        l.detail.add(C::label(QStringLiteral("Price"), 7900, 60, 1019, 220)
                         .withFont(font(8.25, true)).aligned(Qt::AlignRight | Qt::AlignTop));
        l.detail.add(C::label(QStringLiteral("Rs."), 8928, 60, 435, 220)
                         .withFont(font(8.25, true)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    }

    l.childDetail = platform::ReportBand(240);
    l.childDetail.add(C::field(QStringLiteral("ItemCode"), 144, 0, 1446, 240).withFont(font(9)));
    l.childDetail.add(C::field(QStringLiteral("ItemName"), 1728, 0, prices ? 5472 : 7632, 240).withFont(font(9)));
    if (prices) {
        // Empty until run() finds it by name and sets the currency symbol. The chart has no such
        // label, and run() then skips that step.
        l.childDetail.add(C::label(QString(), 7344, 0, 585, 240).named(QStringLiteral("CurrLbl"))
                              .withFont(font(9)).aligned(Qt::AlignRight | Qt::AlignTop));
        l.childDetail.add(C::field(QStringLiteral("SellingPrice"), 7920, 0, 1305, 240).formatted(&price)
                              .withFont(font(9)).aligned(Qt::AlignRight | Qt::AlignTop));
    }
    return l;
}

bool printItemList(QWidget* parent, session::RecordsetPtr& slot, const QSqlDatabase& db, ItemList kind,
                   const QString& catId, const QString& subCatId) {
    return run(
        parent, slot, itemListLayout(kind), QStringLiteral("chart of inventory"),
        [&] { openItemList(slot, db, catId, subCatId); },
        [](const db::Recordset& rows) {
            // The category columns are part of the parent key and so repeat on each sub-category's
            // parent row, where the layout's group on CatID gathers them again.
            return parentsWithChildren(rows,
                                       {QStringLiteral("CatID"), QStringLiteral("CatName"), QStringLiteral("SubCatID"),
                                        QStringLiteral("SubCatName")},
                                       {QStringLiteral("ItemCode"), QStringLiteral("ItemName"),
                                        QStringLiteral("SellingPrice"), QStringLiteral("One")},
                                       QStringLiteral("ItemCode"));
        });
}

// ---- Services rate list.

void openServiceRates(session::RecordsetPtr& slot, const QSqlDatabase& db, const QString& subCatId) {
    // The Status test sits in the join, so a service category whose services are all inactive
    // keeps its row and prints without lines. The sub-category filter below can go into WHERE,
    // because here StockLevel2 is the table the rows start from.
    QString sql = QStringLiteral(
        "SELECT l2.SubCatID, l2.SubCatName, l3.ItemCode, l3.ItemName, l3.SellingPrice FROM StockLevel2 l2 "
        "LEFT JOIN StockLevel3 l3 ON l3.SubCatID = l2.SubCatID COLLATE NOCASE AND l3.Status = 0 "
        "WHERE l2.CatID = ? COLLATE NOCASE");
    QVariantList binds{kServiceCategory};
    if (!subCatId.isEmpty()) {
        sql += QStringLiteral(" AND l2.SubCatID = ? COLLATE NOCASE");
        binds << subCatId;
    }
    sql += QStringLiteral(" ORDER BY l2.SubCatID, l3.ItemCode");
    ReportHandOver::open(slot, db, sql, binds);
}

// No group is needed: each service category is a parent row printed by the detail band, with its
// services in the child band.
platform::ReportLayout serviceRatesLayout() {
    platform::ReportLayout l = frame(QStringLiteral("Services Rate List"));
    l.detail = platform::ReportBand(320);
    l.detail.add(C::field(QStringLiteral("SubCatID"), 0, 40, 1440, 240).withFont(font(9.75, true)).coloured(kGreyText));
    l.detail.add(C::field(QStringLiteral("SubCatName"), 1584, 40, 7620, 240).withFont(font(9.75, true)).coloured(kGreyText));
    l.detail.add(C::label(QStringLiteral("Price"), 7920, 300, 855, 220)
                     .withFont(font(8.25, true)).aligned(Qt::AlignRight | Qt::AlignTop));
    l.detail.add(C::label(QStringLiteral("Rs."), 8784, 300, 435, 220)
                     .withFont(font(8.25, true)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    // Replaces the 320 given above, as the price headings sit below the name line and reach down
    // to 300 + 220 = 520.
    l.detail.height = 540;
    l.childDetail = platform::ReportBand(240);
    l.childDetail.add(C::field(QStringLiteral("ItemCode"), 144, 0, 1455, 240).withFont(font(9)));
    l.childDetail.add(C::field(QStringLiteral("ItemName"), 1728, 0, 5475, 240).withFont(font(9)));
    l.childDetail.add(C::label(QString(), 7344, 0, 585, 240).named(QStringLiteral("CurrLbl"))
                          .withFont(font(9)).aligned(Qt::AlignRight | Qt::AlignTop));
    l.childDetail.add(C::field(QStringLiteral("SellingPrice"), 7920, 0, 1305, 240).formatted(&price)
                          .withFont(font(9)).aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

bool printServiceRates(QWidget* parent, session::RecordsetPtr& slot, const QSqlDatabase& db, const QString& subCatId) {
    return run(
        parent, slot, serviceRatesLayout(), QStringLiteral("services"), [&] { openServiceRates(slot, db, subCatId); },
        [](const db::Recordset& rows) {
            return parentsWithChildren(rows, {QStringLiteral("SubCatID"), QStringLiteral("SubCatName")},
                                       {QStringLiteral("ItemCode"), QStringLiteral("ItemName"),
                                        QStringLiteral("SellingPrice")},
                                       QStringLiteral("ItemCode"));
        });
}

// ---- Price list of a brand.

void openBrandPrices(session::RecordsetPtr& slot, const QSqlDatabase& db, qlonglong brandId) {
    // Status and category are tested in the join, so a stored brand without active items still
    // gives one row with its name, while an unknown brandId gives none. The service category is
    // bound first because its placeholder stands before the brand's.
    ReportHandOver::open(slot, db,
                         QStringLiteral("SELECT b.BrandID, b.BrandName, l3.ItemCode, l3.ItemName, l3.SellingPrice "
                                        "FROM Brands b LEFT JOIN StockLevel3 l3 ON l3.BrandID = b.BrandID "
                                        "AND l3.Status = 0 AND l3.CatID <> ? COLLATE NOCASE "
                                        "WHERE b.BrandID = ? ORDER BY l3.ItemCode"),
                         {kServiceCategory, brandId});
}

platform::ReportLayout brandPricesLayout() {
    platform::ReportLayout l = frame(QStringLiteral("Chart of Inventory Items - Price List"));
    l.title = QStringLiteral("Price List");  // the preview's caption; the list prints its whole title
    l.detail = platform::ReportBand(620);
    l.detail.add(C::box(0, 20, kWidth, 340).filled(kGreyFill));
    l.detail.add(C::field(QStringLiteral("BrandName"), 144, 60, 9069, 280).withFont(font(12, true)));
    l.detail.add(C::label(QStringLiteral("Price"), 8064, 380, 852, 220)
                     .withFont(font(8.25, true)).aligned(Qt::AlignRight | Qt::AlignTop));
    // The currency caption stands once in the brand's heading here, beside "Price", and not on
    // each item line as in the other price lists.
    l.detail.add(C::label(QString(), 8928, 380, 435, 220).named(QStringLiteral("CurrLbl"))
                     .withFont(font(8.25, true)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    l.childDetail = platform::ReportBand(240);
    l.childDetail.add(C::field(QStringLiteral("ItemCode"), 144, 0, 1296, 240).withFont(font(9)));
    l.childDetail.add(C::field(QStringLiteral("ItemName"), 1440, 0, 6336, 240).withFont(font(9)));
    l.childDetail.add(C::field(QStringLiteral("SellingPrice"), 7920, 0, 1305, 240).formatted(&price)
                          .withFont(font(9)).aligned(Qt::AlignRight | Qt::AlignTop));
    return l;
}

// Unlike the other lists, this one passes an afterRead step, because the file name depends on the
// brand's name, which is known only once the rows are open.
bool printBrandPrices(QWidget* parent, session::RecordsetPtr& slot, const QSqlDatabase& db, qlonglong brandId) {
    return run(
        parent, slot, brandPricesLayout(), QStringLiteral("brand's items"), [&] { openBrandPrices(slot, db, brandId); },
        [](const db::Recordset& rows) {
            return parentsWithChildren(rows, {QStringLiteral("BrandID"), QStringLiteral("BrandName")},
                                       {QStringLiteral("ItemCode"), QStringLiteral("ItemName"),
                                        QStringLiteral("SellingPrice")},
                                       QStringLiteral("ItemCode"));
        },
        [&](platform::ReportLayout& layout) {
            // Each brand's list is offered under the brand's name, so two brands' lists differ.
            if (!slot || slot->isEmpty()) return;
            // text() reads the current row, and the first row carries the brand name even when the
            // brand has no items. parentsWithChildren() starts from the first row itself, so it
            // does not depend on the position left here.
            slot->moveFirst();
            // simplified() trims the ends and reduces inner runs of white space to one space, so "
            // Brand   A " gives the file name "Price List -- Brand A". A name that is blank after
            // this leaves fileName unset here.
            const QString brand = slot->text(QStringLiteral("BrandName")).simplified();
            if (!brand.isEmpty()) layout.fileName = layout.title + QStringLiteral(" -- ") + brand;
        });
}

}  // namespace masters::InventoryPrints
