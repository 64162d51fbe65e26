#pragma once
#include "db/Decimal.h"
#include "db/RowWriter.h"
#include "platform/CellTable.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QVector>

#include <optional>

// One setting of many items at once: re-order levels, prices, valuation
// methods or sales tax rates. Changes stay in the window until "Save" writes
// them in one transaction; services are never listed.
namespace masters {

enum class BulkSetting { Reorder, Prices, Valuation, Taxes };

struct BulkRow {
    QString itemCode;
    QString itemName;
    QString unit;
    // Reorder: ReorderLevel; Prices: PurchasePrice, SellingPrice; Taxes: Tax1Rate.
    std::optional<db::Decimal> value[2];
    bool weightedAverage = false;  // Valuation
    bool changed = false;          // the row is written by Save
    // Which values were changed: Save writes those alone, the others keep what is stored.
    bool valueChanged[2] = {false, false};
    db::RowRead read;  // what the list shows of the item and what its values depend on, as read
};

// A save refused because another window or workstation changed what the list
// shows of one of the changed rows, or deleted it, after the list was read:
// the row's item.
class StaleBulkRow : public db::StaleRow {
public:
    StaleBulkRow(const db::StaleRow& stale, QString itemCode, QString itemName)
        : db::StaleRow(stale), itemCode(std::move(itemCode)), itemName(std::move(itemName)) {}
    QString itemCode, itemName;
};

// Which items: all, one category (CatID) or one brand (BrandID).
struct BulkSelection {
    enum class By { All, Category, Brand } by = By::All;
    QVariant key;
};

QVector<BulkRow> readBulkRows(const QSqlDatabase& db, BulkSetting setting, const BulkSelection& selection);
// The value a cell of the setting takes from the text typed into it: a number (digits, one point
// and a sign) of four decimals at most, not above 99,999,999 (any number for the tax rate).
std::optional<db::Decimal> typedBulkValue(BulkSetting setting, const QString& text);
// Writes the setting's columns of the changed rows, each row's changed values alone (the
// valuation method of a changed row), all or nothing, each row while what the list shows of
// it, and what its values depend on (the type of a sales tax rate: a percentage or an amount
// per unit), holds what was read: StaleBulkRow, nothing written, when that was changed or the
// row deleted elsewhere since (an item's other columns, its price under the re-order levels,
// refuse nothing). Once written, the rows hold their values as read anew and no changes.
void saveBulkRows(const QSqlDatabase& db, BulkSetting setting, QVector<BulkRow>& rows);
// Selling price = purchase price x (1 + margin / 100), unrounded; an empty
// purchase price empties the selling price.
void applyMargin(QVector<BulkRow>& rows, const db::Decimal& margin);

class BulkSettingsWindow : public QDialog {
    Q_OBJECT
public:
    ~BulkSettingsWindow() override;
    BulkSetting setting() const { return setting_; }
    const QVector<BulkRow>& rows() const { return rows_; }

    QVector<QRadioButton*> ItemOpt;
    QComboBox *CatList, *BrandList;
    platform::CellTable* Grid;
    QPushButton *SaveBttn, *CancelBttn;
    // The bulk controls of one kind or another (nullptr where the window has none).
    QLineEdit *ProfitTxt = nullptr, *TaxTxt = nullptr;
    QPushButton *UpdateBttn = nullptr, *UpdateGST = nullptr, *PPBttn = nullptr, *WABttn = nullptr;

protected:
    BulkSettingsWindow(BulkSetting setting, QWidget* parent);

private:
    void list(const BulkSelection& selection);
    void relist();
    void fillGrid();
    void save();
    void updateMargin();
    void updateTax();
    void setAllValuation(bool weighted);

    BulkSetting setting_;
    QSqlDatabase db_;
    BulkSelection selection_;
    QVector<BulkRow> rows_;
    class RowsModel;
    RowsModel* model_ = nullptr;
};

class InvReorderSettings : public BulkSettingsWindow {
    Q_OBJECT
public:
    explicit InvReorderSettings(QWidget* parent = nullptr) : BulkSettingsWindow(BulkSetting::Reorder, parent) {}
};
class InvPrices : public BulkSettingsWindow {
    Q_OBJECT
public:
    explicit InvPrices(QWidget* parent = nullptr) : BulkSettingsWindow(BulkSetting::Prices, parent) {}
};
class InvValuation : public BulkSettingsWindow {
    Q_OBJECT
public:
    explicit InvValuation(QWidget* parent = nullptr) : BulkSettingsWindow(BulkSetting::Valuation, parent) {}
};
class InvTaxes : public BulkSettingsWindow {
    Q_OBJECT
public:
    explicit InvTaxes(QWidget* parent = nullptr) : BulkSettingsWindow(BulkSetting::Taxes, parent) {}
};

}  // namespace masters
