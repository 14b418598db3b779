#pragma once

class QString;

namespace talvoro {

class BankFileChooser;
class ImportProgressView;
class MessagePort;

// "&Importar banco de preguntas…": asks for the files, confirms replacing a guide of the same
// name, imports them into guidesFolder (the MisGuias the program lists) and shows the report.
// The import runs on a thread of its own while `progress` shows how far it is and may stop it;
// the interface keeps answering meanwhile. True when a guide was written.
bool importQuestionBanks(BankFileChooser& chooser, MessagePort& messages,
                         ImportProgressView& progress, const QString& guidesFolder);

} // namespace talvoro
