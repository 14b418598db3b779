#pragma once

// Lets GoogleTest print a QString as readable UTF-8 text when an expectation fails.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
