#pragma once
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include "admin/PrintSettingsRules.h"

namespace admin {

// The print settings of one document kind for the logged-in company: the
// layout, whether it prints on the company's own letterhead, and then from
// which top margin. Opened by its document window, without a rights check.
class PrintSettings : public QDialog {
    Q_OBJECT
public:
    PrintSettings(PrintDocument document, QWidget* parent = nullptr);

    // InvType[n] is option n (1, 2 or 3, 4 for sales tax invoices); null
    // where the kind has no such option.
    QRadioButton* InvType[5] = {};
    QCheckBox* HeadCheck;
    QLabel* MarginLbl;
    QLineEdit* TM;
    QPushButton* SaveBttn;
    QPushButton* CancelBttn;

    const PrintKind& kind() const { return kind_; }

public slots:
    void onSave();

private:
    int chosenOption() const;

    const PrintKind& kind_;
    QVariant storedCode_;
    db::RowRead read_;  // the code and the margin as read
};

class InvoiceSettings : public PrintSettings {
    Q_OBJECT
public:
    explicit InvoiceSettings(QWidget* parent = nullptr)
        : PrintSettings(PrintDocument::SaleInvoice, parent) {}
};

class InvoiceSettingsTax : public PrintSettings {
    Q_OBJECT
public:
    explicit InvoiceSettingsTax(QWidget* parent = nullptr)
        : PrintSettings(PrintDocument::SalesTaxInvoice, parent) {}
};

class QuoteSettings : public PrintSettings {
    Q_OBJECT
public:
    explicit QuoteSettings(QWidget* parent = nullptr)
        : PrintSettings(PrintDocument::Quotation, parent) {}
};

class POSettings : public PrintSettings {
    Q_OBJECT
public:
    explicit POSettings(QWidget* parent = nullptr)
        : PrintSettings(PrintDocument::PurchaseOrder, parent) {}
};

class DCSettings : public PrintSettings {
    Q_OBJECT
public:
    explicit DCSettings(QWidget* parent = nullptr)
        : PrintSettings(PrintDocument::DeliveryChallan, parent) {}
};

}  // namespace admin
