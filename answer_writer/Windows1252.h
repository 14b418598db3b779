#pragma once

#include <string>

namespace respolt {

// UTF-8 text as Windows-1252 bytes; characters the code page lacks become '?'.
std::string utf8ToWindows1252(const std::string& utf8);
// Windows-1252 bytes as UTF-8 text.
std::string windows1252ToUtf8(const std::string& bytes);

} // namespace respolt
