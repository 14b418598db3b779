#pragma once

#include <QObject>

class QWebEnginePage;

namespace talvoro {

// Catches clicks on the page's answer buttons: a script in an isolated world watches for the
// user's own clicks on answer options (pages/AnswerOptions.h: radio buttons whose onclick calls
// WriteToFile('X'), X a capital A to E), and hands the letter over a web channel registered in
// that world only. The page's own scripts
// run in the main world: they can neither reach the channel nor pass a click of theirs off as
// the user's. The script is self-contained, so other isolated-world scripts can sit beside it.
class ClickBridge : public QObject {
    Q_OBJECT
public:
    explicit ClickBridge(QWebEnginePage* page);

    // Called by the isolated-world script.
    Q_INVOKABLE void answerClicked(const QString& letter);

    // Clicks the page's own option control of that letter from the isolated world, so it is
    // answered exactly as by the user's click; a letter without a control does nothing.
    static void chooseOption(QWebEnginePage* page, QChar letter);

signals:
    void letterClicked(const QString& letter);
};

} // namespace talvoro
