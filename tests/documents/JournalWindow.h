#pragma once
#include "documents/WindowFixture.h"

#include "documents/accounts/GeneralJournal.h"
#include "platform/MessageBox.h"

#include <QAbstractButton>

#include <QPointer>

class QAbstractButton;

// A general journal window opened the way the menu opens it, and the typing
// a user does in it.
class JournalWindowTest : public WindowFixture<documents::GeneralJournal> {
public:
    // Opens (or brings up) the window through the registry, shown and active.
    documents::GeneralJournal* open();
    // Types into a grid cell as a user does: the cell is made current, F2
    // opens it, the text replaces what was there and Enter commits it. An
    // empty text clears the cell. False when the cell refused to open.
    bool typeCell(int row, int column, const QString& text);
    QString cell(int row, int column) const;
    // Fills the header and lines of a new voucher through the controls.
    void enterVoucher(const QString& serial, const QString& desc,
                      const QVector<QStringList>& lines);  // {code, debit, credit, narration}
    int vouchers() { return rows("Transactions", "TranType = 41"); }
};
