/*
 * Turns the chosen user, year and company records into the one LoginState of the run.
 * fillAtLogin() reads the columns by name, has the printed company lines composed, and decodes the
 * stock-movement code last. It sets only the members that come from those records; the others keep
 * what they held, so a fresh start needs resetLoginState() beforehand.
 */
#include "session/LoginState.h"

namespace session {

namespace {
// A column that the record lacks yields an invalid value, which counts as null, so it reads as
// empty text just like a stored null.
QString textOf(const QSqlRecord& r, const char* name) {
    const QVariant v = r.value(QString::fromLatin1(name));
    return v.isNull() ? QString() : v.toString();
}
qlonglong numberOf(const QSqlRecord& r, const char* name) {
    const QVariant v = r.value(QString::fromLatin1(name));
    return v.isNull() ? 0 : v.toLongLong();
}
}  // namespace

LoginState& loginState() {
    static LoginState state;
    return state;
}

// Assigns over the same object, so references obtained from loginState() stay valid. The state
// also lets go of its shared recordsets and its database handle.
void resetLoginState() {
    loginState() = LoginState();
}

// The telephone label prints even without a number, while the fax part appears only with one:
// "123" and "456" give "Tel: 123   Fax: 456".
QString telephoneLine(const QString& telephones, const QString& fax) {
    if (fax.isEmpty()) return QStringLiteral("Tel: ") + telephones;
    return QStringLiteral("Tel: ") + telephones + QStringLiteral("   Fax: ") + fax;
}

QString emailLine(const QString& email) { return QStringLiteral("E-Mail: ") + email; }

// Without a number the whole line is empty, so no bare label prints; ntnLine() does the same.
QString salesTaxLine(const QString& reg) {
    return reg.isEmpty() ? QString() : QStringLiteral("G.S.T. Regn. No: ") + reg;
}

QString ntnLine(const QString& ntn) {
    return ntn.isEmpty() ? QString() : QStringLiteral("N.T.N.: ") + ntn;
}

void setCompanyDetails(LoginState& s, const QString& name, const QString& address,
                       const QString& telephones, const QString& fax, const QString& email,
                       const QString& salesTaxReg, const QString& ntn) {
    s.BizName = name;
    s.BizAdd = address;
    s.BizTel = telephoneLine(telephones, fax);
    s.BizEMail = emailLine(email);
    s.BizGST = salesTaxLine(salesTaxReg);
    s.BizNTN = ntnLine(ntn);
}

// All checks come before the first assignment, so a rejected code cannot leave the flags half
// changed.
bool applyStockMovement(LoginState& s, const QVariant& code) {
    if (code.isNull() || !code.isValid()) return false;
    bool ok = false;
    const int c = code.toInt(&ok);
    if (!ok) return false;
    // The tens digit picks the inward kind and the units digit the outward kind. Code 23 gives 2
    // and 3, so InvPB and InvSI become 0 and the other three flags 1.
    const int inward = c / 10;
    const int outward = c % 10;
    // This also stops longer and negative codes: 113 gives an inward part of 11, and -11 gives -1.
    if (inward < 1 || inward > 2 || outward < 1 || outward > 3) return false;
    // A flag is 0 for the kind whose lines move stock, 1 for every other kind.
    s.InvIGP = inward == 1 ? 0 : 1;
    s.InvPB = inward == 2 ? 0 : 1;
    s.InvOGP = outward == 1 ? 0 : 1;
    s.InvDC = outward == 2 ? 0 : 1;
    s.InvSI = outward == 3 ? 0 : 1;
    return true;
}

void fillAtLogin(LoginState& s, int userId, const QString& userName, const QSqlRecord& year,
                 const QSqlRecord& company) {
    s.UName = userName;
    s.VeskUser = static_cast<quint8>(userId);
    s.FYID = static_cast<qint16>(numberOf(year, "FYID"));
    // Keeps only the date part of a date with time: "2024-07-01T00:00:00" is read as "2024-07-01".
    // A missing value gives an invalid date.
    s.FYStart = QDate::fromString(textOf(year, "FinancialYearStart").left(10), Qt::ISODate);
    s.FYEnd = QDate::fromString(textOf(year, "FinancialYearEnd").left(10), Qt::ISODate);
    s.CompanyID = static_cast<quint8>(numberOf(company, "CompanyID"));
    setCompanyDetails(s, textOf(company, "Name"), textOf(company, "Address"),
                      textOf(company, "telephones"), textOf(company, "Fax"),
                      textOf(company, "EMail"), textOf(company, "SalesTaxReg"),
                      textOf(company, "NTN"));
    s.QuoteType = static_cast<quint8>(numberOf(company, "QF"));
    s.QuoteTM = static_cast<qint16>(numberOf(company, "QTM"));
    s.POType = static_cast<quint8>(numberOf(company, "POF"));
    s.POTM = static_cast<qint16>(numberOf(company, "POTM"));
    s.DCType = static_cast<quint8>(numberOf(company, "DCF"));
    s.DCTM = static_cast<qint16>(numberOf(company, "DCTM"));
    s.InvoiceType = static_cast<quint8>(numberOf(company, "SIF"));
    s.InvoiceTM = static_cast<qint16>(numberOf(company, "SITM"));
    s.InvoiceTypeTax = static_cast<quint8>(numberOf(company, "SIFtax"));
    s.InvoiceTMTax = static_cast<qint16>(numberOf(company, "SITMtax"));
    s.CurrencyName = textOf(company, "currencyname");
    s.CurrencySymbol = textOf(company, "ccode");
    s.SLocation = static_cast<qint16>(numberOf(company, "stocklocationid"));
    const QVariant status = company.value(QStringLiteral("Status"));
    // A null status keeps the present AutoPost; any number other than 0 becomes 1.
    if (!status.isNull()) s.AutoPost = status.toInt() != 0 ? 1 : 0;
    // The result is ignored on purpose of the rule above: an unusable code leaves the flags as
    // they were, all 0 in a fresh state.
    applyStockMovement(s, company.value(QStringLiteral("StockMovement")));
}

}  // namespace session
