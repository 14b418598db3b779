/*
 * Runs scripts in a live web page and clicks on it, making the engine's asynchronous replies look
 * like plain return values. Each script goes through runIn, which keeps the event loop turning in
 * waitUntil until the callback has stored the reply. clickElement builds on inspect to find where
 * to send its mouse event.
 */
#include "tests/gui/PageInput.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A timeout records a test failure but does not stop the caller, which gets an invalid QVariant;
// toInt() on it gives 0.
QVariant runIn(QWebEngineView& view, const QString& script, quint32 world) {
    // Shared with the callback, which may come after a timeout, or never.
    struct Reply {
        QVariant value;
        // Kept apart from the value, since a script that yields nothing also leaves the QVariant
        // invalid.
        bool done = false;
    };
    const auto reply = std::make_shared<Reply>();
    view.page()->runJavaScript(script, world, [reply](const QVariant& value) {
        reply->value = value;
        reply->done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return reply->done; }));
    return reply->value;
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, int timeout) {
    if (condition()) {
        return true;
    }
    QEventLoop loop;
    QTimer check;
    QTimer deadline;
    // Started again only after a check has ended, so a slow condition cannot make checks pile up.
    check.setSingleShot(true);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (condition()) {
            loop.quit();
        } else {
            check.start(5);
        }
    });
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start(5);
    deadline.setSingleShot(true);
    deadline.start(timeout);
    loop.exec();
    // Asked once more, so a condition met right at the deadline counts; it must therefore bear
    // being called again after it has held.
    return condition();
}

QVariant evaluate(QWebEngineView& view, const QString& script) {
    return runIn(view, script, QWebEngineScript::MainWorld);
}

QVariant inspect(QWebEngineView& view, const QString& script) {
    return runIn(view, script, QWebEngineScript::UserWorld);
}

bool clickElement(QWebEngineView& view, const QString& selector) {
    // The rectangle is relative to the visible area, so it is measured after scrolling. With left
    // 10 and width 20, x is 20.
    const QVariantList centre =
        inspect(view, QStringLiteral("(function () { var e = document.querySelector(\"%1\");"
                                     " if (!e) { return []; } e.scrollIntoView();"
                                     " var r = e.getBoundingClientRect();"
                                     " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                          .arg(selector))
            .toList();
    if (centre.size() != 2) {
        return false;
    }
    const QPoint point(qRound(centre[0].toDouble()), qRound(centre[1].toDouble()));
    // The engine's inner widget, the view's focus proxy, is the one that takes mouse input.
    QWidget* target = view.focusProxy() ? view.focusProxy() : &view;
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
    return true;
}
