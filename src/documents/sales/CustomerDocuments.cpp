#include "documents/sales/CustomerDocuments.h"

#include "documents/common/ItemLineGrid.h"
#include "session/DocumentTypes.h"

namespace documents {

TradeDocumentConfig customerDocumentConfig(int tranType, const QString& heading, const QString& findWindow) {
    TradeDocumentConfig c;
    const session::DocumentType* type = session::documentType(tranType);
    DocumentWindowParams& p = c.window;
    p.windowName = type->window;
    p.scope = {tranType, false};
    p.lineTable = itemLineTable();
    p.lineCapacity = 500;
    p.browseRight = type->browseRight;
    p.postRight = 0;  // always stored posted; no post button
    p.accountEditorRight = 12;
    p.accountEditorWindow = QStringLiteral("ModifyCustomers");
    p.caption = type->caption;
    p.heading = heading;
    p.findWindow = findWindow;
    p.postsToDashboard = false;
    p.descriptionCaption = QStringLiteral("Remarks");
    p.serialMaxDigits = type->serialWidth;
    return c;
}

}  // namespace documents
