#include "pages/PageTexts.h"

#include "platform/FileReading.h"
#include "platform/PlatformTexts.h"

namespace talvoro {

UserMessage itemNotFoundMessage() {
    return {QStringLiteral("No se encontró el reactivo"), QStringLiteral("Reactivos"),
            MessageIcon::None};
}

UserMessage describe(const Failure<PageFailure>& failure) {
    switch (failure.kind) {
    case PageFailure::ItemNotFound:
        break;
    case PageFailure::FileIsLink:
        return {readFailureMessage(failure.subject, ReadFailure::Link), QString(),
                MessageIcon::Warning};
    case PageFailure::NotPlainFile:
        return {readFailureMessage(failure.subject, ReadFailure::NotPlainFile), QString(),
                MessageIcon::Warning};
    case PageFailure::Unwritable:
        return {QStringLiteral("No se pudo escribir el archivo ") + failure.subject, QString(),
                MessageIcon::Warning};
    }
    return itemNotFoundMessage();
}

} // namespace talvoro
