#include "pages/ui/GuidePage.h"

namespace talvoro {

void GuidePage::javaScriptAlert(const QUrl&, const QString&) {}

bool GuidePage::javaScriptConfirm(const QUrl&, const QString&) {
    return false;
}

bool GuidePage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) {
    return false;
}

} // namespace talvoro
