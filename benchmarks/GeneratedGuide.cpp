/*
 * Builds guide folders in temporary directories for the benchmarks to read, save and export. The
 * text builders make the page and the guide in memory and the constructors write them;
 * GeneratedGuide then loads its guide as a new session, answers every third question and saves, so
 * the session file exists once the constructor returns. The two accessor functions keep one guide
 * per size in a static map. A failed set-up step ends the program instead of returning an error.
 */
#include "GeneratedGuide.h"

#include "assembly/GuideLoader.h"
#include "exam/RandomBetween.h"
#include "exam/SessionWriter.h"
#include "platform/TextFile.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace talvoro {

namespace {

// Line counts are divided by this in whole numbers, so a multiple of four keeps the section counts
// adding up to the total.
constexpr int kSections = 4;

QString pageText() {
    QString page = QStringLiteral("<html><body>\r\n<!seccion-uno-inicio>\r\n<p>¿Pregunta?</p>\r\n"
                                  "<!seccion-uno-final>\r\n");
    for (int k = 1; k <= 5; ++k) {
        page += QStringLiteral("<!3opcion%1-inicio>\r\n<tr><td>%2</td><td>opción</td></tr>\r\n"
                               "<!3opcion%1-final>\r\n")
                    .arg(k)
                    .arg(QChar(u'A' + k - 1));
    }
    return page + QStringLiteral("</body></html>\r\n");
}

// The page file of question line k (0-based) when every line has its own.
QString ownPageName(int k) {
    return QStringLiteral("pregunta%1.htm").arg(k + 1);
}

// Clock, sections, no groups, then the question lines, all showing pregunta.htm or each its own
// page.
QString guideText(int questionLines, bool pagePerQuestion = false) {
    QString text = QStringLiteral("0\t0\t0\r\n%1\r\n").arg(kSections);
    for (int s = 0; s < kSections; ++s) {
        text += QStringLiteral("Sección %1\t%2\r\n").arg(s).arg(questionLines / kSections);
    }
    text += QStringLiteral("0\r\n%1\r\n").arg(questionLines);
    for (int k = 0; k < questionLines; ++k) {
        // With 3000 lines each section has 750, so k = 750 is the first line of Sección 1. The
        // letter in the third field cycles from A to E: k = 7 gives C.
        text += QStringLiteral("%1\t%2\t%3\t1\t5\tSección %4\tTema %1\tABCDE\r\n")
                    .arg(k + 1)
                    .arg(pagePerQuestion ? ownPageName(k) : QStringLiteral("pregunta.htm"))
                    .arg(QChar(u'A' + k % 5))
                    .arg(k / (questionLines / kSections));
    }
    return text;
}

[[noreturn]] void giveUp(const char* what) {
    std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
    std::exit(1);
}

} // namespace

ProgramExam::ProgramExam() {
    // The pointer leads into this same object, so a ProgramExam must stay where it was built;
    // GeneratedGuide holds it through a unique_ptr.
    context.random = &clockRandom;
}

GeneratedGuide::GeneratedGuide(int questionLines) : m_exam(std::make_unique<ProgramExam>()) {
    if (!writeTextBytes(guidePath(), guideText(questionLines)) ||
        !writeTextBytes(folder() + QStringLiteral("pregunta.htm"), pageText())) {
        giveUp("cannot write the guide");
    }
    ExamContext& context = m_exam->context;
    context.model.guideFolder = folder();
    context.model.guideFileName = guideName();
    context.model.appFolder = m_dir.path();
    if (!loadGuide(context, LoadMode::NewSession)) {
        giveUp("the generated guide does not load");
    }
    // The answers go in after the load and before the save, so that the session file holds them.
    for (int i = 0; i < questionLines; i += 3) {
        AnswerRecord& answer = context.model.answers[i];
        answer.answered = true;
        answer.lastAnswer = QStringLiteral("B");
        answer.history = QStringLiteral("A,B,");
        answer.pointsEarned = context.model.questions[i].correctLetter == answer.lastAnswer;
    }
    if (!saveSession(context.model, sessionBaseName())) {
        giveUp("cannot save the session");
    }
}

PageFolderGuide::PageFolderGuide(int questionLines) {
    const QString page = pageText();
    for (int k = 0; k < questionLines; ++k) {
        if (!writeTextBytes(folder() + ownPageName(k), page)) {
            giveUp("cannot write a page file");
        }
    }
    if (!writeTextBytes(guidePath(), guideText(questionLines, true))) {
        giveUp("cannot write the guide");
    }
}

PageFolderGuide& pageFolderGuide(int questionLines) {
    static std::map<int, std::unique_ptr<PageFolderGuide>> guides;
    // A size not seen before gets a null entry, filled below through this reference. The guide
    // stays at one address, so references handed out earlier remain valid when other sizes are
    // added.
    std::unique_ptr<PageFolderGuide>& guide = guides[questionLines];
    if (!guide) {
        guide = std::make_unique<PageFolderGuide>(questionLines);
    }
    return *guide;
}

GeneratedGuide& generatedGuide(int questionLines) {
    static std::map<int, std::unique_ptr<GeneratedGuide>> guides;
    std::unique_ptr<GeneratedGuide>& guide = guides[questionLines];
    if (!guide) {
        guide = std::make_unique<GeneratedGuide>(questionLines);
    }
    return *guide;
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace talvoro
