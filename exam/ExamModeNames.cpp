/*
 * Turns a mode into its name with one switch, and finds the mode of a name by trying each mode's
 * name from that same switch, so both directions agree.
 */
#include "exam/ExamModeNames.h"

#include <array>

namespace talvoro {

namespace {

// A mode missing here would be written but never read back.
constexpr std::array<ExamMode, 3> kModes = {ExamMode::Exam, ExamMode::Study, ExamMode::MockExam};

} // namespace

QString examModeName(ExamMode mode) {
    switch (mode) {
    case ExamMode::Exam:
        break;
    case ExamMode::Study:
        return QStringLiteral("Estudio");
    case ExamMode::MockExam:
        return QStringLiteral("Simulacro");
    }
    return QStringLiteral("Examen");
}

std::optional<ExamMode> examModeNamed(QStringView name) {
    for (const ExamMode mode : kModes) {
        if (name == examModeName(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

} // namespace talvoro
