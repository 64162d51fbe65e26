#pragma once
#include "documents/jobs/JobRules.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

namespace documents {

// What the printed job card shows beside the stored job.
struct JobCardCaptions {
    QString bizName, bizAdd, bizTel, bizEMail;
    QString incharge;  // as the window's in-charge box shows it
    QString userName;
    QString jobNo;  // the card's number, in its title
};

// The one-page job card of a stored job (JobCardRpt), and its one row.
platform::ReportLayout JobCardRpt(const JobCardCaptions& c);
platform::ReportData jobCardData(const JobRow& job);

}  // namespace documents
