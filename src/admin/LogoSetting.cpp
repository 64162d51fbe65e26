#include "admin/LogoSetting.h"

#include <QDir>
#include <QGridLayout>
#include <QPixmap>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "admin/LogoRules.h"
#include "session/LoginState.h"
#include "db/DbError.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("Logo Settings");
constexpr int kFrameWidth = 204;   // 3060 twips
constexpr int kFrameHeight = 100;  // 1500 twips

LogoSetting::PictureChooser& chooser() {
    static LogoSetting::PictureChooser c;
    return c;
}
}  // namespace

void LogoSetting::setPictureChooser(PictureChooser c) { chooser() = std::move(c); }

LogoSetting::LogoSetting(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "LogoSetting", kCaption);
    LogoImg = new QLabel(this);
    LogoImg->setObjectName(QStringLiteral("LogoImg"));
    LogoImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Lbl = new QLabel(QStringLiteral("No Logo"), this);
    Lbl->setObjectName(QStringLiteral("Lbl"));
    Lbl->setAlignment(Qt::AlignCenter);
    Lbl->setFixedSize(kFrameWidth, kFrameHeight);
    NewBttn = ui::button(this, "NewBttn", QStringLiteral("Set New Logo"));
    NoLogoBttn = ui::button(this, "NoLogoBttn", QStringLiteral("Do Not Show Logo"));

    CD = new QFileDialog(this, QStringLiteral("Select Logo (.jpg Pictures Only)"), QDir::rootPath(),
                         QStringLiteral("Pictures (*.jpg *.gif)"));
    CD->setObjectName(QStringLiteral("CD"));
    CD->setFileMode(QFileDialog::ExistingFile);
    CD->setAcceptMode(QFileDialog::AcceptOpen);
    CD->setDefaultSuffix(QStringLiteral("jpg"));

    auto* note =
        new QLabel(QStringLiteral("Note: Only .jpeg or .gif files can be set as logo."), this);
    auto* advice = new QLabel(
        QStringLiteral("Your selected logo will be printed on your documents, such as invoices "
                       "etc. If you select not to show logo then no logo will be printed. Make "
                       "sure that your logo size is displayed correctly here to print nicely."),
        this);
    advice->setWordWrap(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(note, 0, 0);
    grid->addWidget(LogoImg, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(Lbl, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(NewBttn);
    buttons->addWidget(NoLogoBttn);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(advice, 2, 0, 1, 2);

    connect(NewBttn, &QPushButton::clicked, this, &LogoSetting::onNewLogo);
    connect(NoLogoBttn, &QPushButton::clicked, this, &LogoSetting::onNoLogo);
    showLogo(false);
}

void LogoSetting::showLogo(bool ownSize) {
    const QImage picture = loadLogo(currentLogoPath());
    if (picture.isNull()) {
        LogoImg->clear();
        LogoImg->setVisible(false);
        Lbl->setVisible(true);
        return;
    }
    // Drawn at its own size; a larger picture is cut off by the frame.
    LogoImg->setPixmap(QPixmap::fromImage(picture));
    if (ownSize)
        LogoImg->setFixedSize(picture.size());
    else
        LogoImg->setFixedSize(kFrameWidth, kFrameHeight);
    LogoImg->setVisible(true);
    Lbl->setVisible(false);
}

void LogoSetting::onNewLogo() {
    QString path;
    if (chooser())
        path = chooser()(CD);
    else if (CD->exec() == QDialog::Accepted && !CD->selectedFiles().isEmpty())
        path = CD->selectedFiles().constFirst();
    if (path.isEmpty()) return;
    try {
        if (!setLogo(session::loginState().CompanyID, path)) return;
    } catch (const db::DbError& e) {
        // The old logo, if any, is still in place.
        ui::showFailure(this, e, kCaption);
        return;
    }
    showLogo(true);
}

void LogoSetting::onNoLogo() {
    try {
        if (!removeLogo(session::loginState().CompanyID)) return;
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
        return;
    }
    showLogo(false);
}

}  // namespace admin
