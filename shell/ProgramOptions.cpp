/*
 * Looks for a request for help or the version among the arguments and returns the text to print,
 * without printing it or ending the program itself.
 */
#include "shell/ProgramOptions.h"

namespace talvoro {

std::optional<InformationRequest> informationRequest(const QStringList& arguments,
                                                     const QString& version) {
    // The first option recognised decides: "--version --help" gives the version. Unknown arguments
    // are passed over.
    for (const QString& argument : arguments) {
        // By convention "--" ends the options, so a "--help" after it asks for nothing here.
        if (argument == QLatin1String("--")) {
            break;
        }
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            return InformationRequest{QStringLiteral(
                "Uso: talvoro [--help | --version]\n"
                "Simulador del examen de admisión con guías de preguntas. Sin opciones abre\n"
                "la ventana del programa. Instalado, las guías de cada usuario están en\n"
                "$XDG_DATA_HOME/Talvoro/MisGuias (~/.local/share/Talvoro/MisGuias).\n"
                "\n"
                "  -h, --help     muestra esta ayuda y termina\n"
                "      --version  muestra la versión y termina\n")};
        }
        if (argument == QLatin1String("--version")) {
            return InformationRequest{QStringLiteral("talvoro %1\n").arg(version)};
        }
    }
    return std::nullopt;
}

} // namespace talvoro
