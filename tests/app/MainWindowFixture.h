#pragma once
#include "AppFixture.h"
#include "app/Parent.h"
#include "app/WindowCatalog.h"

#include <QPointer>
#include <QTest>

// The program's main window over a fresh company, every window of the catalogue registered, the
// administrator logged in; shown and active.
class MainWindowFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        app::Parent::setScreenWidthOverride(1280);
        app::Parent::setBackupProgramOverride(install->folder() + "/missing-backup");
        app::registerAllWindows();
        loginAs(1);
        main = new app::Parent;
        main->load();
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }
    void TearDown() override {
        if (main) {
            main->ExitOpt = -1;
            delete main.data();
        }
        app::Parent::setScreenWidthOverride(0);
        app::Parent::setBackupProgramOverride(QString());
        AppFixture::TearDown();
    }
    QPointer<app::Parent> main;
};
