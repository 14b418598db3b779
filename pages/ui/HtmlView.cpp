#include "pages/ui/HtmlView.h"

#include "pages/ui/ClickBridge.h"
#include "pages/ui/IsolatedScript.h"
#include "pages/ui/OptionLabels.h"
#include "pages/ui/RequestFilter.h"
#include "platform/MessagePort.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>

namespace talvoro {

namespace {

// The component's object element has no visible part; without a plugin to fill it the engine
// would draw it as an empty box above the answers. Hidden from the isolated world, so the
// page's own scripts are not involved.
void hideComponentObjects(QWebEnginePage* page) {
    insertIsolatedScript(
        page, QStringLiteral("talvoro-hide-component-objects"), QWebEngineScript::DocumentReady,
        QStringLiteral("(function () { var style = document.createElement('style');"
                       " style.textContent = 'object[classid] { display: none !important; }';"
                       " (document.head || document.documentElement).appendChild(style); })();"));
}

QString readPage(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? decodeWindows1252(file.readAll()) : QString();
}

} // namespace

HtmlView::HtmlView(const QString& objectName, MessagePort* messages, QWidget* parent)
    : QWebEngineView(parent), m_messages(messages), m_provisioning(messages),
      m_requests(new RequestFilter(this)) {
    setObjectName(objectName);
    settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    // The engine loads no picture of a local page without this; the request filter is what
    // keeps scripts from reading files and every request inside the page's folder.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    page()->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
    page()->setUrlRequestInterceptor(m_requests);
    // The engine's own menu offers browser commands, in English, that mean nothing here.
    setContextMenuPolicy(Qt::NoContextMenu);
    hideComponentObjects(page());
    labelAnswerOptions(page());
    auto* bridge = new ClickBridge(page());
    connect(bridge, &ClickBridge::letterClicked, this, &HtmlView::answerClicked);
    connect(this, &QWebEngineView::loadFinished, this, [this] { m_shown = m_loading; });
}

void HtmlView::loadFile(const QString& path) {
    // The script and object tag are read from the file as it is now, the text the view shows.
    const QString text = readPage(path);
    m_loading = {readAnswerScript(text), answerLettersOf(text)};
    const QString folder = QFileInfo(path).absolutePath();
    if (const std::optional<PageObject> object = readPageObject(text)) {
        m_loading.componentUnavailable = !m_provisioning.provide(*object, folder);
    }
    m_requests->setFolder(folder);
    load(QUrl::fromLocalFile(path));
}

void HtmlView::clear() {
    m_loading = {};
    setHtml(QString());
}

void HtmlView::setViewName(const QString& name) {
    setAccessibleName(name);
    QString literal = name;
    literal.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\''), QStringLiteral("\\'"));
    insertIsolatedScript(
        page(), QStringLiteral("talvoro-view-name"), QWebEngineScript::DocumentReady,
        QStringLiteral("if (!document.title) { document.title = '%1'; }").arg(literal));
}

bool HtmlView::chooseOption(QChar letter) {
    if (!m_shown.letters.contains(letter)) {
        return false;
    }
    ClickBridge::chooseOption(page(), letter);
    return true;
}

void HtmlView::answerClicked(const QString& letter) {
    // Only a letter A to E among the options of the page on show is an answer.
    if (!m_shown.script || letter.size() != 1 || !m_shown.letters.contains(letter)) {
        return;
    }
    const ComponentResult result = runAnswerScript(*m_shown.script, letter);
    if (!result.ok() && m_messages && !m_shown.componentUnavailable) {
        m_messages->inform(QStringLiteral("No se pudo guardar la respuesta %1. %2")
                               .arg(letter.trimmed(), result.error),
                           QString(), MessageIcon::Warning);
    }
}

} // namespace talvoro
