/*
 * Turns the web engine's resource types into the coarser kinds that isAllowedPageRequest judges,
 * then blocks what that function refuses for the folder last given to setFolder.
 */
#include "pages/ui/RequestFilter.h"

#include "pages/RequestPolicy.h"

namespace talvoro {

namespace {

PageRequestKind kindOf(QWebEngineUrlRequestInfo::ResourceType type) {
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        return PageRequestKind::Page;
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeObject:
        return PageRequestKind::Frame;
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
        return PageRequestKind::Style;
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return PageRequestKind::Picture;
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
        return PageRequestKind::Font;
    // Scripts, media, fetches and whatever type the engine adds later end up here, so the decision
    // on them rests on how the policy treats Other.
    default:
        return PageRequestKind::Other;
    }
}

} // namespace

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
    info.block(!isAllowedPageRequest(kindOf(info.resourceType()), info.requestUrl(), m_folder));
}

} // namespace talvoro
