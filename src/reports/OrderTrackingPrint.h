#pragma once
#include "platform/ReportLayout.h"
#include "reports/OrderTracking.h"

#include <QString>

namespace reports {

// The printed order tracking, one detail row per tracking row in the window's
// order: the company name, the heading, the column headings on a grey band
// and a footer with the page, the date of printing and who printed it. The
// balance prints in whole numbers, the quantities as stored.
platform::ReportLayout orderTrackingLayout(TrackingSide side, const QString& bizName, const QString& userName);

}  // namespace reports
