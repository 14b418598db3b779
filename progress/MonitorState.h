#pragma once

#include "exam/Color.h"

#include <QObject>
#include <QString>
#include <array>

namespace talvoro {

// The captions of the monitor window's value labels. The monitor also serves as a store: the
// loader keeps the guide's total points in lblTotalPuntos and the grid fill the number of
// questions in lblTotalreactivos, and both are read back as numbers.
class MonitorState : public QObject {
    Q_OBJECT
public:
    enum Label {
        Hours,           // lblhoras
        Minutes,         // lblMinutos
        Seconds,         // lblSegundos
        TotalQuestions,  // lblTotalreactivos
        TotalAnswered,   // lblTotalContestadas
        PercentAnswered, // lblPorcentaje
        Grade,           // lblCalificacion
        History,         // lblHistorico
        TotalPoints,     // lblTotalPuntos
        LabelCount
    };

    MonitorState() { resetToDesignTexts(); }

    // The label's objectName on the monitor window.
    static QString objectName(Label label);

    QString caption(Label label) const { return m_captions[label]; }
    void setCaption(Label label, const QString& text);

    Color gradeColor() const { return m_gradeColor; }
    void setGradeColor(Color color);

    // The texts the window shows when it is created afresh.
    void resetToDesignTexts();

signals:
    void changed();

private:
    std::array<QString, LabelCount> m_captions;
    Color m_gradeColor = Colors::green;
};

} // namespace talvoro
