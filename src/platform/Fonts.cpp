#include "platform/Fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

// The typefaces are compiled into the library; a static library's resources are
// linked in by name.
static void loadFontResources() { Q_INIT_RESOURCE(fonts); }

namespace platform {

QString printFamily() { return QStringLiteral("Liberation Sans"); }

QFont printFont(const QFont& font) {
    QFont f(font);
    f.setFamily(printFamily());
    return f;
}

bool registerShippedFonts() {
    static int state = 0;  // 0 not tried, 1 loaded, -1 failed
    if (state != 0) return state > 0;
    loadFontResources();
    bool all = true;
    const QDir shipped(QStringLiteral(":/fonts"));
    const QStringList files = shipped.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) all = false;
    for (const QString& file : files)
        if (QFontDatabase::addApplicationFont(shipped.filePath(file)) < 0) all = false;
    // Layouts and widgets asking for Arial get the shipped family, never a look-alike
    // the machine happens to have.
    QFont::insertSubstitution(QStringLiteral("Arial"), printFamily());
    state = all ? 1 : -1;
    return all;
}

}  // namespace platform
