/*
 * Keeps each company's logo as one file in the data folder and works out the size to show it at.
 * The path functions build on logoFileName, whose empty answer for a company out of range passes
 * through logoPath to the callers. setLogo reads and checks the whole picture before it touches
 * the stored file, and currentLogoPath finds the result simply by looking for that file.
 */
#include "admin/LogoRules.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include "session/LoginState.h"
#include "db/DbError.h"
#include "db/Settings.h"
#include "db/ShippedRows.h"

namespace admin {

namespace {

// JPEG or GIF, told by the bytes and not by the name.
bool isLogoPicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    // The format is judged from the leading bytes and the picture is not decoded here, so a file
    // damaged further on can still pass.
    return (format == "jpeg" || format == "jpg" || format == "gif") && reader.canRead();
}

}  // namespace

QString logoFileName(int companyId) {
    if (companyId < 1 || companyId > db::kCompanyCount) return {};
    return QStringLiteral("mylogo%1.jpg").arg(companyId);
}

QSize logoFrameSize(QSize picture, QSize room) {
    if (picture.isEmpty()) return picture;
    // The caller may have subtracted more than there was, so the room is raised to at least 1 by 1
    // before scaling.
    room = room.expandedTo(QSize(1, 1));
    if (picture.width() <= room.width() && picture.height() <= room.height()) return picture;
    // A 400 by 100 picture in a room of 200 by 100 becomes 200 by 50. A 1000 by 2 picture in 100
    // by 100 would round to a height of 0, which the last step raises to 1.
    return picture.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QString logoPath(int companyId) {
    const QString name = logoFileName(companyId);
    if (name.isEmpty()) return {};
    return QDir(db::installSettings().dataFolder).filePath(name);
}

QString currentLogoPath() {
    const QString path = logoPath(session::loginState().CompanyID);
    return !path.isEmpty() && QFileInfo::exists(path) ? path : QString();
}

QImage loadLogo(const QString& path) {
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

bool setLogo(int companyId, const QString& picturePath) {
    const QString target = logoPath(companyId);
    if (target.isEmpty())
        throw db::DbError(QStringLiteral("Only the companies 1 to 5 can have a logo."));
    const QFileInfo source(picturePath);
    const QFileInfo current(target);
    // Both files must exist before the comparison, because canonicalFilePath is empty for a
    // missing file and two empty paths would match.
    if (current.exists() && source.exists() &&
        source.canonicalFilePath() == current.canonicalFilePath())
        return false;

    QFile in(picturePath);
    if (!in.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("The picture \"%1\" could not be read: %2")
                              .arg(QDir::toNativeSeparators(picturePath), in.errorString()));
    const QByteArray bytes = in.readAll();
    // readAll returns whatever it got even when reading breaks off, so the error has to be asked
    // for separately.
    if (in.error() != QFileDevice::NoError)
        throw db::DbError(QStringLiteral("The picture \"%1\" could not be read: %2")
                              .arg(QDir::toNativeSeparators(picturePath), in.errorString()));
    if (!isLogoPicture(bytes))
        throw db::DbError(QStringLiteral("Only .jpeg or .gif files can be set as logo. \"%1\" is "
                                         "not a picture of either kind.")
                              .arg(QDir::toNativeSeparators(picturePath)));

    QDir().mkpath(current.absolutePath());
    // The new logo is written beside the old one and takes its place only once complete.
    QSaveFile out(target);
    // The order matters: commit runs only after every byte was written. If an earlier step fails,
    // the uncommitted temporary file is discarded when out is destroyed.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw db::DbError(
            QStringLiteral("The logo could not be saved in \"%1\": %2")
                .arg(QDir::toNativeSeparators(current.absolutePath()), out.errorString()));
    return true;
}

bool removeLogo(int companyId) {
    const QString target = logoPath(companyId);
    if (target.isEmpty() || !QFileInfo::exists(target)) return false;
    QFile file(target);
    if (!file.remove())
        throw db::DbError(
            QStringLiteral("The logo could not be removed: %1").arg(file.errorString()));
    return true;
}

}  // namespace admin
