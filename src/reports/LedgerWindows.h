#pragma once
#include <QString>

class QWidget;

namespace reports {

// Registers the account ledger, multi-ledger print and trial balance windows.
void registerLedgerWindows();

// A balance line's double-click: after right 240, the account ledger window
// opens anew on that account for the whole year. False when nothing opened
// (no code, or the right refused).
bool DrillDownToLedger(const QString& accCode, QWidget* parent = nullptr);

}  // namespace reports
