#pragma once

#include "pages/HtmlViewPort.h"
#include "pages/ScriptHost.h"
#include "pages/ui/ComponentProvisioning.h"

#include <QWebEngineView>
#include <optional>

namespace talvoro {

class MessagePort;

// An HTML view for the generated pages: loads a page file afresh on every request, reads pages
// as Windows-1252 and resolves pictures against the page's own folder. For an answer page it
// installs the component the page names when needed and, when an answer button is clicked,
// runs the page's WriteToFile through the script host; a failure is shown through the messages.
class HtmlView : public QWebEngineView, public HtmlViewPort {
    Q_OBJECT
public:
    HtmlView(const QString& objectName, MessagePort* messages, QWidget* parent = nullptr);

    void loadFile(const QString& path) override;

private:
    void answerClicked(const QString& letter);

    MessagePort* m_messages;
    ComponentProvisioning m_provisioning;
    // The script of the page on show, and that of the page being loaded: a click that reaches
    // the view while the next page loads still belongs to the page the user clicked in.
    std::optional<AnswerScript> m_script;
    std::optional<AnswerScript> m_loadingScript;
};

} // namespace talvoro
