#pragma once

// Which piece of work an exam is. An exam is given an identity when it is first saved or
// finished; every session saved from it keeps that identity beside it, and its history line and
// answers carry it, so that finishing the same work again replaces its records rather than
// counting it a second time. An identity is 32 lowercase hexadecimal digits.

#include "exam/ExamModel.h"

#include <QByteArrayView>
#include <QString>

namespace talvoro {

// A new identity, unlike any made before here or elsewhere.
QString newAttemptIdentity();

// Whether the text is an identity as newAttemptIdentity makes them.
bool isAttemptIdentity(QByteArrayView text);

// The exam's identity, made now when it has none yet.
const QString& ensureAttemptIdentity(ExamModel& model);

} // namespace talvoro
