#pragma once
#include "documents/common/AccountingVoucherPrint.h"
#include "documents/common/DocumentNumbering.h"
#include "documents/common/LineBatch.h"

#include <QString>

namespace documents {

// What a document window is made of, besides its own fields and grid.
struct DocumentWindowParams {
    QString windowName;  // its registry name and objectName
    DocumentScope scope;
    LineTable lineTable;
    int lineCapacity = 0;
    int browseRight = 0;          // "<<" and ">>"
    int postRight = 0;            // enables "Post"; 0 for a type that does not post
    int accountEditorRight = 12;  // "Accounts"
    QString accountEditorWindow = QStringLiteral("ModifyAccounts");  // what "Accounts" opens
    QString duplicateSerialText;  // the duplicate-serial refusal where a window words it otherwise
    QString caption;              // window title
    QString heading;
    QString printCaption = QStringLiteral("Voucher");
    quint8 printAction = 1;       // the SaveAction of the print button
    QString findWindow;           // registry name of the find list
    VoucherLayout voucherLayout = VoucherLayout::Voucher1;
    bool postsToDashboard = true;  // closing switches the dashboard refresh on
    QString descriptionCaption = QStringLiteral("Description");  // beside Desc
    QString jobCaption = QStringLiteral("Job No & Description");  // beside JobList
    int serialMaxDigits = kSerialMaxDigits;  // what the serial box takes from the keyboard
    QString employeeCaption = QStringLiteral("Employee Reference");  // beside EmpList
    QString accountEditorCaption = QStringLiteral("Accounts");       // the "Accounts" button
    bool datesWithinYear = true;  // a date outside the financial year is refused
    // The delete question, "%1" the serial; empty: the question of a document with ledger lines.
    QString deleteQuestion;
    // False for a type that neither prints nor posts nor cancels: no print
    // button, no posted or cancel flags.
    bool printsAndPosts = true;
    // The description as a box of several lines under the header, storing
    // its plain text (formatted text may be pasted in); else one line.
    bool memoDescription = false;
    QString memoHint;  // shown beside a memo description's caption
};

}  // namespace documents
