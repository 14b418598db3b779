#include "pages/ui/HtmlView.h"

#include <QUrl>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

HtmlView::HtmlView(const QString& objectName, QWidget* parent) : QWebEngineView(parent) {
    setObjectName(objectName);
    settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    page()->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
}

void HtmlView::loadFile(const QString& path) {
    load(QUrl::fromLocalFile(path));
}
