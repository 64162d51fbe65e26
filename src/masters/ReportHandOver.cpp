/*
 * Carries a query's rows from the window that prints to the layout that shows them, through a
 * shared slot. open() fills the slot; preview() then sets the captions, has the binder turn the
 * rows into report data, shows that data and may empty the slot. User, business name and currency
 * are read from the login state at each call, not stored here.
 */
#include "masters/ReportHandOver.h"

#include "db/Format.h"
#include "db/Recordset.h"
#include "platform/ReportEngine.h"

#include <QPointer>
#include <QWidget>

namespace masters::ReportHandOver {

void open(session::RecordsetPtr& slot, const QSqlDatabase& db, const QString& sql,
          const QVariantList& binds) {
    // Emptied first, because a throw in the next line skips the assignment and would otherwise
    // leave the previous report's rows in place.
    slot.reset();
    slot = std::make_shared<db::Recordset>(db::Recordset::open(db, sql, binds));
}

QString printedByText(PrintedBy form) {
    const QString& user = session::loginState().UName;
    switch (form) {
    case PrintedBy::Report: return QStringLiteral("Printed By: ") + user;
    case PrintedBy::Document: return QStringLiteral("Prepared By: ") + user;
    case PrintedBy::NameOnly: return user;
    }
    // Reached only by a value outside the enumerators; without a default case a compiler can warn
    // about a form left out.
    return user;
}

void setCaptions(platform::ReportLayout& layout, PrintedBy form) {
    layout.setCaption(QStringLiteral("CoName"), session::loginState().BizName);
    layout.setCaption(QStringLiteral("PrintByLbl"), printedByText(form));
}

QString moneyCaption(const QString& words) { return words + session::loginState().CurrencySymbol; }

QString periodLine(const QDate& from, const QDate& to, bool forThePeriod) {
    const QString form = QStringLiteral("mmmm dd, yyyy");
    return (forThePeriod ? QStringLiteral("For The Period From  ") : QStringLiteral("From  ")) +
           db::formatDate(from, form) + QStringLiteral("  To  ") + db::formatDate(to, form);
}

platform::ReportRows rowsOf(const db::Recordset& rs) {
    platform::ReportRows rows(rs.columnNames());
    db::Recordset cursor = rs;  // a cursor of its own, so the slot's position is untouched
    const int columns = cursor.columnCount();
    for (cursor.moveFirst(); !cursor.eof(); cursor.moveNext()) {
        QVector<QVariant> values(columns);
        for (int c = 0; c < columns; ++c) values[c] = cursor.value(c);
        rows.addRow(std::move(values));
    }
    return rows;
}

bool preview(platform::ReportLayout layout, session::RecordsetPtr& slot, const Binder& bind,
             QWidget* parent, PrintedBy form, EndStep end) {
    if (!slot) return false;
    setCaptions(layout, form);
    const platform::ReportData data = bind(*slot);
    // Turns null if the parent is destroyed during the preview, when slot may refer to a member
    // that is gone. A null parent makes it null from the start, hence the separate test for that
    // below.
    const QPointer<QWidget> alive(parent);
    platform::showPreview(layout, data, parent);
    // The slot may be the window's own: a window closed while its preview was open took it along.
    if (end == EndStep::CloseSlot && (alive || !parent)) slot.reset();
    return true;
}

}  // namespace masters::ReportHandOver
