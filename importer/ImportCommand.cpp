/*
 * Runs the import command from its arguments to its exit status. parseArguments fills a
 * ParsedArguments with a request or the first error; runImportCommand answers help and version,
 * checks a given destination, fills in the default one and hands the request to importBanks. The
 * outcome's notes, cut short by shownNotes unless all are wanted, and its summary are then
 * printed, and its status picks the exit code. Nothing reaches importBanks once an error is set.
 */
#include "importer/ImportCommand.h"

#include "importer/BankImport.h"

#include <QDir>
#include <QFileInfo>

namespace talvoro {

namespace {

const QString kUsage =
    QStringLiteral("Uso: talvoro-importar [--nombre GUÍA] [--destino CARPETA] [--reemplazar]\n"
                   "                        [--seccion general|archivo] [--todas] ARCHIVO…\n");

// runImportCommand fills %1 and %2 with the default destination and kShownReportLines, so the help
// follows the real limit.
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
    "  --reemplazar        sustituye una guía que ya tenga ese nombre; conserva su\n"
    "                      historial, sus intentos y sus sesiones\n"
    "  --seccion general   las preguntas sin categoría van a la sección «General» (por omisión)\n"
    "  --seccion archivo   las preguntas sin categoría van a una sección con el nombre de su\n"
    "                      archivo\n"
    "  --todas             muestra todas las líneas del informe (si no, las primeras %2)\n"
    "  --help              muestra esta ayuda\n"
    "  --version           muestra la versión\n"
    "\n"
    "Las preguntas que no son de opción múltiple con una sola respuesta correcta y de dos a\n"
    "cinco opciones se omiten, cada una con una línea del informe. Los comentarios del banco\n"
    "pasan al archivo explicaciones.txt de la guía.\n"
    "\n"
    "Estado de salida: 0 si se importaron todas las preguntas tal como están, 1 si se omitió\n"
    "alguna o se cambió algo que el informe dice, 2 si hubo un error de uso o de archivo y 3\n"
    "si ninguna pregunta de los bancos cabe en una guía (con 2 y 3 no se escribe nada).\n");

struct ParsedArguments {
    ImportRequest request;
    bool help = false;
    bool version = false;
    bool everyLine = false;
    // Empty while nothing is wrong; else the parser's first error or, failing that, the
    // destination's problem.
    QString error;
};

// Reads the value of --seccion into the request; false when it is neither word.
bool takeSectionValue(const QString& value, ImportRequest& request) {
    // The match is exact, so "General" is refused, and a refused value leaves the request
    // untouched.
    if (value == u"general") {
        request.uncategorized = UncategorizedSection::General;
    } else if (value == u"archivo") {
        request.uncategorized = UncategorizedSection::FileName;
    } else {
        return false;
    }
    return true;
}

// Walks the arguments once, stopping at the first error. An option given twice keeps its last
// value, and a value is taken as it comes, even one starting with "--": "--nombre --todas" names
// the guide "--todas".
ParsedArguments parseArguments(const QStringList& arguments) {
    ParsedArguments parsed;
    bool onlyFiles = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool takesValue =
            argument == u"--nombre" || argument == u"--destino" || argument == u"--seccion";
        if (!onlyFiles && (argument == u"--help" || argument == u"-h")) {
            parsed.help = true;
        } else if (!onlyFiles && argument == u"--version") {
            parsed.version = true;
        } else if (onlyFiles || !argument.startsWith(QStringLiteral("--"))) {
            // An argument without a leading "--" is a file, "-x" included. After a bare "--" even
            // "--help" or a second "--" is one, because onlyFiles is tested before the remaining
            // option names.
            parsed.request.inputs.append(argument);
        } else if (argument == u"--") {
            onlyFiles = true;
        } else if (argument == u"--reemplazar") {
            parsed.request.replace = true;
        } else if (argument == u"--todas") {
            parsed.everyLine = true;
        } else if (argument == u"--seccion" && i + 1 < arguments.size()) {
            // The index moves onto the value here, so the message below quotes the value, not the
            // option.
            if (!takeSectionValue(arguments.at(++i), parsed.request)) {
                parsed.error = QStringLiteral("El valor de --seccion es «general» o «archivo», "
                                              "no «%1».")
                                   .arg(arguments.at(i));
            }
        } else if (takesValue && i + 1 < arguments.size()) {
            QString& value =
                argument == u"--nombre" ? parsed.request.guideName : parsed.request.destination;
            value = arguments.at(++i);
        } else if (takesValue) {
            // Reached when the option is the last argument, "--seccion" included, since the
            // branches above need a following one.
            parsed.error = QStringLiteral("Falta el valor de %1.").arg(argument);
        } else {
            parsed.error = QStringLiteral("Opción desconocida: %1.").arg(argument);
        }
        if (!parsed.error.isEmpty()) {
            break;
        }
    }
    // Asking for help or the version is complete without a file.
    if (parsed.error.isEmpty() && !parsed.help && !parsed.version &&
        parsed.request.inputs.isEmpty()) {
        parsed.error = QStringLiteral("Falta el archivo que importar.");
    }
    return parsed;
}

