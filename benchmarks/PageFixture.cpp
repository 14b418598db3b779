/*
 * Writes a one-question guide into a temporary folder, fills the exam tables that describe it, and
 * builds that question's pages on demand. The constructor sets up the context and the page file
 * that build relies on, and both stop the process through qFatal when their work fails.
 */
#include "PageFixture.h"

#include "pages/PageBuilder.h"
#include "platform/TextFile.h"

namespace talvoro {

PageFixture::PageFixture() {
    ExamModel& model = context.model;
    model.guideFolder = guide.path() + QLatin1Char('/');
    model.appFolder = guide.path();
    model.shuffleOptions = true;
    sizeTable(model.questions, 1);
    sizeTable(model.answers, 1);
    sizeTable(model.questionPages, 1);
    sizeTable(model.orderWithSons, 1);
    model.questions[0].pageFile = QStringLiteral("q.htm");
    model.questions[0].kind = QStringLiteral("Hijo");
    model.questions[0].optionLetters = QStringLiteral("ABCDE");
    model.questions[0].optionCount = 5;
    model.questionPages[0].optionCount = 5;
    for (qint16 j = 0; j < 5; ++j) {
        // The second number is j rotated by two, 2, 3, 4, 0, 1 for j from 0 to 4, so the placement
        // moves every option and stays the same from run to run.
        model.questionPages[0].options[j] = {j, qint16((j + 2) % 5)};
    }
    model.answers[0].lastAnswer = QStringLiteral("C");

    QString page = QStringLiteral("<html><body>\r\n<!seccion-uno-inicio>\r\n");
    for (int i = 0; i < 40; ++i) {
        page += QStringLiteral("  <p>Línea %1 del enunciado de la pregunta.</p>\r\n").arg(i);
    }
    page += QStringLiteral("<img src='imagenes/figura.jpg' width='200'>\r\n"
                           "<!seccion-uno-final>\r\n<table>\r\n");
    for (int k = 1; k <= 5; ++k) {
        // Each arg call fills every place bearing its number: k = 2 gives both markers and the
        // text the number 2, and the row the letter B.
        page += QStringLiteral("<!3opcion%1-inicio>\r\n<tr><td>%2</td><td>Opción %1</td></tr>"
                               "\r\n<!3opcion%1-final>\r\n")
                    .arg(k)
                    .arg(QChar(u'A' + k - 1));
    }
    page += QStringLiteral("</table></body></html>\r\n");
    if (!writeTextBytes(guide.filePath(QStringLiteral("q.htm")), page)) {
        qFatal("cannot write the benchmark's page");
    }
}

AnswerPageFacts PageFixture::build() {
    PageProblems problems;
    Result<AnswerPageFacts, PageFailure> built =
        buildQuestionPage(context.model, context.model.guideFolder + QStringLiteral("q.htm"),
                          QStringLiteral("Hijo"), 0, 0, problems);
    if (!built || !problems.isEmpty()) {
        qFatal("The benchmark's question page could not be built");
    }
    return std::move(built).value();
}

} // namespace talvoro
