/*
 * Chooses the dates a window's period pickers start with, depending on whether today lies within
 * the financial year.
 */
#include "session/Periods.h"

namespace session {

Period DefaultPeriod(PeriodForm form, const QDate& fyStart, const QDate& fyEnd, const QDate& today) {
    // Both ends count, so today still lies inside on the year's last day.
    const bool inside = fyStart <= today && today <= fyEnd;
    switch (form) {
        case PeriodForm::Period:
            return inside ? Period{today, today} : Period{fyStart, fyEnd};
        case PeriodForm::YearToDate:
            return Period{fyStart, inside ? today : fyEnd};
        case PeriodForm::SingleDate:
            return Period{inside ? today : fyStart, QDate()};
    }
    return {};
}

}  // namespace session
