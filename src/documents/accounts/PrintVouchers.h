#pragma once
#include "documents/prints/AccountingVoucherPrint.h"
#include "documents/form/DocumentChecks.h"

#include <QDate>
#include <QDialog>
#include <QMap>
#include <QVariantList>

#include <variant>

class QButtonGroup;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace documents {

// Which stored vouchers a batch prints.
struct VoucherBatch {
    int type = 21;       // the chosen option: 21 and 31 also take their non-tax twins
    int selection = 0;   // 0 all of the year, 1 a date range, 2 a serial range
    QDate from, to;
    QString serialFrom, serialTo;
};

struct VoucherSelection {
    QString condition;  // on Transactions, values bound
    QVariantList binds;
    int docType = 0;    // the titles print by this type
    VoucherLayout layout = VoucherLayout::Voucher2;
};

// The condition of a batch for the company and year, or the refusal of a bad
// serial range.
std::variant<VoucherSelection, Refusal> batchSelection(const VoucherBatch& batch, int fyid, int companyId);

// Batch printing of stored vouchers of one kind: all of the year, a date
// range or a serial range, in serial order, one voucher to a page.
class PrintVouchers : public QDialog {
    Q_OBJECT
public:
    explicit PrintVouchers(QWidget* parent = nullptr);

    QMap<int, QRadioButton*> TypeOpt;  // by document type
    QRadioButton* Selection[3];
    QDateEdit* DateFrom;
    QDateEdit* DateTo;
    QLineEdit* SerialFrom;
    QLineEdit* SerialTo;
    QPushButton* PreviewBttn;

    int chosenType() const { return type_; }
    void print();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectionChanged();
    int type_ = 21;
};

}  // namespace documents
