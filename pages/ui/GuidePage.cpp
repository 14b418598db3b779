#include "pages/ui/GuidePage.h"

namespace talvoro {

bool GuidePage::acceptNavigationRequest(const QUrl&, NavigationType type, bool isMainFrame) {
    // The program's own loads (a page file, the view's notice) are the only typed ones: the
    // pages run no script, so nothing in them can make one. Links, forms, refreshes, history
    // steps and frames are refused.
    return isMainFrame && type == NavigationTypeTyped;
}

QWebEnginePage* GuidePage::createWindow(WebWindowType) {
    return nullptr;
}

void GuidePage::javaScriptAlert(const QUrl&, const QString&) {}

bool GuidePage::javaScriptConfirm(const QUrl&, const QString&) {
    return false;
}

bool GuidePage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) {
    return false;
}

} // namespace talvoro
