#pragma once
#include <QDialog>
#include <QLabel>
#include <QTextBrowser>

namespace app {

// One troubleshooting text: the HelpIndex row whose ID is the login
// state's HelpID, read afresh each time the window opens.
class HelpForm : public QDialog {
    Q_OBJECT
public:
    explicit HelpForm(QWidget* parent = nullptr);

    QLabel* HeadingLbl;
    QTextBrowser* MatterTxt;
};

}  // namespace app
