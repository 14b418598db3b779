#pragma once

#include <QString>
#include <optional>

namespace talvoro {

enum class BankFormat { Aiken, Gift, MoodleXml, Spreadsheet };

// The format of an input, told from its text and, when the text does not settle it, from the
// extension of its name. Empty when neither does.
std::optional<BankFormat> detectBankFormat(const QString& fileName, const QString& text);

} // namespace talvoro
