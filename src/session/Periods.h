#pragma once
#include <QDate>

namespace session {

// How a window's period pickers start.
enum class PeriodForm {
    Period,      // today when today lies inside the year, else the whole year
    YearToDate,  // the year's first day to today (or the year's last day)
    SingleDate,  // today, or the year's first day; `to` stays invalid
};

struct Period {
    QDate from;
    QDate to;
};

Period DefaultPeriod(PeriodForm form, const QDate& fyStart, const QDate& fyEnd,
                     const QDate& today = QDate::currentDate());

}  // namespace session
