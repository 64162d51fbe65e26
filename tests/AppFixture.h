#pragma once
#include "TestSupport.h"

#include <QSqlDatabase>
#include <gtest/gtest.h>
#include <memory>

// A fresh shipped database in a temporary installation, opened on the
// connection "test", with the login state and the window registry reset
// before and after each test.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Logs in as userId into company/year without any window (fills the
    // login state and opens the main connection, binds the rights lookup).
    void loginAs(int userId, int companyId = 1, int fyid = 0);
    int firstYear();
    // Marks right rightId withheld from operator userId.
    void withhold(int rightId, int userId, bool on = true);

    std::unique_ptr<TempInstall> install;
    QSqlDatabase conn;
};
