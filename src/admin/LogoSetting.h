#pragma once
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace admin {

// Sets or removes the logo of the company the user is logged into.
class LogoSetting : public QDialog {
    Q_OBJECT
public:
    explicit LogoSetting(QWidget* parent = nullptr);

    QLabel* LogoImg;
    QLabel* Lbl;
    QPushButton* NewBttn;
    QPushButton* NoLogoBttn;
    QFileDialog* CD;

    // How the picture is chosen: by default CD is run; tests answer it. An
    // empty answer means the dialog was cancelled.
    using PictureChooser = std::function<QString(QFileDialog*)>;
    static void setPictureChooser(PictureChooser chooser);

public slots:
    void onNewLogo();
    void onNoLogo();

private:
    void showLogo(bool ownSize);
    void showAtOwnSize(const QImage& picture);
};

}  // namespace admin
