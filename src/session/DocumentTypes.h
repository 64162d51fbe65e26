#pragma once
#include "session/LoginState.h"

#include <QString>
#include <QStringList>
#include <QVector>

// One table of the document types: for each type its window, caption,
// rights, serial width, converted-to notes, open-item table and stock flag.
// The menus, the dashboard, the drill-down, the product serials, the find
// lists and the conversions read it in place of constants of their own. A
// type whose window is still to be built has its row already; its window
// registers under the row's name when it comes.
namespace session {

enum class OpenItems { None, AgingDr, AgingCr };

struct DocumentType {
    int tranType = 0;
    QString window;        // the registry name of the window that edits it
    QString caption;       // its caption
    int openRight = 0;     // the menu entry's right
    int browseRight = 0;   // "<<", ">>", the find list and the drill-down
    int postRight = 0;     // 0: the type does not post or has no post button
    int serialWidth = 8;   // the digits its serial box takes
    // How a converted-to note names a document of this type ("D.C. No. "),
    // followed by its serial in plain digits.
    QString notePrefix;
    // The header columns in which this type keeps the notes of what it was
    // converted into; its own save leaves them as stored.
    QStringList noteColumns;
    OpenItems openItems = OpenItems::None;
    // The company's stock-movement flag the type stores in InvLedger
    // (nullptr: the type's own rule).
    quint8 LoginState::*stockFlag = nullptr;
    QString findWindow;    // its find list, if any
    // Its documents stand in the ledgers and stock reports, whose lines open
    // them (the drill-down); a quotation, an order or a requisition does not.
    bool inReports = true;
    // Its item lines carry product serials (the serial tracking opens it).
    bool productSerials = false;
};

const QVector<DocumentType>& documentTypes();
// The row of a type, or nullptr.
const DocumentType* documentType(int tranType);
// The row whose window has that registry name, or nullptr.
const DocumentType* documentTypeOfWindow(const QString& window);
// The stock flag a type stores from the login state (0 without one).
quint8 stockFlagOf(int tranType, const LoginState& state);

}  // namespace session
