#pragma once
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QWidget>

#include <future>

#include "app/Login.h"

namespace app {

class Parent;

// The first window: choose user, company and year, type the password.
class LoginForm : public QWidget {
    Q_OBJECT
public:
    explicit LoginForm(QWidget* parent = nullptr);
    ~LoginForm() override;

    // Opens the window's own connection and fills the lists; false (after
    // telling the user) when the database cannot be used. The check for
    // damaged pages and the start-up upkeep then run beside the window on a
    // connection of their own, since they read the whole file; "Continue"
    // waits for their verdict before anything is written or opened.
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
    // True once the start-up check has passed; otherwise tells the user why
    // the file cannot be used and closes the window.
    bool startupVerdict();
    void fillCombo(QComboBox* combo, const QVector<LoginEntry>& entries, int remembered);
    void closeConnection();

    QSqlDatabase db_;
    Parent* main_ = nullptr;
    std::future<QString> check_;  // the start-up check's refusal; empty when the file is sound
    QString refusal_;
};

}  // namespace app
