#pragma once

#include "pages/HtmlViewPort.h"

#include <QWebEngineView>

// An HTML view for the generated pages: loads a page file afresh on every request, reads
// pages as Windows-1252 and resolves pictures against the page's own folder.
class HtmlView : public QWebEngineView, public HtmlViewPort {
    Q_OBJECT
public:
    explicit HtmlView(const QString& objectName, QWidget* parent = nullptr);

    void loadFile(const QString& path) override;
};
