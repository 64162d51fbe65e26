#pragma once
#include "db/Decimal.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QTableWidget>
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
    bool changed = false;
};

// Which items: all, one category (CatID) or one brand (BrandID).
struct BulkSelection {
    enum class By { All, Category, Brand } by = By::All;
    QVariant key;
};

QVector<BulkRow> readBulkRows(const QSqlDatabase& db, BulkSetting setting, const BulkSelection& selection);
// Writes the setting's columns of the changed rows, all or nothing.
void saveBulkRows(const QSqlDatabase& db, BulkSetting setting, const QVector<BulkRow>& rows);
// Selling price = purchase price x (1 + margin / 100), unrounded; an empty
// purchase price empties the selling price.
void applyMargin(QVector<BulkRow>& rows, const db::Decimal& margin);

class BulkSettingsWindow : public QDialog {
    Q_OBJECT
public:
    BulkSetting setting() const { return setting_; }
    const QVector<BulkRow>& rows() const { return rows_; }

    QVector<QRadioButton*> ItemOpt;
    QComboBox *CatList, *BrandList;
    QTableWidget* Grid;
    QPushButton *SaveBttn, *CancelBttn;
    // The bulk controls of one kind or another (nullptr where the window has none).
    QLineEdit *ProfitTxt = nullptr, *TaxTxt = nullptr;
    QPushButton *UpdateBttn = nullptr, *UpdateGST = nullptr, *PPBttn = nullptr, *WABttn = nullptr;

protected:
    BulkSettingsWindow(BulkSetting setting, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void list(const BulkSelection& selection);
    void relist();
    void fillGrid();
    void cellEdited(int row, int column);
    QString cellText(const BulkRow& r, int column) const;
    int firstEditable() const;
    void save();
    void updateMargin();
    void updateTax();
    void setAllValuation(bool weighted);

    BulkSetting setting_;
    QSqlDatabase db_;
    BulkSelection selection_;
    QVector<BulkRow> rows_;
    bool filling_ = false;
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
