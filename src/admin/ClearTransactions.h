#pragma once
#include <QDialog>
#include <QPushButton>

namespace admin {

// Empties the books of the company and year the user is logged into.
class ClearTransactions : public QDialog {
    Q_OBJECT
public:
    explicit ClearTransactions(QWidget* parent = nullptr);

    QPushButton* ClearBttn;

public slots:
    void onClear();
};

}  // namespace admin
