#pragma once

// The Spanish texts finishing is worded with, for the flow to show: the text reports' failures
// and what the student is told with them.

#include "platform/MessagePort.h"
#include "platform/Result.h"
#include "results/TextReports.h"

#include <QStringList>

namespace talvoro {

UserMessage describe(const Failure<ReportFailure>& failure);

// What the student is told before the summary report opens: the reports read better in a
// spreadsheet, then the score (scoreInMonitorWords) when one is given.
UserMessage summaryReportMessage(const QString& score);

// Where the reports are, for a desktop with no program to open them, then the score when one
// is given.
UserMessage reportsNotOpenedMessage(const QStringList& paths, const QString& score = QString());

} // namespace talvoro
