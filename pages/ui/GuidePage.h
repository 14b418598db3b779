#pragma once

#include <QWebEnginePage>

namespace talvoro {

// The page object of the HTML views. A guide's page is content: it opens no dialog (alert,
// confirm, prompt are answered at once without a window, so no page can stack windows or
// block the exam), no new window, and navigates nowhere: only the loads the program asks for
// are accepted, so a page's link, form, refresh or frame leaves the question on show as it is
// and never hands an address to another program.
class GuidePage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message,
                          const QString& defaultValue, QString* result) override;
};

} // namespace talvoro
