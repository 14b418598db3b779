#pragma once

#include <QWebEngineScript>

class QWebEnginePage;

namespace talvoro {

// Adds a script of the program's own to every page the view loads, run in the isolated world
// the page's scripts cannot reach, in the top frame only.
void insertIsolatedScript(QWebEnginePage* page, const QString& name,
                          QWebEngineScript::InjectionPoint point, const QString& source);

} // namespace talvoro
