/*
 * Builds the dialog as one column of centred labels from the build constants and versionText(),
 * and hands a followed web link to the desktop's browser.
 */
#include "app/About.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include "app/BuildInfo.h"
#include "app/Login.h"

namespace app {

About::About(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("Korvane Dellory"));
    auto* layout = new QVBoxLayout(this);
    // Without a name the label gets no object name and cannot be looked up by one.
    auto line = [this, layout](const QString& text, const char* name = nullptr) {
        auto* l = new QLabel(text, this);
        if (name) l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignHCenter);
        layout->addWidget(l);
        return l;
    };
    line(QStringLiteral("A Project of"));
    QLabel* maker = line(QString::fromLatin1(build::kMakerName).toUpper(), "lblMaker");
    QFont bold = maker->font();
    bold.setBold(true);
    maker->setFont(bold);
    line(QString::fromLatin1(build::kMakerAddress));
    line(QString::fromLatin1(build::kMakerPhone));
    line(QString::fromLatin1(build::kMakerEMail));
    const QString web = QString::fromLatin1(build::kMakerWeb);
    // Escaped because the address stands inside markup, where a quote or an ampersand would break
    // the anchor.
    weblink = line(QStringLiteral("<a href=\"%1\">%1</a>").arg(web.toHtmlEscaped()), "weblink");
    weblink->setTextFormat(Qt::RichText);
    // The link is the window's one control: it takes the focus, and Enter follows it.
    weblink->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    weblink->setCursor(Qt::PointingHandCursor);
    // A browser that cannot be started is passed over in silence.
    connect(weblink, &QLabel::linkActivated, this,
            [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    lblVersion = line(versionText(), "lblVersion");
    // The size must be settled before centring. On a free area of 1920 by 1080 a 400 by 300 dialog
    // goes to (959, 539) - (199, 149) = (760, 390).
    adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

}  // namespace app
