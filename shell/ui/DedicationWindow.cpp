/*
 * Splits a built-in text into lines once, in the constructor, and gives each of the first four a
 * centred label. Later shows only centre the window again.
 */
#include "shell/ui/DedicationWindow.h"

#include "shell/ui/ContentText.h"
#include "shell/ui/WindowPlacement.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace talvoro {

namespace {

constexpr int kDedicationLines = 4;

} // namespace

DedicationWindow::DedicationWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHide"));
    setWindowTitle(QStringLiteral(" "));
    // A window beside the others: it does not keep the program running on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The two-character ending must come first in the pattern; otherwise each \r\n would count as
    // two breaks and put an empty line between.
    const QStringList lines = resourceText(QStringLiteral(":/dedicatoria.txt"))
                                  .split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    for (int i = 0; i < kDedicationLines; ++i) {
        // Missing lines give empty labels and surplus ones are dropped: a two-line text leaves
        // labels 3 and 4 blank.
        auto* label = new QLabel(i < lines.size() ? lines.at(i) : QString(), this);
        label->setObjectName(QStringLiteral("lblDedicatoria%1").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
}

void DedicationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    centreOnScreen(*this);
}

} // namespace talvoro
