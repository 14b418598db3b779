#pragma once

// Every Spanish text the exam's failures and notices are worded with.

#include "assembly/ExamFailure.h"
#include "platform/MessagePort.h"

namespace talvoro {

UserMessage describe(const Failure<ExamFailure>& failure);
UserMessage describe(const ExamNotice& notice);

// Every notice worded, in order.
QVector<UserMessage> describe(const ExamNotices& notices);

} // namespace talvoro
