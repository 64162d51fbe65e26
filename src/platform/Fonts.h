#pragma once
#include <QFont>
#include <QString>

namespace platform {

// The family every print layout uses. It ships with the program (a free family
// metric-compatible with Arial), so prints look the same and keep extractable
// text whatever fonts the machine has.
QString printFamily();

// The font in the print family, its size, weight and slant kept: every text of a
// print is set in the one family, whatever family its layout named.
QFont printFont(const QFont& font);

// Loads the shipped typefaces into the application's font database and points
// the family the layouts were drawn in at them. Call once, after the application
// object exists; later calls do nothing. False when a typeface could not be loaded.
bool registerShippedFonts();

}  // namespace platform
