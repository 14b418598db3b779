/*
 * Parses the arguments into an import request, runs the import and maps its outcome to an exit
 * status. Help is looked at before a parse error, and both before importBanks, so neither case
 * starts an import. The report goes to the error stream when the import failed and to the normal
 * one otherwise.
 */
#include "importer/ImportCommand.h"

#include "importer/BankImport.h"

namespace talvoro {

namespace {

const QString kUsage = QStringLiteral(
    "Uso: talvoro-importar [--nombre GUÍA] [--destino CARPETA] [--reemplazar] ARCHIVO…\n");

const QString kHelp = QStringLiteral(
    "Crea una guía de Talvoro a partir de bancos de preguntas.\n"
    "\n"
    "Lee cada ARCHIVO (Aiken, GIFT, Moodle XML o una hoja de cálculo guardada como CSV con las\n"
    "columnas «sección», «pregunta», «A» a «E», «correcta» y, si se quiere, «puntos») y escribe\n"
    "la carpeta GUÍA con el archivo GUÍA.kgu, una página por pregunta y sus imágenes.\n"
    "\n"
    "Opciones:\n"
    "  --nombre GUÍA       nombre de la guía (por omisión, el del primer archivo)\n"
    "  --destino CARPETA   carpeta donde se crea la guía (por omisión, %1)\n"
    "  --reemplazar        sustituye una guía que ya tenga ese nombre\n"
    "  --help              muestra esta ayuda\n"
    "\n"
    "Las preguntas que no son de opción múltiple con una sola respuesta correcta y de dos a\n"
    "cinco opciones se omiten, cada una con una línea del informe.\n"
    "\n"
    "Estado de salida: 0 si se importaron todas las preguntas, 1 si se omitió alguna, 2 si hubo\n"
    "un error de uso o de archivo (entonces no se escribe nada).\n");

// The request is meant for use when help is false and error is empty.
struct ParsedArguments {
    ImportRequest request;
    bool help = false;
    QString error;
};

// Reads left to right and stops at the first error, so "--help --x" shows the help but "--x
// --help" reports the unknown option. A repeated option keeps its last value.
ParsedArguments parseArguments(const QStringList& arguments) {
    ParsedArguments parsed;
    bool onlyFiles = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool takesValue = argument == u"--nombre" || argument == u"--destino";
        if (!onlyFiles && (argument == u"--help" || argument == u"-h")) {
            parsed.help = true;
        } else if (onlyFiles || !argument.startsWith(QStringLiteral("--"))) {
            // Two dashes mark an option, so apart from -h a name such as -x lands here as a file,
            // as does whatever follows a bare "--".
            parsed.request.inputs.append(argument);
        } else if (argument == u"--") {
            onlyFiles = true;
        } else if (argument == u"--reemplazar") {
            parsed.request.replace = true;
        } else if (takesValue && i + 1 < arguments.size()) {
            QString& value =
                argument == u"--nombre" ? parsed.request.guideName : parsed.request.destination;
            // Takes the next argument whatever it looks like and steps over it, so "--nombre
            // --reemplazar a.txt" names the guide "--reemplazar".
            value = arguments.at(++i);
        } else if (takesValue) {
            parsed.error = QStringLiteral("Falta el valor de %1.").arg(argument);
        } else {
            parsed.error = QStringLiteral("Opción desconocida: %1.").arg(argument);
        }
        if (!parsed.error.isEmpty()) {
            break;
        }
    }
    // The lack of files is reported when help was not asked for and nothing else went wrong, so an
    // earlier message is kept.
    if (parsed.error.isEmpty() && !parsed.help && parsed.request.inputs.isEmpty()) {
        parsed.error = QStringLiteral("Falta el archivo que importar.");
    }
    return parsed;
}

} // namespace

int runImportCommand(const QStringList& arguments, const QString& defaultDestination,
                     QTextStream& out, QTextStream& err) {
    ParsedArguments parsed = parseArguments(arguments);
    if (parsed.help) {
        out << kUsage << '\n' << kHelp.arg(defaultDestination);
        return kImportComplete;
    }
    if (!parsed.error.isEmpty()) {
        err << parsed.error << '\n' << kUsage << "Más información: talvoro-importar --help\n";
        return kImportFailed;
    }
    // Also covers --destino given with an empty value.
    if (parsed.request.destination.isEmpty()) {
        parsed.request.destination = defaultDestination;
    }
    const ImportOutcome outcome = importBanks(parsed.request);
    QTextStream& stream = outcome.status == ImportStatus::Failed ? err : out;
    for (const QString& line : outcome.report()) {
        stream << line << '\n';
    }
    switch (outcome.status) {
    case ImportStatus::Complete:
        return kImportComplete;
    case ImportStatus::SomeSkipped:
        return kImportSomeSkipped;
    case ImportStatus::Failed:
        // Leaves the switch for the return below, which also gives a status for a value outside
        // the enumeration.
        break;
    }
    return kImportFailed;
}

} // namespace talvoro
