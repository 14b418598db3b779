#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace talvoro {

// Blocks every request of a view that isAllowedPageRequest refuses for the guide folder of the
// page it loads (no other local file, no network), and every request a page's script makes, so
// no script reads a file, not even one of the guide folder.
class RequestFilter : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void setFolder(const QString& folder) { m_folder = folder; }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    QString m_folder;
};

} // namespace talvoro
