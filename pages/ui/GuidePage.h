#pragma once

#include <QWebEnginePage>

namespace talvoro {

// The page object of the HTML views. A guide's page is content: it opens no dialog (alert,
// confirm, prompt are answered at once without a window, so no page can stack windows or
// block the exam) and no new window.
class GuidePage : public QWebEnginePage {
    Q_OBJECT
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message,
                          const QString& defaultValue, QString* result) override;
};

} // namespace talvoro
