// DocumentForm: the print of the saved document's accounting voucher.
#include "documents/form/DocumentForm.h"

#include "db/DbError.h"
#include "documents/form/DocumentFormParts.h"
#include "platform/MessageBox.h"

#include <QPointer>
#include <QTimer>

namespace documents {

using formparts::database;

void DocumentForm::printSaved() {
    documents::AccountingVoucherPrint(database(), params_.scope.tranType, savedTranNo_, params_.voucherLayout,
                                      this);
}

void DocumentForm::AccountingVoucherPrint() {
    if (!printPending_) return;
    printPending_ = false;
    PrintTimer->stop();
    const QPointer<DocumentForm> alive(this);
    try {
        printSaved();
    } catch (const db::DbError& e) {
        if (alive)
            platform::inform(this, QStringLiteral("The voucher could not be printed. ") + e.message(),
                             QStringLiteral("Cannot Print"));
    }
    // The window may have been closed while its preview was open.
    if (alive) NewDocument();
}

}  // namespace documents
