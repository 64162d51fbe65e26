#pragma once
#include <QTemporaryDir>
#include <QString>

// A temporary installation folder for one test: the data folder override
// points at it for the test's lifetime.
class TempInstall {
public:
    TempInstall();
    ~TempInstall();
    QString folder() const { return dir_.path(); }
    QString databasePath() const;

private:
    QTemporaryDir dir_;
};
