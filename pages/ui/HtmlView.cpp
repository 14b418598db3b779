#include "pages/ui/HtmlView.h"

#include "pages/AnswerOptions.h"

#include "pages/ui/ClickBridge.h"
#include "pages/ui/GuidePage.h"
#include "pages/ui/IsolatedScript.h"
#include "pages/ui/OptionLabels.h"
#include "pages/ui/RequestFilter.h"
#include "platform/FileReading.h"
#include "platform/MessagePort.h"
#include "platform/PlatformTexts.h"
#include "platform/TextFile.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWheelEvent>
#include <csignal>
#include <sys/types.h>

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
    const FileBytes read = readPlainFile(path);
    return read.ok() ? decodeWindows1252(read.value()) : QString();
}

// The view's own short page in place of one it cannot show.
QString noticePage(const QString& text) {
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset='utf-8'></head>"
                          "<body style='font-family: sans-serif; margin: 1em'><p>%1</p>"
                          "</body></html>")
        .arg(text.toHtmlEscaped());
}

const QString kPageNotShown = QStringLiteral("No se pudo mostrar esta página de la guía.");
const QString kRendererEnded =
    QStringLiteral("Esta página de la guía dejó de responder y se cerró. Las demás preguntas "
                   "se muestran con normalidad.");

} // namespace

HtmlView::HtmlView(const QString& objectName, MessagePort* messages, QWidget* parent)
    : QWebEngineView(parent), m_messages(messages), m_provisioning(messages),
      m_requests(new RequestFilter(this)), m_curtain(new QWidget(this)),
      m_curtainDelay(new QTimer(this)), m_beat(new QTimer(this)) {
    setObjectName(objectName);
    setPage(new GuidePage(this));
    settings()->setDefaultTextEncoding(QStringLiteral("windows-1252"));
    // The engine loads no picture of a local page without this; the request filter is what
    // keeps every request inside the page's folder and to the kinds of file a page shows.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // A guide's own scripts do not run: no page can read a file, open a channel to anywhere,
    // stack dialogs or spin. The program's scripts run in their isolated world all the same.
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    // The engine's error page is in English; the view shows its own notice instead.
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // An address the engine does not handle itself (mail, a scheme of another program) is
    // never handed to the desktop, whatever the page does to get it followed.
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    page()->profile()->setHttpCacheType(QWebEngineProfile::NoCache);
    page()->setUrlRequestInterceptor(m_requests);
    // The engine's own menu offers browser commands, in English, that mean nothing here.
    setContextMenuPolicy(Qt::NoContextMenu);
    hideComponentObjects(page());
    labelAnswerOptions(page());
    auto* bridge = new ClickBridge(page());
    connect(bridge, &ClickBridge::letterClicked, this, &HtmlView::answerClicked);

    m_curtain->setObjectName(QStringLiteral("curtain"));
    m_curtain->setAutoFillBackground(true);
    m_curtain->setBackgroundRole(QPalette::Base);
    m_curtain->hide();
    m_curtainDelay->setSingleShot(true);
    m_curtainDelay->setInterval(kCurtainDelayMs);
    connect(m_curtainDelay, &QTimer::timeout, this, [this] {
        m_curtain->setGeometry(rect());
        m_curtain->show();
        m_curtain->raise();
    });
    // A load is a request to the renderer; each step it makes shows the renderer alive.
    connect(page(), &QWebEnginePage::loadingChanged, this, &HtmlView::loadingChanged);
    connect(page(), &QWebEnginePage::loadProgress, this, [this] {
        if (m_watchdog.waiting()) {
            m_loadRequest = m_watchdog.expect();
        }
    });
    // Queued: the engine is still reporting the end when the signal comes.
    connect(page(), &QWebEnginePage::renderProcessTerminated, this, &HtmlView::rendererEnded,
            Qt::QueuedConnection);
    connect(m_beat, &QTimer::timeout, this, &HtmlView::checkRenderer);
    setRendererBeatInterval(1000);
}

void HtmlView::loadFile(const QString& path) {
    m_retried = false;
    startLoad(path, std::nullopt);
}

void HtmlView::loadAnswerPage(const QString& path, const AnswerPageFacts& facts) {
    m_retried = false;
    startLoad(path, facts);
}

void HtmlView::startLoad(const QString& path, const std::optional<AnswerPageFacts>& facts) {
    // The letters, and a header the view was not handed, are read from the file as it is now,
    // the text the view shows.
    const QString text = readPage(path);
    const std::optional<PageObject> object = facts ? facts->object : readPageObject(text);
    m_loading = {facts ? facts->script : readAnswerScript(text), answerLettersOf(text)};
    const QString folder = QFileInfo(path).absolutePath();
    if (object) {
        m_loading.componentUnavailable = !m_provisioning.provide(*object, folder);
    }
    m_requests->setFolder(folder);
    m_loadingPath = path;
    m_loadingFacts = facts;
    ++m_generation;
    setCurtain(true);
    load(QUrl::fromLocalFile(path));
}

void HtmlView::clear() {
    m_loading = {};
    m_loadingPath.clear();
    ++m_generation;
    setCurtain(true);
    setHtml(QString());
}

