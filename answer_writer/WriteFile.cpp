/*
 * Puts one answer, encoded as Windows-1252 and ended by CR LF, into a file, and turns a failure at
 * any step into a Spanish message and a false result.
 */
#include "answer_writer/WriteFile.h"

#include "answer_writer/Windows1252.h"
#include "platform/Backslashes.h"
#include "platform/NoFollowOpen.h"

#include <unistd.h>

namespace respolt {

bool WriteFile::createAnswerFile(std::string& currentLocalPath, const std::string& currentFileName,
                                 const std::string& currentAnswer, MethodError& error) {
    currentLocalPath = talvoro::collapseDoubledBackslashes(currentLocalPath);
    // Folder and name are joined as they stand, so the folder must end in its own separator. A NUL
    // inside would cut the C string short and open another name, so it counts as a failed open.
    const std::string fullName = currentLocalPath + currentFileName;
    // A guide folder may hold a link at the answer file's name: it is replaced, never followed.
    const int file = fullName.find('\0') == std::string::npos
                         ? talvoro::nofollow::openForOverwrite(fullName.c_str())
                         : -1;
    if (file < 0) {
        error.message = "No se pudo crear el archivo de respuesta " + fullName + ".";
        return false;
    }
    const std::string line = utf8ToWindows1252(currentAnswer) + "\r\n";
    // Cutting the file to the new length keeps the tail of a longer earlier answer from staying
    // behind the line.
    const bool written = talvoro::nofollow::writeAll(file, line.data(), line.size()) &&
                         ::ftruncate(file, off_t(line.size())) == 0;
    // Closed even after a failed write, so the descriptor is not leaked; an error reported only at
    // closing also fails the call.
    const bool closed = ::close(file) == 0;
    if (!written || !closed) {
        error.message = "No se pudo escribir el archivo de respuesta " + fullName + ".";
        return false;
    }
    return true;
}

} // namespace respolt
