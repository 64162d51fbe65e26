#pragma once
#include <QDialog>
#include <QLabel>

namespace app {

// The about box: who made the program and which version runs.
class About : public QDialog {
    Q_OBJECT
public:
    explicit About(QWidget* parent = nullptr);

    QLabel* weblink;
    QLabel* lblVersion;
};

}  // namespace app
