/*
 * Lets the user pick a country and edit the symbol and name of the logged-in company's currency.
 * The constructor fills the list and shows what the company has stored; after that, picking a
 * country replaces both boxes with that country's values. onSave combines the boxes, the company
 * as read and the chosen country into one saveCurrency call, then updates the login state. The
 * combo box and countries_ share the same index.
 */
#include "admin/CurrencySettings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "admin/AdminUi.h"
#include "session/LoginState.h"
#include "db/RowVersion.h"

namespace admin {

namespace {
const QString kCaption = QStringLiteral("Currency Settings");
}

CurrencySettings::CurrencySettings(QWidget* parent) : QDialog(parent) {
    ui::prepareDialog(this, "CurrencySettings", kCaption);
    CountryList = new QComboBox(this);
    CountryList->setObjectName(QStringLiteral("CountryList"));
    CSymbol = ui::box(this, QStringLiteral("CSymbol"), kCurrencySymbolLimit);
    CName = ui::box(this, QStringLiteral("CName"), kCurrencyNameLimit);
    ui::selectAllOnEntry(CSymbol);
    ui::selectAllOnEntry(CName);
    SaveBttn = ui::button(this, "SaveBttn", QStringLiteral("Save"));
    CancelBttn = ui::button(this, "CancelBttn", QStringLiteral("Cancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Country Name"), this), 0, 0);
    grid->addWidget(CountryList, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("(Select country of your business from the list to "
                                              "display currency details.)"),
                               this),
                    1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Currency Symbol "), this), 2, 0);
    grid->addWidget(CSymbol, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("(Maximum 3 characters)"), this), 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Currency Name "), this), 3, 0);
    grid->addWidget(CName, 3, 1);
    auto* buttons = ui::buttonRow(SaveBttn, CancelBttn);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(ui::heading(this, QStringLiteral("CURRENCY SETTINGS")));
    outer->addLayout(grid);
    outer->addLayout(buttons);

    connect(CountryList, &QComboBox::currentIndexChanged, this, &CurrencySettings::countryChosen);
    connect(SaveBttn, &QPushButton::clicked, this, &CurrencySettings::onSave);
    connect(CancelBttn, &QPushButton::clicked, this, &QDialog::reject);

    // Adding the first item to an empty combo box selects it and emits currentIndexChanged. The
    // flag makes countryChosen ignore this and the selection made below.
    loading_ = true;
    try {
        const QSqlDatabase& db = session::loginState().Veskconn;
        countries_ = listCountryCurrencies(db);
        company_ = readCompanyCurrency(db, session::loginState().CompanyID);
        const CompanyCurrency& company = company_;
        // Stays -1 when no country matches. The first match wins and case is ignored, so a stored
        // "PAKISTAN" finds "Pakistan".
        int shown = -1;
        for (int i = 0; i < countries_.size(); ++i) {
            CountryList->addItem(countries_[i].country, countries_[i].serial);
            if (shown < 0 &&
                countries_[i].country.compare(company.country, Qt::CaseInsensitive) == 0)
                shown = i;
        }
        // Needed even for -1: it undoes the automatic selection of the first item, which a save
        // would otherwise store as the company's country.
        CountryList->setCurrentIndex(shown);
        // The company's own values are shown, and they may differ from those on the country's row.
        CSymbol->setText(company.symbol);
        CName->setText(company.name);
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
    }
    // Placed after the catch so that a failed load does not leave countryChosen switched off.
    loading_ = false;
}

void CurrencySettings::countryChosen(int index) {
    // Index -1 means no selection and leaves the boxes as they are.
    if (loading_ || index < 0 || index >= countries_.size()) return;
    CSymbol->setText(countries_[index].symbol);
    CName->setText(countries_[index].name);
}

void CurrencySettings::onSave() {
    const int index = CountryList->currentIndex();
    // Without a selection this is a default CountryCurrency with serial 0, which saveCurrency
    // takes as leaving the stored country alone.
    const CountryCurrency country = index >= 0 && index < countries_.size() ? countries_[index] : CountryCurrency{};
    const QString symbol = CSymbol->text();
    const QString name = CName->text();
    // Works on a copy that carries the original read along, so a refused save leaves company_ as
    // it was loaded.
    CompanyCurrency company = company_;
    company.symbol = symbol;
    company.name = name;
    try {
        saveCurrency(session::loginState().Veskconn, session::loginState().CompanyID, company, country);
    } catch (const db::StaleRow& e) {
        ui::refuseStale(this, e, QStringLiteral("This company's currency"), ui::reopenToReadAgain());
        return;
    } catch (const db::DbError& e) {
        ui::showFailure(this, e, kCaption);
        return;
    }
    // Reached only after the save has succeeded, so the login state does not show a currency that
    // was not stored.
    session::loginState().CurrencyName = name;
    session::loginState().CurrencySymbol = symbol;
    accept();
}

}  // namespace admin
