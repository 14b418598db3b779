#include "pages/ui/RequestFilter.h"

#include "pages/RequestPolicy.h"

namespace talvoro {

namespace {

// What a page needs to show itself. Requests a script makes (XMLHttpRequest, fetch, beacons,
// workers) are none of them.
bool isPageContent(QWebEngineUrlRequestInfo::ResourceType type) {
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return true;
    default:
        return false;
    }
}

} // namespace

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
    info.block(!isPageContent(info.resourceType()) ||
               !isAllowedPageRequest(info.requestUrl(), m_folder));
}

} // namespace talvoro
