#pragma once
#include "documents/settlement/SettlementLedger.h"

#include <QAbstractTableModel>
#include <QDialog>

class QLabel;
class QLineEdit;
class QTableView;

namespace documents {

class SettlementVoucher;

// The pending lines seen through the list's columns.
class PendingItemsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    PendingItemsModel(AgingTable table, QStringList captions, QObject* parent)
        : QAbstractTableModel(parent), table_(table), captions_(std::move(captions)), numbers_(table) {}
    // The lines, and how their numbers read.
    void setItems(const QVector<OpenInvoice>* items, OpenItemNumbers numbers);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    AgingTable table_;
    QStringList captions_;
    OpenItemNumbers numbers_;
    const QVector<OpenInvoice>* items_ = nullptr;
};

// The modal list of the party's invoices or bills still open, one line per
// invoice, opened by F4 in a settlement voucher's grid. Choosing a line
// fills the voucher's current row; the list writes nothing to the database.
class PendingItemsList : public QDialog {
    Q_OBJECT
public:
    explicit PendingItemsList(QWidget* caller);

    QTableView* InvoicesGrid;
    QLabel* PartyCodeLbl;
    QLabel* PartyNameLbl;
    QLabel* NoLbl;
    // The totals row under the ten amount columns.
    QLineEdit* InvTxt;
    QLineEdit* RetTxt;
    QLineEdit* RecTxt;
    QLineEdit* WHTxt;
    QLineEdit* FTTxt;
    QLineEdit* STTxt;
    QLineEdit* AdvTxt;
    QLineEdit* DisTxt;
    QLineEdit* TotTxt;
    QLineEdit* BalTxt;

    const QVector<OpenInvoice>& items() const { return items_; }
    // The current line goes into the caller's grid and the list closes.
    void chooseCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SettlementVoucher* caller_;
    PendingItemsModel* model_ = nullptr;
    QVector<OpenInvoice> items_;
};

}  // namespace documents
