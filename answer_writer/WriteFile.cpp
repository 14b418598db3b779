/*
 * Writes an answer as a single Windows-1252 line to a file whose folder may arrive with doubled
 * backslashes.
 */
#include "answer_writer/WriteFile.h"

#include "answer_writer/Windows1252.h"

#include <cstdio>

namespace respolt {

std::string collapseDoubledBackslashes(const std::string& path) {
    std::string collapsed;
    collapsed.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        collapsed += path[i];
        // Skipping the second of a pair means it cannot start another: three backslashes become
        // two, and four also become two.
        if (path[i] == '\\' && i + 1 < path.size() && path[i + 1] == '\\') {
            ++i;
        }
    }
    return collapsed;
}

bool WriteFile::createAnswerFile(std::string& currentLocalPath, const std::string& currentFileName,
                                 const std::string& currentAnswer, MethodError& error) {
    currentLocalPath = collapseDoubledBackslashes(currentLocalPath);
    // No separator is inserted, so the folder must end with its own.
    const std::string fullName = currentLocalPath + currentFileName;
    std::FILE* file = std::fopen(fullName.c_str(), "wb");
    if (!file) {
        error.message = "No se pudo crear el archivo de respuesta " + fullName + ".";
        return false;
    }
    const std::string line = utf8ToWindows1252(currentAnswer) + "\r\n";
    const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    // The file is closed even after a short write, and the result counts because buffered bytes
    // may fail only when flushed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        error.message = "No se pudo escribir el archivo de respuesta " + fullName + ".";
        return false;
    }
    return true;
}

} // namespace respolt
