#pragma once

#include <QObject>

class QWebEnginePage;

namespace talvoro {

// Catches clicks on the page's answer buttons: a script in an isolated world watches for clicks
// on radio buttons whose onclick calls WriteToFile('X') and hands the letter over a web channel
// registered in that world only. The page's own scripts run in the main world and cannot reach
// the channel.
class ClickBridge : public QObject {
    Q_OBJECT
public:
    explicit ClickBridge(QWebEnginePage* page);

    // Called by the isolated-world script.
    Q_INVOKABLE void answerClicked(const QString& letter);

signals:
    void letterClicked(const QString& letter);
};

} // namespace talvoro
