#include "pages/ui/ClickBridge.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace talvoro {

namespace {

const QString kBridgeName = QStringLiteral("clickBridge");

// Listens in the capture phase so a page's own handlers cannot hide the click; letters clicked
// before the channel is up are sent once it is.
const char kListener[] = R"js(
(function () {
    var bridge = null;
    var pending = [];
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
    var call = /^\s*WriteToFile\s*\(\s*'([^']*)'\s*\)\s*;?\s*$/i;
    document.addEventListener('click', function (event) {
        var target = event.target;
        if (!target || target.tagName !== 'INPUT' || String(target.type).toLowerCase() !== 'radio') {
            return;
        }
        var match = call.exec(target.getAttribute('onclick') || '');
        if (match) {
            send(match[1]);
        }
    }, true);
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
    script.setSourceCode(channelLibrary() + QString::fromUtf8(kListener));
    page->scripts().insert(script);
}

void ClickBridge::answerClicked(const QString& letter) {
    emit letterClicked(letter);
}

} // namespace talvoro
