#pragma once

// Driving a real HTML view as the page's own scripts and as a person do.

#include <QString>
#include <QVariant>

class QWebEngineView;

inline constexpr int kPageTimeout = 20000;

// Runs the script in the page's main world, where the page's own scripts run, and waits for its
// value.
QVariant evaluate(QWebEngineView& view, const QString& script);

// A real mouse click in the middle of the first element the selector finds, delivered to the
// view as the user's own; false when the page has no such element.
bool clickElement(QWebEngineView& view, const QString& selector);
