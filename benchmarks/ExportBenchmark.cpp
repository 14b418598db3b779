// "Terminar" on a large exam: the office started, the workbook filled and the attempt recorded in
// the guide folder's history (what the student waits for before the program ends), against the
// office's own command line turning the same rows into a workbook (start, import, save, exit).

#include "GeneratedGuide.h"
#include "Sizes.h"
#include "assembly/GuideLoader.h"
#include "results/ExportResults.h"
#include "results/ReportFigures.h"
#include "results/ResultLabels.h"
#include "results/ui/calc/CalcOffice.h"
#include "results/ui/calc/CalcSpreadsheet.h"
#include "study/AttemptHistory.h"
#include "tests/support/TestFiles.h"

#include <com/sun/star/util/XCloseable.hpp>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <benchmark/benchmark.h>

using namespace talvoro;

namespace {

// Looks the program up on the PATH. The result is empty when it is not there, and both callers
// test for that to skip the benchmark.
QString officeProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// One office profile for every run, made once before anything is measured.
const QTemporaryDir& officeProfile() {
    // Lives until the program ends, when the folder is removed. The conversions and the exports
    // share it, and the office allows one running process per profile, so one office must have
    // exited before the next starts.
    static const QTemporaryDir profile;
    return profile;
}

// Which office profile a run starts with: the one settled by the runs before it, or a new one
// that the office sets up first (a student's first "Terminar").
enum class Profile { Settled, Fresh };

// The profile folder of one run; a fresh one lives as long as the returned folder.
QString runProfile(Profile profile, std::unique_ptr<QTemporaryDir>& fresh) {
    if (profile == Profile::Settled) {
        return officeProfile().path();
    }
    fresh = std::make_unique<QTemporaryDir>();
    return fresh->path();
}

// The detail sheet's rows as comma-separated text: what the conversion floor turns into a
// workbook.
QString detailRows(const ExamContext& context) {
    const ReportFigures figures = collectReportFigures(context);
    QString text;
    for (const ReportSection& section : figures.sections) {
        text += ResultLabels::sectionTitle + section.name + QStringLiteral("\n,");
        text += QStringList({ResultLabels::questionNumber, ResultLabels::detailScore,
                             ResultLabels::lastAnswer, ResultLabels::history})
                    .join(QLatin1Char(','));
        text += QLatin1Char('\n');
        for (const ReportQuestionRow& row : section.rows) {
            text += QStringLiteral(",%1,%2,%3,\"%4\"\n")
                        .arg(row.number)
                        .arg(row.answered ? QString::number(row.pointsEarned) : QString())
                        .arg(row.lastAnswer, row.history);
        }
        text += QStringLiteral("%1,,%2\n%3,,%4\n%5,,%6\n\n")
                    .arg(ResultLabels::sectionTotal)
                    .arg(section.questionCount)
                    .arg(ResultLabels::sectionPoints)
                    .arg(section.points)
                    .arg(ResultLabels::sectionPercent, reportPercentText(section.percent));
    }
    return text;
}

bool convertToOds(const QString& program, const QString& profile, const QString& csvPath,
                  const QString& outFolder) {
    QProcess process;
    process.start(program, {QStringLiteral("--headless"),
                            QStringLiteral("-env:UserInstallation=") +
                                QUrl::fromLocalFile(profile).toString(),
                            QStringLiteral("--convert-to"), QStringLiteral("ods"),
                            QStringLiteral("--outdir"), outFolder, csvPath});
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

void convertFloor(benchmark::State& state, const ExamContext& context,
                  Profile profile = Profile::Settled) {
    const QString program = officeProgram();
    if (program.isEmpty()) {
        state.SkipWithError("LibreOffice is not installed");
        return;
    }
    QTemporaryDir folder;
    const QString csv = folder.filePath(QStringLiteral("filas.csv"));
    QFile file(csv);
    if (!file.open(QIODevice::WriteOnly) || file.write(detailRows(context).toUtf8()) < 0) {
        state.SkipWithError("cannot write the rows");
        return;
    }
    file.close();
    if (profile == Profile::Settled) {
        convertToOds(program, officeProfile().path(), csv, folder.path()); // settles the profile
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QTemporaryDir> fresh;
        const QString profileFolder = runProfile(profile, fresh);
        state.ResumeTiming();
        if (!convertToOds(program, profileFolder, csv, folder.path())) {
            state.SkipWithError("the conversion failed");
            return;
        }
        state.PauseTiming();
        fresh.reset();
        state.ResumeTiming();
    }
}

// The exam sizes of "Terminar": a usual large exam and the guide sizes.
void exportSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(3000);
    guideSizes(benchmark);
}

// Starts the office, fills the workbook, records the attempt (the same moment each time, so it
// replaces its own lines) and, outside the measured time, closes the office.
void exportToCalc(benchmark::State& state, ExamContext& context,
                  Profile profile = Profile::Settled) {
    const QDateTime finishedAt(QDate(2027, 1, 4), QTime(10, 0));
    const QString program = officeProgram();
    if (program.isEmpty()) {
        state.SkipWithError("LibreOffice is not installed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QTemporaryDir> fresh;
        QProcess office;
        CalcOptions options;
        options.officeProgram = program;
        options.profileFolder = runProfile(profile, fresh);
        state.ResumeTiming();
        options.headless = true;
        options.startOffice = [&office](const QString& name, const QStringList& arguments) {
            office.start(name, arguments);
            return office.waitForStarted(30000);
        };
        {
            CalcSpreadsheet spreadsheet(options);
            const SpreadsheetOutcome exported = exportToSpreadsheet(context, spreadsheet);
            if (!recordAttempt(context.model, finishedAt).outcome) {
                state.SkipWithError("the attempt was not recorded");
                return;
            }
            state.PauseTiming();
            const auto document = spreadsheet.office().document;
            const auto desktop = spreadsheet.office().desktop;
            if (!exported || !document.is()) {
                state.SkipWithError("the office did not take the results");
                return;
            }
            if (!spreadsheet.call([document, desktop] {
                    css::uno::Reference<css::util::XCloseable>(document, css::uno::UNO_QUERY_THROW)
                        ->close(true);
                    desktop->terminate();
                })) {
                state.SkipWithError("the office did not close");
                return;
            }
        }
        office.waitForFinished(60000);
        fresh.reset();
        state.ResumeTiming();
    }
}

void BM_ExportToCalc(benchmark::State& state) {
    exportToCalc(state, generatedGuide(int(state.range(0))).exam());
}
BENCHMARK(BM_ExportToCalc)
    ->Apply(exportSizes)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_FloorConvertToOds(benchmark::State& state) {
    convertFloor(state, generatedGuide(int(state.range(0))).exam());
}
BENCHMARK(BM_FloorConvertToOds)
    ->Apply(exportSizes)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The same with a new office profile for every run, the office and its floor alike.
void BM_ExportToCalcFreshProfile(benchmark::State& state) {
    exportToCalc(state, generatedGuide(int(state.range(0))).exam(), Profile::Fresh);
}
BENCHMARK(BM_ExportToCalcFreshProfile)
    ->Arg(3000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_FloorConvertToOdsFreshProfile(benchmark::State& state) {
    convertFloor(state, generatedGuide(int(state.range(0))).exam(), Profile::Fresh);
}
BENCHMARK(BM_FloorConvertToOdsFreshProfile)
    ->Arg(3000)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// A shipped sample guide copied into a folder of its own, loaded as a new session with its
// first questions answered.
class SampleExam {
public:
    explicit SampleExam(const QString& name) {
        const QString source = QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + name;
        copyTree(source, m_dir.path());
        ExamContext& context = m_exam.context;
        context.model.guideFolder = m_dir.path() + QLatin1Char('/');
        context.model.guideFileName = name + QStringLiteral(".kgu");
        context.model.appFolder = m_dir.path();
        if (!loadGuide(context, LoadMode::NewSession)) {
            qFatal("The sample guide does not load");
        }
        for (int i = 0; i < context.model.questionLineCount; i += 2) {
            context.model.answers[i].answered = true;
            context.model.answers[i].lastAnswer = QStringLiteral("A");
            context.model.answers[i].history = QStringLiteral("A,");
        }
    }
    ExamContext& context() { return m_exam.context; }

private:
    // Declared before the exam, so the folder is still there when the exam is destroyed.
    QTemporaryDir m_dir;
    ProgramExam m_exam;
};

ExamContext& sample(const char* name) {
    // Both samples are loaded on the first call, whichever is asked for, and kept for the whole
    // run. A name other than "basico" gets the second one.
    static SampleExam basic(QStringLiteral("Ejemplo basico"));
    static SampleExam withTexts(QStringLiteral("Ejemplo con textos"));
    return QLatin1String(name) == QLatin1String("basico") ? basic.context() : withTexts.context();
}

void BM_ExportSampleToCalc(benchmark::State& state, const char* name) {
    exportToCalc(state, sample(name));
}
// The capture name ends up after the slash, as in BM_ExportSampleToCalc/basico, and pairs this run
// with the floor captured under the same name.
BENCHMARK_CAPTURE(BM_ExportSampleToCalc, basico, "basico")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportSampleToCalc, textos, "textos")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_FloorConvertSampleToOds(benchmark::State& state, const char* name) {
    convertFloor(state, sample(name));
}
BENCHMARK_CAPTURE(BM_FloorConvertSampleToOds, basico, "basico")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FloorConvertSampleToOds, textos, "textos")
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
