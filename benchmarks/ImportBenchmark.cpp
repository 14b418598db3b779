// Importing a bank against its floor: reading the same bank file and writing the same files the
// import writes (pages, pictures, guide file) into a new folder, with plain system calls. Four
// formats at 5,000 questions, and GIFT with [html] text at three sizes up to 30,000 to show the
// import grows linearly. Each run writes into a new folder; removing it is not timed.

#include "importer/BankImport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace talvoro;

namespace {

// The values are the first benchmark argument and also index the file names in GeneratedBank and
// the labels in setFormatLabel, so a new format needs its entry at the same position in both
// arrays.
enum Format { Aiken, Gift, MoodleXml, Spreadsheet };

// The right answer is B in each question: i = 4 asks for 4 + 1 and offers 4, 5, 6 and cero.
QString aikenBank(int questions) {
    QString text;
    for (int i = 0; i < questions; ++i) {
        text += QStringLiteral("¿Cuánto es %1 + 1?\nA) %1\nB) %2\nC) %3\nD) cero\nANSWER: B\n\n")
                    .arg(i)
                    .arg(i + 1)
                    .arg(i + 2);
    }
    return text;
}

QString giftBank(int questions) {
    QString text;
    for (int i = 0; i < questions; ++i) {
        // A category line opens each block of 1000 questions, so 5000 questions fall into Sección
        // 0 to Sección 4.
        if (i % 1000 == 0) {
            text += QStringLiteral("$CATEGORY: $course$/top/Sección %1\n\n").arg(i / 1000);
        }
        // The equals sign in the question is escaped because GIFT uses a bare one as a control
        // character; inside the braces = marks the right answer and ~ the wrong ones.
        text += QStringLiteral("::P%1::[html]<p>¿Cuánto es <b>%1</b> \\+ 1 \\= ?</p>{=%2#bien "
                               "~%1 ~%3 ~cero}\n\n")
                    .arg(i)
                    .arg(i + 1)
                    .arg(i + 2);
    }
    return text;
}

QString moodleBank(int questions) {
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n");
    for (int i = 0; i < questions; ++i) {
        // CDATA lets the paragraph tags stand in the XML as plain text, and fraction 100 marks the
        // right answer, i + 1.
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

QString spreadsheetBank(int questions) {
    QString text = QStringLiteral("sección;pregunta;A;B;C;D;E;correcta\r\n");
    for (int i = 0; i < questions; ++i) {
        // The question is quoted because it contains a semicolon, which is also the column
        // separator. Question 1000 is the first of Sección 1, and column B holds i + 1, as the
        // last column says.
        text += QStringLiteral("Sección %1;\"¿Cuánto es %2 + 1; o sea?\";%2;%3;%4;cero;uno;B\r\n")
                    .arg(i / 1000)
                    .arg(i)
                    .arg(i + 1)
                    .arg(i + 2);
    }
    return text;
}

// One file of the imported guide, held in memory so that the floor can write it again without
// reading it from disk in the timed loop. The name has no folder and is in the local encoding that
// the system calls take.
struct WrittenFile {
    QByteArray name;
    QByteArray bytes;
};

// The bank written once into a temporary folder, and the files its import writes.
class GeneratedBank {
public:
    GeneratedBank(Format format, int questions) {
        static const char* const kNames[] = {"banco.txt", "banco.gift", "banco.xml", "banco.csv"};
        m_path = m_dir.filePath(QString::fromLatin1(kNames[format]));
        const QString text = format == Aiken       ? aikenBank(questions)
                             : format == Gift      ? giftBank(questions)
                             : format == MoodleXml ? moodleBank(questions)
                                                   : spreadsheetBank(questions);
        QFile file(m_path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(text.toUtf8());
        }
        // Closing flushes the buffered text, which must be in the file before the import opens it
        // by path.
        file.close();
        ImportRequest request;
        request.inputs = {m_path};
        // This reference import runs once, in the constructor, and only supplies the list of files
        // the floor writes; its folder is separate from the run folders.
        request.destination = m_dir.filePath(QStringLiteral("referencia"));
        const ImportOutcome outcome = importBanks(request);
        m_complete = outcome.status == ImportStatus::Complete;
        // Without the subdirectories flag the iterator visits just the files directly in the guide
        // folder, so the names can be joined to one target folder.
        QDirIterator written(outcome.guideFolder, QDir::Files);
        while (written.hasNext()) {
            QFile page(written.next());
            page.open(QIODevice::ReadOnly);
            m_files.push_back({written.fileName().toLocal8Bit(), page.readAll()});
        }
    }
    QString path() const { return m_path; }
    bool complete() const { return m_complete; }
    const std::vector<WrittenFile>& files() const { return m_files; }
    // A folder no run has used, under which a run writes.
    QString freshDestination() { return m_dir.filePath(QStringLiteral("run%1").arg(++m_runs)); }

private:
    // Holds the bank, the reference import and the run folders, and removes whatever is left of
    // them when the bank is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
    bool m_complete = false;
    std::vector<WrittenFile> m_files;
    // Never reset, so benchmarks sharing this bank get run1, run2 and so on without a repeat, even
    // when one is called again with more iterations.
    int m_runs = 0;
};

// Benchmarks with the same format and size share one bank. They ask for it before their timed
// loop, so generating it and making the reference import are not measured.
GeneratedBank& bank(const benchmark::State& state) {
    static std::map<std::pair<int, int>, std::unique_ptr<GeneratedBank>> banks;
    const std::pair<int, int> key{int(state.range(0)), int(state.range(1))};
    std::unique_ptr<GeneratedBank>& generated = banks[key];
    if (!generated) {
        generated = std::make_unique<GeneratedBank>(Format(key.first), key.second);
    }
    return *generated;
}

void setFormatLabel(benchmark::State& state) {
    static const char* const kNames[] = {"Aiken", "GIFT", "Moodle XML", "CSV"};
    state.SetLabel(kNames[state.range(0)]);
}

// To be called inside the timed loop, since it pauses and resumes that loop's clock.
void removeUntimed(benchmark::State& state, const QString& folder) {
    state.PauseTiming();
    QDir(folder).removeRecursively();
    state.ResumeTiming();
}

// Reads the bank in one call and writes each file of the guide in one call into a new folder.
void BM_FloorImportBank(benchmark::State& state) {
    GeneratedBank& generated = bank(state);
    const QByteArray input = generated.path().toLocal8Bit();
    for (auto _ : state) {
        const QString destination = generated.freshDestination();
        const int in = ::open(input.constData(), O_RDONLY);
        struct stat info {};
        ::fstat(in, &info);
        std::vector<char> buffer(size_t(info.st_size));
        benchmark::DoNotOptimize(::read(in, buffer.data(), buffer.size()));
        ::close(in);
        // The trailing slash lets each file name be appended directly. The two folders are made
        // one after the other because mkdir creates a single level.
        const QByteArray folder = (destination + QStringLiteral("/banco/")).toLocal8Bit();
        ::mkdir(destination.toLocal8Bit().constData(), 0755);
        ::mkdir(folder.constData(), 0755);
        // O_EXCL makes the open fail on an existing file, so each write depends on the run folder
        // being new.
        for (const WrittenFile& file : generated.files()) {
            const int out =
                ::open((folder + file.name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            benchmark::DoNotOptimize(
                ::write(out, file.bytes.constData(), size_t(file.bytes.size())));
            ::close(out);
        }
        removeUntimed(state, destination);
    }
    setFormatLabel(state);
}

void BM_ImportBank(benchmark::State& state) {
    GeneratedBank& generated = bank(state);
    if (!generated.complete()) {
        state.SkipWithError("the generated bank did not import whole");
        return;
    }
    ImportRequest request;
    request.inputs = {generated.path()};
    for (auto _ : state) {
        // Only the destination changes from one iteration to the next, so each one is a first
        // import into a new folder.
        request.destination = generated.freshDestination();
        const ImportOutcome outcome = importBanks(request);
        if (outcome.status != ImportStatus::Complete) {
            state.SkipWithError(outcome.report().join(u'\n').toStdString().c_str());
            // The loop has to be left by hand after SkipWithError; a break rather than a return
            // still sets the label below.
            break;
        }
        removeUntimed(state, request.destination);
    }
    setFormatLabel(state);
}

// Replacing a guide made from the same bank whose folder holds the student's work: the new
// guide is compared page by page with the old one before the work goes with it, and the old
// folder is removed.
void BM_ReplaceBankKeepingWork(benchmark::State& state) {
    GeneratedBank& generated = bank(state);
    ImportRequest request;
    request.inputs = {generated.path()};
    // One destination serves the whole benchmark, unlike in the other two: each iteration replaces
    // the guide left by the one before. The first import finds the folder new and only makes the
    // guide to be replaced.
    request.destination = generated.freshDestination();
    request.replace = true;
    ImportOutcome outcome = importBanks(request);
    QFile history(outcome.guideFolder + QStringLiteral("historial.txt"));
    // The order matters: the history file is opened only if the import was complete, and written
    // only if it opened.
    if (outcome.status != ImportStatus::Complete || !history.open(QIODevice::WriteOnly) ||
        history.write("historial\r\n") < 0) {
        state.SkipWithError("the guide to replace could not be made");
        return;
    }
    history.close();
    for (auto _ : state) {
        outcome = importBanks(request);
        // The history file must have moved to the new guide. This proves the work was kept and
        // also gives the next iteration work to carry over.
        if (outcome.status != ImportStatus::Complete ||
            !QFile::exists(outcome.guideFolder + QStringLiteral("historial.txt"))) {
            state.SkipWithError(outcome.report().join(u'\n').toStdString().c_str());
            break;
        }
    }
    QDir(request.destination).removeRecursively(); // after the timed loop
    setFormatLabel(state);
}

// Each format at 5,000 questions; GIFT also at 7,500, 15,000 and 30,000.
void bankSizes(benchmark::internal::Benchmark* benchmark) {
    for (const int format : {Aiken, Gift, MoodleXml, Spreadsheet}) {
        benchmark->Args({format, 5000});
    }
    // Each size doubles the one before, so linear growth shows as a time that doubles at each
    // step.
    for (const int questions : {7500, 15000, 30000}) {
        benchmark->Args({Gift, questions});
    }
}

} // namespace

// The floor and the import take the same seven argument pairs, so each pair of results comes from
// the same bank.
BENCHMARK(BM_FloorImportBank)->Apply(bankSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportBank)->Apply(bankSizes)->Unit(benchmark::kMillisecond);
// The larger bank has six times the questions, so linear growth would take about six times as
// long.
BENCHMARK(BM_ReplaceBankKeepingWork)
    ->Args({Gift, 5000})
    ->Args({Gift, 30000})
    ->Unit(benchmark::kMillisecond);
