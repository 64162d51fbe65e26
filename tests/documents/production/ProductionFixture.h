#pragma once
#include "documents/WindowFixture.h"

#include "db/Decimal.h"
#include "documents/production/BillofMaterial.h"
#include "documents/production/Production.h"

#include <QPointer>
#include <QStringList>

class QComboBox;
class QLineEdit;
namespace documents {
class ItemLineGrid;
}

// A company with components, a finished product, a service, two stock
// locations, a vendor, a job and an employee; the production and bill of
// materials windows opened as the Store menu opens them.
class ProductionFixture : public WindowFixture<documents::Production> {
public:
    void SetUp() override;
    void TearDown() override;

    documents::Production* openProduction();
    documents::BillofMaterial* openBill();

    // Types into a grid cell as a user does; a refused value is left with Esc.
    bool typeCell(documents::ItemLineGrid* grid, int row, int column, const QString& text);
    // Pastes over a grid cell's text as a user does (F2 opens it, Ctrl+V over
    // its selected text) and leaves the edit open, as a save then finds it.
    bool pasteCell(documents::ItemLineGrid* grid, int row, int column, const QString& text);
    // {item code, quantity[, rate]} into the component rows from firstRow.
    void enterComponents(const QVector<QStringList>& lines, int firstRow = 0);
    void enterProduct(const QString& code, const QString& quantity, const QString& rate = {});
    // Types over a cost box's selected text as a user does, and leaves it.
    void typeCost(QLineEdit* box, const QString& text);
    void chooseText(QComboBox* box, const QString& text);

    db::Decimal inHand(const QString& item, int location);
    QStringList flowRows(qint64 tranNo);   // "Serial|ItemCode|StockIn|StockOut|LocationID|Rate|GrossAmt"
    QStringList ledgerRows(qint64 tranNo); // "AccCode|AccName|Debit|Credit"
    db::Decimal itemCost(const QString& item);

    struct BillLineSpec {
        QString item;
        QString quantity;
        QString rate;
    };
    // A bill of materials stored as its window stores it; returns its TranNo.
    qint64 storeBill(int companyId, int docNo, const QString& product, const QString& labour,
                     const QString& overhead, const QVector<BillLineSpec>& lines);

    QPointer<documents::BillofMaterial> bill;
    int job = 0;
    int employee = 0;
    static constexpr int kMainStore = 1;
    static constexpr int kShop = 2;
    static constexpr qint64 kVendor = 21001002;
};
