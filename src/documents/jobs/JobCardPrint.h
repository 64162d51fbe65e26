#pragma once
#include "documents/jobs/JobRules.h"
#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

namespace session {
struct LoginState;
}

namespace documents {

// The one-page job card of a stored job (JobCardRpt), with the in-charge as the window's box shows it,
// titled with the job's number, and its one row.
platform::ReportLayout JobCardRpt(const QString& incharge, const QString& jobNo, const session::LoginState& login);
platform::ReportData jobCardData(const JobRow& job);

}  // namespace documents
