#pragma once
#include "session/LoginState.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

#include <QSqlDatabase>
#include <QString>

class QWidget;

// The printed lists of the chart of inventory: the chart (codes and names with
// the number of items per category), the price list, the services rate list
// and the price list of one brand. Each window opens the rows into its own
// slot; the preview closes and empties it.
namespace masters::InventoryPrints {

enum class ItemList { Chart, PriceList };

// Categories other than "Service"; with catId only that category, with
// subCatId (and catId) only that sub-category of it. Inactive items print too.
void openItemList(session::RecordsetPtr& slot, const QSqlDatabase& db, const QString& catId, const QString& subCatId);
platform::ReportLayout itemListLayout(ItemList kind);
bool printItemList(QWidget* parent, session::RecordsetPtr& slot, const QSqlDatabase& db, ItemList kind,
                   const QString& catId, const QString& subCatId);

// Service categories (all, or the one given) with their active services.
void openServiceRates(session::RecordsetPtr& slot, const QSqlDatabase& db, const QString& subCatId);
platform::ReportLayout serviceRatesLayout();
bool printServiceRates(QWidget* parent, session::RecordsetPtr& slot, const QSqlDatabase& db, const QString& subCatId);

// One brand with its active items.
void openBrandPrices(session::RecordsetPtr& slot, const QSqlDatabase& db, qlonglong brandId);
platform::ReportLayout brandPricesLayout();
bool printBrandPrices(QWidget* parent, session::RecordsetPtr& slot, const QSqlDatabase& db, qlonglong brandId);

// Parent rows: one per distinct key (the first columns of each row up to and
// including keyColumns); child rows: the rest of the row, when childKey is not Null.
platform::ReportData parentsWithChildren(const db::Recordset& rows, const QStringList& parentColumns,
                                         const QStringList& childColumns, const QString& childKey);

}  // namespace masters::InventoryPrints
