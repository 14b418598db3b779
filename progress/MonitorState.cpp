/*
 * Keeps the monitor's captions and grade colour apart from any window and emits changed() after
 * each write. The signal does not say what changed, so a listener reads everything again.
 */
#include "progress/MonitorState.h"

namespace talvoro {

QString MonitorState::objectName(Label label) {
    // Indexed by the enum value, so the order must follow Label: Seconds is 2 and gives
    // "lblSegundos".
    static const char* const names[LabelCount] = {
        "lblhoras",          "lblMinutos",          "lblSegundos",
        "lblTotalreactivos", "lblTotalContestadas", "lblPorcentaje",
        "lblCalificacion",   "lblHistorico",        "lblTotalPuntos"};
    return QString::fromLatin1(names[label]);
}

void MonitorState::setCaption(Label label, const QString& text) {
    m_captions[label] = text;
    emit changed();
}

void MonitorState::setGradeColor(Color color) {
    m_gradeColor = color;
    emit changed();
}

void MonitorState::resetToDesignTexts() {
    // In Label order as well. Assigning the whole array at once lets a reset emit a single signal.
    m_captions = {
        QStringLiteral("00"), QStringLiteral("00"),    QStringLiteral("00"),    QStringLiteral("0"),
        QStringLiteral("0"),  QStringLiteral("  0 %"), QStringLiteral("  0 %"), QString(),
        QStringLiteral("0")};
    m_gradeColor = Colors::green;
    emit changed();
}

} // namespace talvoro
