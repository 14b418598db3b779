#pragma once

class QString;

namespace talvoro {

class BankFileChooser;
class MessagePort;

// "&Importar banco de preguntas…": asks for the files, confirms replacing a guide of the same
// name, imports them into guidesFolder (the MisGuias the program lists) and shows the report.
// True when a guide was written.
bool importQuestionBanks(BankFileChooser& chooser, MessagePort& messages,
                         const QString& guidesFolder);

} // namespace talvoro
