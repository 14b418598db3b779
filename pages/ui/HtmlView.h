#pragma once

#include "pages/HtmlViewPort.h"
#include "pages/RendererWatchdog.h"
#include "pages/ScriptHost.h"
#include "pages/ui/ComponentProvisioning.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <optional>

class QTimer;
class QWebEngineLoadingInfo;

namespace talvoro {

class MessagePort;
class RequestFilter;

// An HTML view for the generated pages: loads a page file afresh on every request, reads pages
// as Windows-1252 and resolves pictures against the page's own folder. The page is content: it
// may fetch nothing but the pages, pictures and styles of its own folder, and its own scripts do
// not run. For an answer page it installs the component the page names when needed and, when
// the user clicks one of the page's options, runs the page's WriteToFile through the script
// host for that option's letter; whenever the answer cannot be saved the messages say so.
// The view navigates nowhere: a page's link, form or refresh leaves it on show as it is.
//
// A page that has not loaded within a moment is covered by a blank curtain until it has, so a
// slow or stuck page never leaves the page before it on show. A page that cannot be
// shown, or whose renderer crashes or stops answering for a few seconds (the renderer is then
// ended), is replaced by a short notice; the next page loads in a fresh renderer.
class HtmlView : public QWebEngineView, public HtmlViewPort {
    Q_OBJECT
public:
    HtmlView(const QString& objectName, MessagePort* messages, QWidget* parent = nullptr);

    // A page from a file whose header, if any, is read from its text (a review's or a
    // stranger's page), and the answer page the program built, whose header it was handed.
    void loadFile(const QString& path) override;
    void loadAnswerPage(const QString& path, const AnswerPageFacts& facts) override;
    void clear() override;
    // The name a screen reader gives the view and, where a page has no title, its page.
    void setViewName(const QString& name);
    // The component installed with the program, registered in place of unpacking the page's
    // cabinet when that cabinet is the one shipped.
    void setShippedComponent(const QString& library) { m_provisioning.setShippedLibrary(library); }

    // Chooses the option shown under the letter in the page on show, as the user's click on it
    // does. False when that page has no option of that letter, or its answer is locked.
    bool chooseOption(QChar letter);
    // Asked before a click or a letter saves an answer: while it says no, the answer saved
    // stays as it is. Every answer is allowed unless one is set.
    void setAnswerAllowed(std::function<bool()> allowed) { m_answerAllowed = std::move(allowed); }
    bool answerLocked() const { return m_answerAllowed && !m_answerAllowed(); }

    // One beat of the renderer watchdog: pings the page on show, or counts the time its
    // renderer has left a load or a ping unanswered and ends it past the patience. The view's
    // timer beats every interval, a second unless set; 0 stops it, so beats come by hand.
    void checkRenderer();
    void setRendererBeatInterval(int milliseconds);

    static constexpr int kRendererPatienceBeats = 8;
    static constexpr int kCurtainDelayMs = 50;

    // True from a request to show a page until it, or the notice in its place, shows.
    bool betweenPages() const { return m_betweenPages; }

signals:
    // The wheel turned with Ctrl held over the page, by whole notches: up (steps > 0) asks for
    // a larger zoom. The page itself neither scrolls nor zooms for it.
    void zoomWheelTurned(int steps);

    // A click's answer was saved: the answer file at path now ends in letter, as checked.
    void answerSaved(const QString& path, const QString& letter);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the view needs of a page: its WriteToFile and the letters of its options.
    struct AnswerPage {
        std::optional<AnswerScript> script;
        QString letters;
        // The component could not be installed and the user was told: a click says no more.
        bool componentUnavailable = false;
    };

    void startLoad(const QString& path, const std::optional<AnswerPageFacts>& facts);
    void answerClicked(const QString& letter);
    // Empty when the answer was saved; otherwise why not, in Spanish.
    QString answerNotSaved(const QString& letter) const;
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void rendererEnded(QWebEnginePage::RenderProcessTerminationStatus status);
    void endRenderer();
    void showNotice(const QString& text);
    void setCurtain(bool shown);
    void resizeEvent(QResizeEvent* event) override;

    MessagePort* m_messages;
    ComponentProvisioning m_provisioning;
    RequestFilter* m_requests;
    QWidget* m_curtain;
    QTimer* m_curtainDelay;
    bool m_betweenPages = false;
    QTimer* m_beat;
    RendererWatchdog m_watchdog{kRendererPatienceBeats};
    quint64 m_loadRequest = 0;
    // The address of the load the watchdog waits for.
    QUrl m_awaitedUrl;
    // The page on show, and the one being loaded: a click that reaches the view while the next
    // page loads still belongs to the page the user clicked in.
    AnswerPage m_shown;
    AnswerPage m_loading;
    // The file asked for, and the header facts it came with, until its page has shown (a notice
    // in its place does not count): a renderer that ends meanwhile gets one more try at it,
    // since the page before it may have been the one to blame.
    QString m_loadingPath;
    std::optional<AnswerPageFacts> m_loadingFacts;
    bool m_retried = false;
    bool m_hasPage = false;
    // Counts what the view was asked to show, so a late notice does not cover a newer page.
    quint64 m_generation = 0;
    // The part of a Ctrl+wheel turn short of a notch (a touchpad turns by small parts).
    int m_zoomWheelAngle = 0;
    std::function<bool()> m_answerAllowed;
};

} // namespace talvoro
