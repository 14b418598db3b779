/*
 * Lets a test question a web page by script and click in it with the mouse. The click builds on
 * the script call: the page works out where the element's centre lies, and a mouse event is then
 * sent to that point of the widget.
 */
#include "tests/gui/PageInput.h"

#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

QVariant evaluate(QWebEngineView& view, const QString& script) {
    QVariant result;
    bool done = false;
    // runJavaScript returns at once and delivers the value later, so the event loop has to run
    // until the callback sets done.
    view.page()->runJavaScript(script, [&](const QVariant& value) {
        result = value;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, kPageTimeout));
    return result;
}

bool clickElement(QWebEngineView& view, const QString& selector) {
    const QVariantList centre =
        evaluate(view, QStringLiteral("(function () { var e = document.querySelector(\"%1\");"
                                      " if (!e) { return []; } e.scrollIntoView();"
                                      " var r = e.getBoundingClientRect();"
                                      " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                           .arg(selector))
            .toList();
    // A missing element gives an empty list, and so does a script with no value.
    if (centre.size() != 2) {
        return false;
    }
    const QPoint point(qRound(centre[0].toDouble()), qRound(centre[1].toDouble()));
    // The web view takes its input through a child widget, its focus proxy; a click sent to the
    // view itself would not reach the page.
    QWidget* target = view.focusProxy() ? view.focusProxy() : &view;
    QTest::mouseClick(target, Qt::LeftButton, {}, point);
    return true;
}
