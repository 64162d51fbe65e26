#pragma once
#include "session/LoginState.h"
#include "db/Decimal.h"
#include "documents/grids/ItemLineGrid.h"
#include "documents/form/LineBatch.h"
#include "documents/form/StaleDocument.h"
#include "platform/ReportLayout.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QWidget>

#include <optional>

namespace documents {
class ItemPickList;
}

// The stock on hand when the year opens: the item lines of the year's
// opening-balance document of the company, one set per stock location.
namespace masters {

// The first type-11 document of the year and company, by DocNo.
std::optional<qint64> openingBalanceDocument(const QSqlDatabase& db, int fyid, int companyId);
// Removes the document's lines at one location, in one transaction.
void deleteOpeningLines(const QSqlDatabase& db, qint64 tranNo, qint64 locationId);
// The sum of GrossAmt over the batch, empty values skipped.
db::Decimal openingTotal(const documents::LineBatch& batch);
// Appends every item outside "Service" as an empty line (its purchase price as
// rate) after the lines in use, drops the blank rows and numbers the lines.
// The batch is padded again to its new size + 500.
void importAllItems(const QSqlDatabase& db, documents::LineBatch& batch, qint64 tranNo, qint64 locationId);

// The print: the saved lines of one location, grouped by category.
void openOpeningPrint(session::RecordsetPtr& slot, const QSqlDatabase& db, qint64 tranNo, qint64 locationId);
platform::ReportLayout openingPrintLayout(const QString& locationName);

class OpeningBalancesInv : public QWidget {
    Q_OBJECT
public:
    explicit OpeningBalancesInv(QWidget* parent = nullptr);
    ~OpeningBalancesInv() override;

    void TotalValue();
    // Re-reads the stored lines of the chosen location; pad: with blank rows up to the capacity.
    void reloadLines(bool pad = true);
    std::optional<qint64> chosenLocation() const;
    int capacity() const { return baseCount_ + 500; }

    QLineEdit* TranNo;
    QComboBox* LocationList;
    documents::ItemLineGrid* Grid;
    documents::ItemPickList* PickList;
    documents::LineBatch SubTran;
    QLabel* TInc;
    QLineEdit* SearchBox;
    QPushButton *FindBttn, *CI, *SaveBttn, *CancelBttn, *DelBttn, *PrintBill, *ImportBttn, *ImportBal;
    session::RecordsetPtr IOB;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setButtons(bool on);
    bool save();
    void cancel();
    void remove();
    void importItems();
    void print();
    void search(bool next);
    void countItems();

    QSqlDatabase db_;
    qint64 tranNo_ = 0;
    // The chosen location's lines of the year's opening document as last read.
    documents::DocumentPart part_;
    int baseCount_ = 0;
    int searchRow_ = -1;
};

}  // namespace masters
