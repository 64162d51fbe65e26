#pragma once
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QSqlDatabase>

// Carrying the stock in hand at the end of another year into this year's
// opening balances: one line per item and location.
namespace masters {

class OpeningBalancesInv;

// Adds to the opening-balance document one line per item (services left
// out) and location that moved in fromFyid for the company: the quantity in
// less the quantity out of its posted, uncancelled stock documents, valued at
// the item's cost as it stands, as the company's fromFyid reads it
// (session::CostReader). All lines or none. Returns the count.
int importYearBalances(const QSqlDatabase& db, int fromFyid, int companyId, qint64 tranNo);

class OpeningFYInv : public QDialog {
    Q_OBJECT
public:
    explicit OpeningFYInv(QWidget* parent = nullptr);

    QComboBox* FinYearList;
    QPushButton* ImportBttn;

private:
    void import();
    OpeningBalancesInv* window() const;
    QSqlDatabase db_;
};

}  // namespace masters
