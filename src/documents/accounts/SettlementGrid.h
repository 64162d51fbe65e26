#pragma once
#include "documents/accounts/SettlementRules.h"
#include "platform/CellGrid.h"

#include <QAbstractTableModel>

#include <functional>

namespace documents {

// The settlement rows seen through the grid's columns. A typed value is
// committed only when it passes its column's rule; an invoice number is
// resolved by the window (its pending list).
class SettlementModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Resolver = std::function<bool(int row, const QString& text)>;
    SettlementModel(const SettlementVoucherConfig& config, QObject* parent = nullptr);

    void setRows(QVector<SettlementRow>* rows);  // nullptr detaches
    QVector<SettlementRow>* rows() const { return rows_; }
    void setResolver(Resolver r) { resolve_ = std::move(r); }
    // How the invoice numbers read (the party's); nullptr: as they are typed.
    void setNumbers(const OpenItemNumbers* numbers);
    // Tells the views that a row changed from outside (the pending list).
    void rowChanged(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

    QString cellText(int row, SettlementColumn column) const;
    static QStringList captions(const SettlementVoucherConfig& config);

signals:
    void rowAccepted(int row);

private:
    const SettlementVoucherConfig& config_;
    QVector<SettlementRow>* rows_ = nullptr;
    Resolver resolve_;
    const OpenItemNumbers* numbers_ = nullptr;
};

// The grid in which a voucher's invoices or bills are settled: gates before
// an edit (with their messages), Enter to the next cell, Esc for the totals,
// F4 for the pending list.
class SettlementGrid : public platform::CellGrid {
    Q_OBJECT
public:
    SettlementGrid(const SettlementVoucherConfig& config, QWidget* parent = nullptr);
    SettlementModel* rowsModel() const { return model_; }
    void unbind();

signals:
    void totalsNeeded();
    void pendingListWanted();
    void focusMoved(bool in);

protected:
    bool editAllowed(const QModelIndex& index) override;
    // The rate and amount cells.
    bool refusesTyped(const QModelIndex& index, const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyboardSearch(const QString&) override {}

private:
    bool editorKey(QWidget* editor, QKeyEvent* event) override;
    void moveToNextCell();

    const SettlementVoucherConfig& config_;
    SettlementModel* model_;
};

}  // namespace documents
