#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <memory>

namespace db {
class Recordset;
}

namespace session {

using RecordsetPtr = std::shared_ptr<db::Recordset>;

// The state every window shares for the length of a run: who is logged in,
// into which company and year, the company's details as they print, its
// settings, the shared database resources and the hand-over slots. Filled
// once at login; the settings windows refresh the members they change.
struct LoginState {
    QString VeskconnShape;
    QSqlDatabase Veskconn;
    quint8 CompanyID = 0;
    qint16 FYID = 0;
    QDate FYStart;
    QDate FYEnd;
    QString BizName;
    QString BizAdd;
    QString BizTel;
    QString BizEMail;
    QString BizGST;
    QString BizNTN;
    quint8 QuoteType = 0;
    qint16 QuoteTM = 0;
    quint8 POType = 0;
    qint16 POTM = 0;
    quint8 DCType = 0;
    qint16 DCTM = 0;
    quint8 InvoiceType = 0;
    qint16 InvoiceTM = 0;
    quint8 InvoiceTypeTax = 0;
    qint16 InvoiceTMTax = 0;
    QString CurrencyName;
    QString CurrencySymbol;
    qint16 SLocation = 0;
    QString UName;
    quint8 VeskUser = 0;
    quint8 AutoPost = 0;
    quint8 InvIGP = 0;
    quint8 InvPB = 0;
    quint8 InvOGP = 0;
    quint8 InvDC = 0;
    quint8 InvSI = 0;
    RecordsetPtr InvListRst;
    RecordsetPtr AccListRst;
    RecordsetPtr CARst;
    quint8 CAType = 0;
    qint16 HelpID = 0;
    qint16 LOpen = 0;
    qint64 LedgerRef = 0;  // the TranNo handed to a window, whole
    qint16 BOpen = 0;
    QString BalCodeRef;
    QString AccCodeRef;
    RecordsetPtr VoucherRst;
    quint8 DocType = 0;
    quint8 SaleOrPurchase = 0;
    RecordsetPtr DetailRepRst;
};

// The one login state of the run.
LoginState& loginState();
// Back to the empty state (tests, and a fresh login).
void resetLoginState();

// Fill at login: the chosen user, the chosen FinancialYear row and the chosen
// Companies row (columns read by name; no value reads as empty text or 0).
void fillAtLogin(LoginState& s, int userId, const QString& userName, const QSqlRecord& year,
                 const QSqlRecord& company);

// Company detail lines exactly as documents print them.
QString telephoneLine(const QString& telephones, const QString& fax);
QString emailLine(const QString& email);
QString salesTaxLine(const QString& salesTaxReg);
QString ntnLine(const QString& ntn);
void setCompanyDetails(LoginState& s, const QString& name, const QString& address,
                       const QString& telephones, const QString& fax, const QString& email,
                       const QString& salesTaxReg, const QString& ntn);

// The five stock-movement flags from a company's StockMovement code; any code
// other than 11, 12, 13, 21, 22, 23 (or no value) leaves them as they are.
bool applyStockMovement(LoginState& s, const QVariant& code);

}  // namespace session
