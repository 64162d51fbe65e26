#pragma once
#include "documents/accounts/OpeningInvoices.h"
#include "platform/CellTable.h"

#include <QAbstractTableModel>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace documents {

class OpeningBalancesAcc;

// The grid model over the rows of the window.
class OpeningInvoiceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    OpeningInvoiceModel(OpeningInvoiceSet* set, QStringList captions, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void committed();

private:
    OpeningInvoiceSet* set_;
    QStringList captions_;
};

// The opening pending invoices of the customer (OBInvoices) or bills of the
// vendor (OBBills) on the current line of the accounts opening balances.
class OpeningInvoicesDialog : public QDialog {
    Q_OBJECT
public:
    QLineEdit* PartyTxt;
    QLabel* Label1;
    platform::CellTable* InvoicesGrid;
    QLabel* TLbl;
    QLineEdit* Tot;
    QLineEdit* Tot2;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;
    OpeningInvoiceSet AgingTran;

    ~OpeningInvoicesDialog() override;
    void TotalValue();
    // Puts the total into the party's opening-balance line and hands the rows over to that
    // window, which writes them when its lines are saved; then closes. Nothing is written here.
    bool save();

protected:
    OpeningInvoicesDialog(AgingTable table, QWidget* parent);

private:
    OpeningBalancesAcc* owner_ = nullptr;
    AgingTable table_;
    qint64 tranNo_ = 0;
};

class OBInvoices final : public OpeningInvoicesDialog {
    Q_OBJECT
public:
    explicit OBInvoices(QWidget* parent = nullptr);
};

class OBBills final : public OpeningInvoicesDialog {
    Q_OBJECT
public:
    explicit OBBills(QWidget* parent = nullptr);
};

}  // namespace documents
