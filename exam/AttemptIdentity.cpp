/*
 * Draws a random UUID as an exam's identity and stores it in the model on first need, so later
 * calls give back the same text.
 */
#include "exam/AttemptIdentity.h"

#include <QUuid>
#include <algorithm>

namespace talvoro {

namespace {

constexpr qsizetype kIdentityLength = 32;

} // namespace

QString newAttemptIdentity() {
    // 16 raw bytes become 32 digits without hyphens, lower-case as isAttemptIdentity requires.
    return QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex());
}

bool isAttemptIdentity(QByteArrayView text) {
    return text.size() == kIdentityLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

const QString& ensureAttemptIdentity(ExamModel& model) {
    if (model.attemptIdentity.isEmpty()) {
        model.attemptIdentity = newAttemptIdentity();
    }
    return model.attemptIdentity;
}

} // namespace talvoro
