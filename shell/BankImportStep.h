#pragma once

class QString;

namespace talvoro {

class BankFileChooser;
class MessagePort;

// "&Importar banco de preguntas…": asks for the files, confirms replacing a guide of the same
// name, imports them into the guide folder the program lists (the MisGuias/ of its writable
// folder, the program folder given without a trailing '/') and shows the report. True when a
// guide was written.
bool importQuestionBanks(BankFileChooser& chooser, MessagePort& messages,
                         const QString& programFolder);

} // namespace talvoro
