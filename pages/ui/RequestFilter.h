#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace talvoro {

// Blocks every request of a view that isAllowedPageRequest refuses for the guide folder of the
// page it loads: no other local file, no network, no frame, and only pages, style sheets,
// pictures and fonts of the guide folder, so nothing in a page reads any other file.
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
