// Importing a bank of 5,000 questions against reading the same input file and decoding its text,
// for each format. The import writes 5,001 files, so its figure is dominated by the file system.

#include "importer/BankImport.h"
#include "importer/BankText.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace talvoro;

namespace {

// At a thousand questions per section, the formats that name sections get five of them, numbered 0
// to 4.
constexpr int kQuestions = 5000;

QString aikenBank() {
    QString text;
    for (int i = 0; i < kQuestions; ++i) {
        // The right answer is always B: question 7 offers 7, 8, 9 and "cero", and 7 + 1 is 8. The
        // blank line ends the question.
        text += QStringLiteral("¿Cuánto es %1 + 1?\nA) %1\nB) %2\nC) %3\nD) cero\nANSWER: B\n\n")
                    .arg(i)
                    .arg(i + 1)
                    .arg(i + 2);
    }
    return text;
}

QString giftBank() {
    QString text;
    for (int i = 0; i < kQuestions; ++i) {
        if (i % 1000 == 0) {
            // A category holds for the questions after it until the next one, so it is written
            // only at 0, 1000, 2000, 3000 and 4000.
            text += QStringLiteral("$CATEGORY: $course$/top/Sección %1\n\n").arg(i / 1000);
        }
        // In GIFT an equals sign opens the right answer and a tilde a wrong one, so the equals
        // sign in the question's own text needs a backslash. The text after # is feedback.
        text += QStringLiteral("::P%1::[html]<p>¿Cuánto es <b>%1</b> \\+ 1 \\= ?</p>{=%2#bien "
                               "~%1 ~%3 ~cero}\n\n")
                    .arg(i)
                    .arg(i + 1)
                    .arg(i + 2);
    }
    return text;
}

QString moodleBank() {
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n");
    for (int i = 0; i < kQuestions; ++i) {
        // CDATA lets the paragraph tags through as text instead of XML elements. The answer worth
        // 100 is the right one and comes first here.
        text += QStringLiteral(
                    "<question type=\"multichoice\"><name><text>P%1</text></name>"
                    "<questiontext format=\"html\"><text><![CDATA[<p>¿Cuánto es %1 + 1?</p>]]>"
                    "</text></questiontext><single>true</single>"
                    "<answer fraction=\"100\" format=\"html\"><text>%2</text></answer>"
                    "<answer fraction=\"0\" format=\"html\"><text>%1</text></answer>"
                    "<answer fraction=\"0\" format=\"html\"><text>%3</text></answer>"
                    "</question>\n")
                    .arg(i)
                    .arg(i + 1)
                    .arg(i + 2);
    }
    return text + QStringLiteral("</quiz>\n");
}

QString spreadsheetBank() {
    QString text = QStringLiteral("sección;pregunta;A;B;C;D;E;correcta\r\n");
    for (int i = 0; i < kQuestions; ++i) {
        // The question holds a semicolon, which is also the separator, so it is quoted. Question
        // 2500 goes to section 2 with 2500, 2501 and 2502 as its first options.
        text += QStringLiteral("Sección %1;\"¿Cuánto es %2 + 1; o sea?\";%2;%3;%4;cero;uno;B\r\n")
                    .arg(i / 1000)
                    .arg(i)
                    .arg(i + 1)
                    .arg(i + 2);
    }
    return text;
}

// The bank written once into a temporary folder, beside the destination of the imports.
class GeneratedBank {
public:
    GeneratedBank(const QString& fileName, const QString& text) : m_path(m_dir.filePath(fileName)) {
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toUtf8());
        }
    }
    QString path() const { return m_path; }
    QString destination() const { return m_dir.filePath(QStringLiteral("MisGuias")); }

private:
    // Must stay ahead of the path, which is built from this folder in the constructor.
    QTemporaryDir m_dir;
    QString m_path;
};

const GeneratedBank& bank(int format) {
    // The first call writes all four banks. Both benchmarks make that call ahead of their loops,
    // so it is not measured.
    static const GeneratedBank banks[] = {
        {QStringLiteral("banco.txt"), aikenBank()},
        {QStringLiteral("banco.gift"), giftBank()},
        {QStringLiteral("banco.xml"), moodleBank()},
        {QStringLiteral("banco.csv"), spreadsheetBank()},
    };
    return banks[format];
}

void setFormatLabel(benchmark::State& state) {
    // In the order of the banks above. A new format needs an entry in both lists and a wider range
    // in both registrations at the end.
    static const char* const kNames[] = {"Aiken", "GIFT", "Moodle XML", "CSV"};
    state.SetLabel(kNames[state.range(0)]);
}

void BM_ReadBankFile(benchmark::State& state) {
    const GeneratedBank& generated = bank(int(state.range(0)));
    for (auto _ : state) {
        QFile file(generated.path());
        file.open(QIODevice::ReadOnly);
        const QStringList lines = bankLines(decodeBankText(file.readAll()));
        benchmark::DoNotOptimize(lines.size());
    }
    setFormatLabel(state);
}

void BM_ImportBank(benchmark::State& state) {
    const GeneratedBank& generated = bank(int(state.range(0)));
    ImportRequest request;
    request.inputs = {generated.path()};
    request.destination = generated.destination();
    // The iterations import into one destination, where from the second on the earlier guide is
    // already present.
    request.replace = true;
    for (auto _ : state) {
        const ImportOutcome outcome = importBanks(request);
        if (outcome.status != ImportStatus::Complete) {
            state.SkipWithError(outcome.report().join(u'\n').toStdString().c_str());
            // Leaves the loop rather than the function, so a failed run still gets its format
            // label.
            break;
        }
    }
    setFormatLabel(state);
}

} // namespace

// The range gives the format numbers 0 to 3, and the number in the name matches each import with
// the reading of the same bank.
BENCHMARK(BM_ReadBankFile)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportBank)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
