/*
 * Prints the chart of accounts, whole or narrowed to one main type or sub type, as main types,
 * their sub types and the accounts below them. print fills the recordset slot kept in the login
 * state through open, then passes that slot, the page from layout and the function bind to the
 * preview. bind turns the flat joined rows into parent rows with child rows. The three are tied
 * together by column names given as strings, so a column renamed in the query must be renamed in
 * layout and bind too.
 */
#include "masters/AccList.h"
#include "platform/Fonts.h"

#include "db/DbError.h"
#include "db/Recordset.h"
#include "masters/ReportHandOver.h"
#include "platform/MessageBox.h"

namespace masters::AccList {

namespace {
using C = platform::ReportControl;

constexpr int kCodeX = 0;
constexpr int kCodeWidth = 1400;
// Codes end at 1400, which leaves a gap of 100 before the names; the name fields take width -
// kNameX and so reach the right edge.
constexpr int kNameX = 1500;

QFont font(int points, bool bold = false) {
    QFont f(platform::printFamily(), points);
    f.setBold(bold);
    return f;
}

bool present(const platform::ReportContext& c, const char* column) {
    return !c.value(QString::fromLatin1(column)).isNull();
}
}  // namespace

// Left joins keep a main type without sub types and a sub type without accounts, each as a row
// with nulls. A level2Id given without a typeId is ignored.
void open(session::RecordsetPtr& slot, const QSqlDatabase& db, const Part& part) {
    QString sql = QStringLiteral(
        "SELECT l1.TypeID, l1.Type, l1.NatureID, l2.Level2ID, l2.L2AccName, l3.AccCode, l3.AccName "
        "FROM AccLevel1 l1 LEFT JOIN AccLevel2 l2 ON l2.TypeID = l1.TypeID");
    QVariantList binds;
    if (part.typeId && part.level2Id) {
        // Stands in the join condition, not in WHERE, so the main type still comes back when no
        // sub type matches. Its placeholder precedes the one in WHERE, so its value must be bound
        // first.
        sql += QStringLiteral(" AND l2.Level2ID = ?");
        binds << *part.level2Id;
    }
    sql += QStringLiteral(" LEFT JOIN AccLevel3 l3 ON l3.Level2ID = l2.Level2ID");
    if (part.typeId) {
        sql += QStringLiteral(" WHERE l1.TypeID = ?");
        binds << *part.typeId;
    }
    // bind compares each row only with the one before it, so rows of one sub type must arrive
    // together.
    sql += QStringLiteral(" ORDER BY l1.TypeID, l2.Level2ID, l3.AccCode");
    ReportHandOver::open(slot, db, sql, binds);
}

platform::ReportLayout layout() {
    platform::ReportLayout l;
    l.title = QStringLiteral("Chart of Accounts");
    const int width = l.page.bodyWidth();

    l.reportHeader = platform::ReportBand(900);
    l.reportHeader.add(C::label(QString(), 0, 0, width, 400).named(QStringLiteral("CoName"))
                           .withFont(font(14, true)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    l.reportHeader.add(C::label(QStringLiteral("Chart of Accounts"), 0, 420, width, 320)
                           .named(QStringLiteral("RptLbl")).withFont(font(12, true))
                           .aligned(Qt::AlignHCenter | Qt::AlignTop));
    l.pageHeader.visible = false;

    // Main types: a shaded band across the width.
    platform::ReportGroup mainTypes = platform::ReportGroup::byColumn(QStringLiteral("TypeID"));
    mainTypes.keepWithFirstDetail = true;
    mainTypes.header = platform::ReportBand(340);
    mainTypes.header.add(C::box(0, 20, width, 300).filled(QColor(225, 225, 225)));
    mainTypes.header.add(C::field(QStringLiteral("TypeID"), kCodeX + 60, 60, kCodeWidth - 60, 240)
                             .withFont(font(10, true)));
    mainTypes.header.add(C::field(QStringLiteral("Type"), kNameX, 60, width - kNameX, 240)
                             .withFont(font(10, true)));
    mainTypes.footer.visible = false;
    l.groups << mainTypes;

    // Sub types: the parent rows themselves; a main type without any has none to print.
    l.detail = platform::ReportBand(280);
    // A main type without sub types still yields one parent row, with a null Level2ID; hiding the
    // band leaves just its group header.
    l.detail.visibleWhen = [](const platform::ReportContext& c) { return present(c, "Level2ID"); };
    l.detail.add(C::field(QStringLiteral("Level2ID"), kCodeX, 30, kCodeWidth, 240).withFont(font(9, true)));
    l.detail.add(C::field(QStringLiteral("L2AccName"), kNameX, 30, width - kNameX, 240)
                     .withFont(font(9, true)).growing());

    l.childDetail = platform::ReportBand(240);
    l.childDetail.add(C::field(QStringLiteral("AccCode"), kCodeX, 0, kCodeWidth, 240).withFont(font(9)));
    l.childDetail.add(C::field(QStringLiteral("AccName"), kNameX, 0, width - kNameX, 240)
                          .withFont(font(9)).growing());

    l.pageFooter = platform::ReportBand(420);
    l.pageFooter.add(C::line(0, 60, width, 0));
    const int third = width / 3;
    l.pageFooter.add(C::pageText(QStringLiteral("Date %d"), 0, 120, third, 240).withFont(font(8)));
    l.pageFooter.add(C::pageText(QStringLiteral("Page  %p  of  %P"), third, 120, third, 240)
                         .withFont(font(8)).aligned(Qt::AlignHCenter | Qt::AlignTop));
    // Takes what the division by three leaves over: a width of 10001 gives 3333, 3333 and 3335.
    l.pageFooter.add(C::label(QString(), 2 * third, 120, width - 2 * third, 240)
                         .named(QStringLiteral("PrintByLbl")).withFont(font(8))
                         .aligned(Qt::AlignRight | Qt::AlignTop));
    l.reportFooter.visible = false;
    return l;
}

platform::ReportData bind(const db::Recordset& rows) {
    const QStringList parentColumns = {QStringLiteral("TypeID"), QStringLiteral("Type"),
                                       QStringLiteral("NatureID"), QStringLiteral("Level2ID"),
                                       QStringLiteral("L2AccName")};
    const QStringList childColumns = {QStringLiteral("AccCode"), QStringLiteral("AccName")};
    platform::ReportRows parents(parentColumns);
    QVector<platform::ReportRows> children;

    db::Recordset r = rows;
    QVariant lastType, lastSub;
    // Makes the first row open a parent whatever its values, so children.back() below always has
    // an element.
    bool first = true;
    for (r.moveFirst(); !r.eof(); r.moveNext()) {
        const QVariant type = r.value(QStringLiteral("TypeID"));
        const QVariant sub = r.value(QStringLiteral("Level2ID"));
        // Rows (1, 11, 101), (1, 11, 102) and (1, 12, null) give two parents, the first with two
        // accounts and the second with none. Both lists grow together, so index i means the same
        // parent in each.
        if (first || type != lastType || sub != lastSub) {
            QVector<QVariant> values;
            for (const QString& c : parentColumns) values << r.value(c);
            parents.addRow(values);
            children.append(platform::ReportRows(childColumns));
            lastType = type;
            lastSub = sub;
            first = false;
        }
        // A null code comes from the left join and means the sub type has no accounts.
        if (!r.isNull(QStringLiteral("AccCode")))
            children.back().addRow({r.value(QStringLiteral("AccCode")), r.value(QStringLiteral("AccName"))});
    }
    platform::ReportData data(parents);
    for (int i = 0; i < children.size(); ++i)
        if (!children[i].isEmpty()) data.setChildRows(i, children[i]);
    return data;
}

bool print(QWidget* parent, const QSqlDatabase& db, const Part& part) {
    session::LoginState& s = session::loginState();
    try {
        open(s.CARst, db, part);
    } catch (const db::DbError& e) {
        // Leaves no recordset in the shared slot after a failed read.
        s.CARst.reset();
        platform::inform(parent, QStringLiteral("The chart of accounts could not be read for printing. ") +
                                     e.message(),
                         QStringLiteral("Chart of Accounts"));
        return false;
    }
    return ReportHandOver::preview(layout(), s.CARst, &bind, parent);
}

}  // namespace masters::AccList
