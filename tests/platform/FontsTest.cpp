#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The layouts ask for the family the program ships (and for Arial, which it
// stands in for), never for whatever look-alike the machine has.
TEST(FontsTest, LayoutsGetTheShippedTypefacesWhateverTheMachineHas) {
    EXPECT_TRUE(platform::registerShippedFonts());
    EXPECT_TRUE(QFontDatabase::families().contains(platform::printFamily()));
    for (const QString& asked : {platform::printFamily(), QStringLiteral("Arial")}) {
        for (const bool bold : {false, true}) {
            QFont f(asked, 9);
            f.setBold(bold);
            f.setItalic(bold);
            EXPECT_EQ(QFontInfo(f).family(), "Liberation Sans") << asked.toStdString();
        }
    }
}

}  // namespace
