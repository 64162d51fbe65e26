#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QWidget>

#include "app/Login.h"

namespace app {

class Parent;

// The first window: choose user, company and year, type the password.
class LoginForm : public QWidget {
    Q_OBJECT
public:
    explicit LoginForm(QWidget* parent = nullptr);
    ~LoginForm() override;

    // Opens the window's own connection, fills the lists and runs the
    // start-up upkeep. False (after telling the user) when the database
    // cannot be used.
    bool load();

    // The main window made by a successful "Continue".
    Parent* mainWindow() const { return main_; }

    QLineEdit* PWD;
    QPushButton* OkBttn;
    QComboBox* UserCombo;
    QComboBox* CompanyList;
    QComboBox* FYear;
    QPushButton* SetDefault;
    QPushButton* ExitBttn;
    QLabel* lblVersion;
    QLabel* weblink;

public slots:
    void onContinue();
    void onSetDefault();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool choicesMade();
    void fillCombo(QComboBox* combo, const QVector<LoginEntry>& entries, int remembered);
    void closeConnection();

    QSqlDatabase db_;
    Parent* main_ = nullptr;
};

}  // namespace app
