#pragma once

#include <string>

namespace respolt {

// What a failed method call reports: the message for the user.
struct MethodError {
    std::string message;
};

// The class WriteFile: writes an answer into a one-line text file. Keeps no state between calls.
class WriteFile {
public:
    // Collapses doubled backslashes in the folder (stored back into it), then creates or
    // rewrites folder + fileName (a link at that name is replaced, never followed) and writes the
    // answer and CR LF in Windows-1252. False, with the error filled in, when the file cannot be
    // created or written.
    static bool createAnswerFile(std::string& currentLocalPath, const std::string& currentFileName,
                                 const std::string& currentAnswer, MethodError& error);
};

} // namespace respolt
