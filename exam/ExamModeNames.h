#pragma once

// The names of the three ways to take a guide, as the student reads them and as the files that
// keep a session's or an attempt's way write them.

#include "exam/ExamMode.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace talvoro {

// "Examen", "Estudio" or "Simulacro".
QString examModeName(ExamMode mode);

// The way of that name, exactly as examModeName writes it; none for any other text.
std::optional<ExamMode> examModeNamed(QStringView name);

} // namespace talvoro
