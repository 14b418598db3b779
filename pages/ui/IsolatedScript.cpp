/*
 * Wraps the source in a script for the application world and adds it to the page's collection,
 * which the engine consults for documents loaded afterwards, not the one already shown.
 */
#include "pages/ui/IsolatedScript.h"

#include <QWebEnginePage>
#include <QWebEngineScriptCollection>

namespace talvoro {

void insertIsolatedScript(QWebEnginePage* page, const QString& name,
                          QWebEngineScript::InjectionPoint point, const QString& source) {
    QWebEngineScript script;
    script.setName(name);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setInjectionPoint(point);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(source);
    page->scripts().insert(script);
}

} // namespace talvoro
