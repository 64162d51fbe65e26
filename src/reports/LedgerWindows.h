#pragma once
#include <QString>

class QWidget;

namespace reports {

// Registers the account ledger, multi-ledger print and trial balance windows.
void registerLedgerWindows();

// A balance line's double-click: after right 240, the account ledger window
// opens anew on that account for the whole year. False when nothing opened
// (no code, or the right refused). With rightFirst the right is asked even
// when no line was hit (the party and cash balance windows).
bool DrillDownToLedger(const QString& accCode, QWidget* parent = nullptr, bool rightFirst = false);
// The same for an item: right 232, BalCodeRef, the inventory ledger window.
bool DrillDownToItemLedger(const QString& itemCode, QWidget* parent = nullptr, bool rightFirst = false);

}  // namespace reports
