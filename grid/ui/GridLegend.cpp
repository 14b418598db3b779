/*
 * Builds the colour key as a column of labels, one per row of a small table of text and colours;
 * the widgets belong to their parents, so the caller deletes the legend only if it passed no
 * parent.
 */
#include "grid/ui/GridLegend.h"

#include "exam/Color.h"
#include "exam/ui/ColorMapping.h"

#include <QLabel>
#include <QVBoxLayout>

namespace talvoro {

QWidget* makeGridLegend(QWidget* parent) {
    auto* legend = new QWidget(parent);
    auto* layout = new QVBoxLayout(legend);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    const struct {
        QString text;
        Color background;
        Color textColor;
    } rows[] = {
        {QStringLiteral("Pregunta seleccionada"), Colors::black, Colors::white},
        {QStringLiteral("Pregunta NO contestada"), Colors::white, Colors::black},
        {QStringLiteral("Pregunta contestada"), Colors::white, Colors::blue},
        {QStringLiteral("Texto o instrucción"), Colors::white, Colors::grayText},
    };
    for (const auto& row : rows) {
        auto* label = new QLabel(row.text, legend);
        // Without this a label leaves its background unpainted, and the Window colour set below
        // would not show.
        label->setAutoFillBackground(true);
        label->setMargin(3);
        label->setWordWrap(true); // a large font wraps the line instead of cutting it
        // Starting from the label's own palette changes just these two roles and keeps the others.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, toQColor(row.background));
        palette.setColor(QPalette::WindowText,
                         readableOn(toQColor(row.textColor), toQColor(row.background)));
        label->setPalette(palette);
        layout->addWidget(label);
    }
    return legend;
}

} // namespace talvoro