// Why the folder named by --destino cannot receive the guide, or empty: it may be missing
// itself, to be made, but not its parent (a mistyped path is not built whole).
QString destinationProblem(const QString& destination) {
    const QFileInfo folder(destination);
    if (folder.exists()) {
        return folder.isDir() ? QString()
                              : QStringLiteral("«%1» no es una carpeta.")
                                    .arg(QDir::toNativeSeparators(destination));
    }
    // Made absolute, so a bare name such as "guias" is checked against the current folder. With /a
    // existing, /a/b passes, but /a/b/c does not while b is missing.
    const QString parent = folder.absolutePath();
    if (!QFileInfo(parent).isDir()) {
        return QStringLiteral("No existe la carpeta «%1», que debe contener la carpeta de destino "
                              "«%2».")
            .arg(QDir::toNativeSeparators(parent), QDir::toNativeSeparators(destination));
    }
    return QString();
}

// The notes up to the limit, then how many more there are, unless every one is asked for.
QStringList shownNotes(const QStringList& notes, bool everyLine) {
    if (everyLine || notes.size() <= kShownReportLines) {
        return notes;
    }
    // With 43 notes, 40 are kept and the added line counts the other 3.
    const qsizetype more = notes.size() - kShownReportLines;
    return notes.mid(0, kShownReportLines) +
           QStringList{
               QStringLiteral("… y %1 más (--todas las muestra).")
                   .arg(countedNoun(more, QStringLiteral("línea"), QStringLiteral("líneas")))};
}

} // namespace

int runImportCommand(const QStringList& arguments, const ImportCommandSetting& setting,
                     QTextStream& out, QTextStream& err) {
    ParsedArguments parsed = parseArguments(arguments);
    // Tested before the error: "--help --foo" prints the help, while "--foo --help" fails, since
    // parsing stops before the help is seen.
    if (parsed.help) {
        // Both values go into one arg call, so a "%2" within the folder's path is not taken for a
        // placeholder.
        out << kUsage << '\n'
            << kHelp.arg(setting.defaultDestination, QString::number(kShownReportLines));
        return kImportComplete;
    }
    if (parsed.version) {
        out << "talvoro-importar " << setting.version << '\n';
        return kImportComplete;
    }
    if (parsed.error.isEmpty() && !parsed.request.destination.isEmpty()) {
        parsed.error = destinationProblem(parsed.request.destination);
    }
    if (!parsed.error.isEmpty()) {
        err << visibleControls(parsed.error) << '\n'
            << kUsage << "Más información: talvoro-importar --help\n";
        return kImportFailed;
    }
    // An empty --destino value counts as none given and gets the default too, which does not pass
    // through destinationProblem.
    if (parsed.request.destination.isEmpty()) {
        parsed.request.destination = setting.defaultDestination;
    }
    const ImportOutcome outcome = importBanks(parsed.request);
    const bool written =
        outcome.status == ImportStatus::Complete || outcome.status == ImportStatus::Changed;
    // When no guide was written, the whole report goes to err, notes included.
    QTextStream& stream = written ? out : err;
    // The summary is joined after the cut, so it is printed whatever the limit.
    for (const QString& line : shownNotes(outcome.notes, parsed.everyLine) + outcome.summary) {
        stream << visibleControls(line) << '\n';
    }
    switch (outcome.status) {
    case ImportStatus::Complete:
        return kImportComplete;
    case ImportStatus::Changed:
        return kImportChanged;
    case ImportStatus::NothingFits:
        return kImportNothingFits;
    case ImportStatus::Failed:
    // A cancelled import shares the exit status of a failed one.
    case ImportStatus::Cancelled:
        break;
    }
    return kImportFailed;
}

} // namespace talvoro
