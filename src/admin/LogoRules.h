#pragma once
#include <QImage>
#include <QSize>
#include <QString>

// Each company's logo is a file of the data folder, "mylogo" + company +
// ".jpg", holding a byte-for-byte copy of the chosen JPEG or GIF picture.
// The file's presence is the only record that the company has a logo.
namespace admin {

// "mylogo1.jpg" .. "mylogo5.jpg"; empty for a number outside 1 to 5.
QString logoFileName(int companyId);
// The logo file's full path in the data folder; empty outside 1 to 5.
QString logoPath(int companyId);

// What document prints call: the logged-in company's logo file when it
// exists, otherwise an empty text (print without a logo).
QString currentLogoPath();

// The picture in a logo file, recognised by its content (a GIF stays a GIF
// under its ".jpg" name); a null image when there is none.
QImage loadLogo(const QString& path);

// The frame a newly set logo is shown in: the picture's own size, or, for a
// picture larger than the room, the largest size of the picture's shape that
// fits the room (the picture is then drawn scaled to it).
QSize logoFrameSize(QSize picture, QSize room);

// Makes the picture the company's logo. The picture is first written to a
// temporary file beside the logo and only then put in the old one's place,
// so a failure keeps the old logo. False when nothing changed because the
// picture is the company's logo file itself. Throws db::DbError with a text
// for the user when the picture cannot be read, is not a JPEG or GIF
// picture, or cannot be written.
bool setLogo(int companyId, const QString& picturePath);

// Removes the company's logo; false when it had none. Throws db::DbError when
// the file exists but cannot be removed.
bool removeLogo(int companyId);

}  // namespace admin
