#pragma once

// Driving a real HTML view as the page's own scripts and as a person do.

#include <QString>
#include <QVariant>
#include <functional>

class QWebEngineView;

inline constexpr int kPageTimeout = 20000;

// Runs the script in the page's main world, where the page's own scripts would run, and waits
// for its value. The views run no page script, so it does nothing and gives nothing back.
QVariant evaluate(QWebEngineView& view, const QString& script);

// Reads the page's document from a world of the test's own, which runs even where the page's
// scripts do not, and waits for the value.
QVariant inspect(QWebEngineView& view, const QString& script);

// A real mouse click in the middle of the first element the selector finds, delivered to the
// view as the user's own; false when the page has no such element.
bool clickElement(QWebEngineView& view, const QString& selector);

// Runs the event loop until the condition holds, checking it every few milliseconds; false when
// it still does not after the timeout. Unlike a polling wait, the loop sleeps only while nothing
// happens, so the engine's many small round trips are not slowed down.
bool waitUntil(const std::function<bool()>& condition, int timeout = kPageTimeout);
