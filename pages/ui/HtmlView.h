#pragma once

#include "pages/HtmlViewPort.h"
#include "pages/ScriptHost.h"
#include "pages/ui/ComponentProvisioning.h"

#include <QWebEngineView>
#include <optional>

namespace talvoro {

class MessagePort;
class RequestFilter;

// An HTML view for the generated pages: loads a page file afresh on every request, reads pages
// as Windows-1252 and resolves pictures against the page's own folder. The page is content: it
// may fetch nothing but files inside its own folder and the program's resources, and its
// scripts cannot read files. For an answer page it installs the component the page names when
// needed and, when the user clicks one of the page's options, runs the page's WriteToFile
// through the script host for that option's letter; a failure is shown through the messages.
class HtmlView : public QWebEngineView, public HtmlViewPort {
    Q_OBJECT
public:
    HtmlView(const QString& objectName, MessagePort* messages, QWidget* parent = nullptr);

    void loadFile(const QString& path) override;
    void clear() override;
    // The name a screen reader gives the view and, where a page has no title, its page.
    void setViewName(const QString& name);
    // The component installed with the program, registered in place of unpacking the page's
    // cabinet when that cabinet is the one shipped.
    void setShippedComponent(const QString& library) { m_provisioning.setShippedLibrary(library); }

    // Chooses the option shown under the letter in the page on show, as the user's click on it
    // does. False when that page has no option of that letter.
    bool chooseOption(QChar letter);

private:
    // What the view needs of a page: its WriteToFile and the letters of its options.
    struct AnswerPage {
        std::optional<AnswerScript> script;
        QString letters;
        // The component could not be installed and the user was told: a click says no more.
        bool componentUnavailable = false;
    };

    void answerClicked(const QString& letter);

    MessagePort* m_messages;
    ComponentProvisioning m_provisioning;
    RequestFilter* m_requests;
    // The page on show, and the one being loaded: a click that reaches the view while the next
    // page loads still belongs to the page the user clicked in.
    AnswerPage m_shown;
    AnswerPage m_loading;
};

} // namespace talvoro