void HtmlView::showNotice(const QString& text) {
    m_loading = {};
    ++m_generation;
    setCurtain(true);
    setHtml(noticePage(text));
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
    if (answerLocked() || !m_shown.letters.contains(letter)) {
        return false;
    }
    ClickBridge::chooseOption(page(), letter);
    return true;
}

void HtmlView::answerClicked(const QString& letter) {
    if (answerLocked()) {
        return;
    }
    // A component that could not be installed was told once already, when the page came.
    const QString notSaved = answerNotSaved(letter);
    if (notSaved.isEmpty()) {
        emit answerSaved(answerFilePath(*m_shown.script), letter.trimmed());
        return;
    }
    if (m_messages && !m_shown.componentUnavailable) {
        m_messages->inform(QStringLiteral("No se pudo guardar la respuesta %1. %2")
                               .arg(letter.trimmed(), notSaved),
                           QString(), MessageIcon::Warning);
    }
}

QString HtmlView::answerNotSaved(const QString& letter) const {
    // Only a letter A to E among the options of the page on show is an answer.
    if (!m_shown.script) {
        return QStringLiteral("La página no dice dónde guardarla; elija la opción en el panel de "
                              "respuestas.");
    }
    if (letter.size() != 1 || !m_shown.letters.contains(letter)) {
        return QStringLiteral("La página no tiene esa opción.");
    }
    const ComponentOutcome saved = runAnswerScript(*m_shown.script, letter);
    return saved ? QString() : describe(saved.failure()).text;
}

void HtmlView::loadingChanged(const QWebEngineLoadingInfo& info) {
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus:
        m_loadRequest = m_watchdog.expect();
        m_awaitedUrl = info.url();
        return;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        // A navigation the page refused (its link, form or refresh) stops as soon as it
        // starts: the renderer has answered and the page on show stays. A load given up for
        // the next one leaves the wait to that one, which is under way: the curtain stays.
        if (info.url() == m_awaitedUrl) {
            m_watchdog.answered(m_loadRequest);
        }
        return;
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        m_watchdog.answered(m_loadRequest);
        m_shown = m_loading;
        if (info.url().scheme() != QLatin1String("data")) {
            m_loadingPath.clear();
        }
        m_hasPage = true;
        setCurtain(false);
        return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        m_watchdog.answered(m_loadRequest);
        m_shown = {};
        // The notice's own page never fails; a page that did gives way to the notice, unless
        // something else has been loaded meanwhile.
        if (info.url().scheme() == QLatin1String("data")) {
            setCurtain(false);
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, generation = m_generation] {
                if (generation == m_generation) {
                    showNotice(kPageNotShown);
                }
            },
            Qt::QueuedConnection);
        return;
    }
}

void HtmlView::rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status) {
    if (status == QWebEnginePage::NormalTerminationStatus) {
        return;
    }
    m_watchdog.reset();
    m_shown = {};
    m_hasPage = false;
    if (!m_loadingPath.isEmpty() && !m_retried) {
        m_retried = true;
        startLoad(m_loadingPath, m_loadingFacts);
        return;
    }
    showNotice(kRendererEnded);
}

void HtmlView::checkRenderer() {
    if (m_watchdog.beat()) {
        endRenderer();
        return;
    }
    if (m_watchdog.waiting() || !m_hasPage || !isVisible()) {
        return;
    }
    const quint64 ping = m_watchdog.expect();
    const QPointer<HtmlView> self(this);
    page()->runJavaScript(QStringLiteral("0"), QWebEngineScript::ApplicationWorld,
                          [self, ping](const QVariant&) {
                              if (self) {
                                  self->m_watchdog.answered(ping);
                              }
                          });
}

void HtmlView::endRenderer() {
    // Ended, the renderer is reported as terminated and the view goes on from there.
    const qint64 pid = page()->renderProcessPid();
    if (pid > 0 && pid != QCoreApplication::applicationPid()) {
        ::kill(pid_t(pid), SIGKILL);
        return;
    }
    rendererEnded(QWebEnginePage::AbnormalTerminationStatus);
}

void HtmlView::setRendererBeatInterval(int milliseconds) {
    if (milliseconds <= 0) {
        m_beat->stop();
        return;
    }
    m_beat->start(milliseconds);
}

void HtmlView::setCurtain(bool shown) {
    m_betweenPages = shown;
    if (!shown) {
        m_curtainDelay->stop();
        m_curtain->hide();
    } else if (!m_curtain->isVisible() && !m_curtainDelay->isActive()) {
        m_curtainDelay->start();
    }
}

void HtmlView::resizeEvent(QResizeEvent* event) {
    QWebEngineView::resizeEvent(event);
    m_curtain->setGeometry(rect());
}

// The engine shows the page in a child widget of its own, made when it is needed: the wheel
// reaches that child, so each child is watched as it comes.
bool HtmlView::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) {
            child->installEventFilter(this);
        }
    }
    return QWebEngineView::event(event);
}

bool HtmlView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            m_zoomWheelAngle += wheel->angleDelta().y();
            const int notches = m_zoomWheelAngle / QWheelEvent::DefaultDeltasPerStep;
            m_zoomWheelAngle -= notches * QWheelEvent::DefaultDeltasPerStep;
            if (notches != 0) {
                emit zoomWheelTurned(notches);
            }
            return true;
        }
    }
    return QWebEngineView::eventFilter(watched, event);
}

} // namespace talvoro
