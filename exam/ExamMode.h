#pragma once

namespace talvoro {

// How the student takes a guide, chosen when a new session starts and kept with the session.
enum class ExamMode {
    Exam,     // "Examen": answers are scored at the end, nothing is shown meanwhile
    Study,    // "Estudio": each answer is shown right or wrong, with its explanation, at once
    MockExam, // "Simulacro": an exam with a time limit that finishes it at zero
};

} // namespace talvoro
