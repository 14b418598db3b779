#include "pages/ui/ClickBridge.h"

#include "pages/AnswerOptions.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace talvoro {

namespace {

const QString kBridgeName = QStringLiteral("clickBridge");

// Listens in the capture phase so a page's own handlers cannot hide the click; letters clicked
// before the channel is up are sent once it is. Only a click the browser marks as the user's
// own counts, or the click the program makes itself through chooseOption, which only the
// native side can call: the page's scripts run in another world and see neither.
const char kListener[] = R"js(
(function () {
    var bridge = null;
    var pending = [];
    var chosen = null;
    function send(letter) {
        if (bridge) {
            bridge.answerClicked(letter);
        } else {
            pending.push(letter);
        }
    }
    new QWebChannel(qt.webChannelTransport, function (channel) {
        bridge = channel.objects.clickBridge;
        pending.splice(0).forEach(send);
    });
    document.addEventListener('click', function (event) {
        var fromProgram = chosen !== null && event.target === chosen;
        chosen = null;
        var letter = talvoroOptionLetter(event.target);
        if (letter && (event.isTrusted || fromProgram)) {
            send(letter);
        }
    }, true);
    window.talvoroChooseOption = function (letter) {
        var controls = document.querySelectorAll('input');
        for (var i = 0; i < controls.length; ++i) {
            if (talvoroOptionLetter(controls[i]) === letter) {
                chosen = controls[i];
                controls[i].click();
                chosen = null;
                return true;
            }
        }
        return false;
    };
})();
)js";

QString channelLibrary() {
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

ClickBridge::ClickBridge(QWebEnginePage* page) : QObject(page) {
    auto* channel = new QWebChannel(this);
    channel->registerObject(kBridgeName, this);
    page->setWebChannel(channel, QWebEngineScript::ApplicationWorld);

    QWebEngineScript script;
    script.setName(QStringLiteral("talvoro-click-bridge"));
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(channelLibrary() + answerOptionScript() + QString::fromUtf8(kListener));
    page->scripts().insert(script);
}

void ClickBridge::answerClicked(const QString& letter) {
    emit letterClicked(letter);
}

void ClickBridge::chooseOption(QWebEnginePage* page, QChar letter) {
    if (letter < u'A' || letter > u'E') {
        return;
    }
    page->runJavaScript(QStringLiteral("window.talvoroChooseOption('%1');").arg(letter),
                        QWebEngineScript::ApplicationWorld);
}

} // namespace talvoro
