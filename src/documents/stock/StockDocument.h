#pragma once
#include "db/Decimal.h"
#include "documents/form/DocumentForm.h"

class QComboBox;
class QLabel;
class QEvent;
class QLineEdit;
class QPushButton;

namespace documents {

class AccountPickList;
class ItemLineGrid;
class ItemPickList;

// What sets one stock document window apart from the others.
struct StockWindowParams {
    DocumentWindowParams document;
    QString quantityField;      // StockIn (add) or StockOut (reduce, the transfer's out-lines)
    QString rateColumn;         // ValuationCost2 (adjustments) or PurchasePrice (transfers)
    QString itemButtonCaption;  // "Item" or "Items"
    bool transfer = false;      // from and to location and job; mirrored in-lines, no ledger lines
    bool voucher = false;       // a "Voucher" button beside "Print"
    bool startsCostTimer = false;
    // A material issue or production note: the reference box D1, the debit
    // and credit accounts, and two ledger lines of the total between them.
    bool note = false;
    QString referenceCaption;  // beside D1, on screen and on the print
    int printReferenceWidth = 1440;  // twips of the printed reference caption
    // The printed document.
    QString printCaption;  // the preview's caption
    QString printTitle;
    int printLineHeight = 285;  // twips
    bool serialHeadingCentred = true;
};

// An add or reduce inventory adjustment, a transfer between locations, or a
// material issue or production note: a document window with the item grid
// (200 lines, 500 on the notes), one total and its words.
class StockDocument final : public DocumentForm {
    Q_OBJECT
public:
    StockDocument(StockWindowParams params, QWidget* parent = nullptr);
    ~StockDocument() override;

    static StockWindowParams addInventory();
    static StockWindowParams reduceInventory();
    static StockWindowParams inventoryTransfers();
    static StockWindowParams materialIssues();
    static StockWindowParams productionNotes();

    const StockWindowParams& stockParams() const { return stock_; }

    // Adjustments: LocationList; transfers: LocationList1 (from),
    // LocationList2 (to) and JobList2 (to; the base JobList is JobList1).
    QComboBox* LocationList = nullptr;
    QComboBox* LocationList1 = nullptr;
    QComboBox* LocationList2 = nullptr;
    QComboBox* JobList2 = nullptr;
    // The notes: the reference and the two accounts, whose one pick list
    // AccCodeList (ACodeTxt, AListTimer) offers the purchases-and-costs class.
    QLineEdit* D1 = nullptr;
    QLineEdit* CodeFrom = nullptr;
    QLineEdit* AccFrom = nullptr;
    QLineEdit* CodeTo = nullptr;
    QLineEdit* AccTo = nullptr;
    AccountPickList* AccCodes = nullptr;
    ItemLineGrid* Grid;
    ItemPickList* ItemCodes;  // ItemCodeList, InvCodeTxt, IListTimer
    QLineEdit* TInc;
    QLabel* AmtWords;
    QPushButton* CI;
    QPushButton* PrintDoc;  // "Print"; on the adjustments PrintBill_0 beside PrintBill_1 "Voucher"

    db::Decimal total() const { return total_; }

protected:
    void bindLines(LineBatch* batch) override;
    void commitLineEdits() override;
    void clearOwnFields() override;
    void readOwnData(const db::Recordset& header) override;
    void fillOwnFields(const db::Recordset& header) override;
    void recomputeTotals() override;
    std::optional<Refusal> ownChecks() override;
    void completeWrite(DocumentWrite& write) override;
    void afterSave(quint8 action) override;
    QPushButton* printKeyButton() const override { return PrintDoc; }
    void toolbarEnabledChanged(bool on) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* makeList(const char* name);
    QComboBox* fromLocation() const { return stock_.transfer ? LocationList1 : LocationList; }
    void buildNoteHeader();
    void onItemEditor();
    void printDocument();

    StockWindowParams stock_;
    db::Decimal total_;
    bool totalTooLarge_ = false;
    QString toJobText_;  // the to-job of a stored transfer no longer open
};

}  // namespace documents
