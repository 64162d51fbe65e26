#include "admin/LogoSetting.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QGridLayout>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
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
    LogoImg->setVisible(true);
    Lbl->setVisible(false);
    if (ownSize) {
        showAtOwnSize(picture);
        return;
    }
    // Drawn at its own size; a larger picture is cut off by the frame.
    LogoImg->setPixmap(QPixmap::fromImage(picture));
    LogoImg->setFixedSize(kFrameWidth, kFrameHeight);
}

// The frame takes the picture's own size as far as the dialog round it stays
// within its screen; a larger picture is drawn scaled down to fit, its shape
// kept, so that the buttons and the title bar stay where the user can reach them.
void LogoSetting::showAtOwnSize(const QImage& picture) {
    const QScreen* screen = this->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    QSize frame = picture.size();
    // The text under the frame wraps by the dialog's width, so the room left
    // for the frame is measured again after each fitting.
    for (int round = 0; round < 4; ++round) {
        // The frame has the picture's shape, so the picture fills it.
        LogoImg->setPixmap(QPixmap::fromImage(
            frame == picture.size() ? picture : picture.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        LogoImg->setFixedSize(frame);
        layout()->activate();
        adjustSize();
        if (room.isEmpty()) return;
        const QSize over = (frameGeometry().size() - room.size()).expandedTo(QSize(0, 0));
        if (over.isNull()) break;
        frame = logoFrameSize(picture.size(), frame - over);
    }
    const QRect outer = frameGeometry();
    const int left = std::clamp(outer.left(), room.left(), std::max(room.left(), room.right() + 1 - outer.width()));
    const int top = std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height()));
    if (left != outer.left() || top != outer.top()) move(pos() + QPoint(left - outer.left(), top - outer.top()));
}

void LogoSetting::onNewLogo() {
    QWidget* focused = QApplication::focusWidget();
    const QPointer<QWidget> hadKeys(focused && isAncestorOf(focused) ? focused : NewBttn);
    QString path;
    if (chooser())
        path = chooser()(CD);
    else if (CD->exec() == QDialog::Accepted && !CD->selectedFiles().isEmpty())
        path = CD->selectedFiles().constFirst();
    // The file box has closed, a picture chosen or not: the list of names its name box dropped down
    // goes with it, and the keys come back to this dialog, to the control that had them before it
    // opened, not to the hidden box's name box.
    for (QCompleter* names : CD->findChildren<QCompleter*>())
        if (names->popup()->isVisible()) names->popup()->hide();
    activateWindow();
    (hadKeys ? hadKeys.data() : NewBttn)->setFocus(Qt::ActiveWindowFocusReason);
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
