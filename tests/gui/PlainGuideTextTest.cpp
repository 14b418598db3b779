// A guide's words in the program's own widgets. Its sections are named with a picture outside
// the folder and with a named pipe, its pages' text reads as markup, and an explanation names
// pictures of every kind. The status line, the progress by section, the history (legend, weakest
// section, times), the review's notice line and the explanation show the words as written: the
// outside picture is never opened, the pipe never waited on, and every window answers.

#include "exam/Explanations.h"
#include "pages/ScriptHost.h"
#include "platform/TextFile.h"
#include "progress/ui/SectionProgressWindow.h"
#include "study/ui/HistoryWindow.h"
#include "study/ui/ReviewWindow.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/gui/WindowLookup.h"
#include "tests/support/TestFiles.h"

#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvoro;

namespace {

const QString kGuide = QStringLiteral("Ejemplo basico");

// Tells whether anything opened or read the watched files since it began.
class OpenWatch {
public:
    explicit OpenWatch(const QStringList& paths) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const QString& path : paths) {
            EXPECT_GE(
                inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS),
                0);
        }
    }
    ~OpenWatch() { ::close(m_fd); }
    bool anyOpened() const {
        char events[4096];
        return ::read(m_fd, events, sizeof events) > 0;
    }

private:
    int m_fd;
};

// Every text the chart draws, as the student sees it.
QStringList chartTexts(QChartView* chart) {
    QStringList texts;
    for (QGraphicsItem* item : chart->scene()->items()) {
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item)) {
            texts << text->toPlainText();
        }
    }
    return texts;
}

class PlainGuideText : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(outside.isValid());
        picture = outside.filePath(QStringLiteral("fuera.png"));
        pipe = outside.filePath(QStringLiteral("tubo"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + kGuide +
                                    QStringLiteral("/angulos.PNG"),
                                picture));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        pictureSection = QStringLiteral("<img src='%1'>Aritmética").arg(picture);
        pipeSection = QStringLiteral("<img src='%1'>Ciencias").arg(pipe);
        pageMarkup = QStringLiteral("<img src='%1'>").arg(picture);

        const QString folder =
            program.folder.filePath(QStringLiteral("MisGuias/") + kGuide) + QLatin1Char('/');
        const QString guideFile = folder + kGuide + QStringLiteral(".kgu");
        QString guide = readWhole(guideFile);
        guide.replace(QStringLiteral("Aritmética y álgebra"), pictureSection)
            .replace(QStringLiteral("Ciencias naturales"), pipeSection);
        ASSERT_TRUE(writeTextBytes(guideFile, guide));
        // Each page's stem reads as a picture tag once the page has turned it into text.
        for (const QString& name :
             QDir(folder).entryList({QStringLiteral("pregunta*.htm")}, QDir::Files)) {
            QString page = readWhole(folder + name);
            page.replace(QStringLiteral("<!seccion-uno-inicio>\r\n"),
                         QStringLiteral("<!seccion-uno-inicio>\r\n<p>") +
                             pageMarkup.toHtmlEscaped() + QStringLiteral("</p>\r\n"));
            ASSERT_TRUE(writeTextBytes(folder + name, page));
        }
        ASSERT_TRUE(program.openGuide(kGuide + QStringLiteral(".kgu")));
    }

    ExamModel& model() { return program.model(); }

    // Answers the question on show wrong through its answer file and moves on; its guide number.
    int answerWrongAndMoveOn() {
        const std::optional<AnswerScript> script = readAnswerScript(
            readWhole(model().guideFolder + QStringLiteral("temporaryOutputBody.htm")));
        EXPECT_TRUE(script);
        const qint16 q = model().currentQuestion;
        const int wrong = (model().questions[q].correctLetter.at(0).unicode() - u'A' + 1) %
                          model().questions[q].optionCount;
        writeLines(model().guideFolder + script->fileName,
                   {QString(QChar(u'A' + model().questionPages[q].options[wrong].position))});
        const int number = model().questions[q].pageFile.mid(8, 2).toInt();
        child<QPushButton>(program.flow->examWindow(), "cmbAdelante")->click();
        QCoreApplication::processEvents();
        return number;
    }

    // The label says the text as written, and drawing the window reads nothing.
    static void showsAsWritten(QLabel* label, const QString& text) {
        ASSERT_TRUE(label);
        EXPECT_TRUE(label->text().contains(text))
            << label->objectName().toStdString() << ": " << label->text().toStdString();
        label->window()->grab();
    }

    QTemporaryDir outside;
    QString picture;
    QString pipe;
    QString pictureSection;
    QString pipeSection;
    QString pageMarkup;
    SampleProgram program{{0.3, 0.7, 0.1, 0.9, 0.5, 0.2}};
};

} // namespace

TEST_F(PlainGuideText, SectionsPagesAndExplanationsOpenNothingOutsideTheFolder) {
    const OpenWatch watch({picture, pipe});

    // The status line, as the student goes through the section list.
    QWidget* window = program.flow->examWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* sections = child<QComboBox>(program.flow->examWindow(), "cmbSecciones");
    auto* notice = child<QLabel>(program.flow->examWindow(), "lblAviso");
    sections->setFocus(Qt::TabFocusReason);
    for (int index : {2, 1}) {
        const QString section = sections->itemText(index);
        sections->setCurrentIndex(index);
        emit sections->activated(index);
        ASSERT_TRUE(waitUntil([&] { return notice->text().startsWith(section); }))
            << notice->text().toStdString();
        showsAsWritten(notice, section);
    }
    // The progress by section: its bars' axis names each section as written.
    QTest::keySequence(window, QKeySequence(QStringLiteral("Ctrl+R")));
    auto* progress = topLevel<SectionProgressWindow>(QStringLiteral("frmAvanceSeccion"));
    ASSERT_TRUE(progress);
    progress->grab();
    const QStringList bars = chartTexts(child<QChartView>(progress, "chtAvance"));
    EXPECT_EQ(bars.filter(QRegularExpression(QStringLiteral("^<img src='"))).size(), 2)
        << bars.join('|').toStdString();
    progress->close();

    const int wrong = answerWrongAndMoveOn();
    answerWrongAndMoveOn();
    QMap<int, Explanation> explanations;
    explanations[1] = {QStringLiteral("<p>Vea <img src='angulos.PNG'><img src='%1'>"
                                      "<img src='%2'><img src='../fuera.png'>.</p>")
                           .arg(picture, pipe),
                       {}};
    ASSERT_TRUE(writeExplanations(model().guideFolder, explanations));
    program.finishWithTextReports();

    // The history: the chart's legend, the weakest section and the section times.
    program.showHistory(kGuide + ".kgu");
    auto* history = topLevel<HistoryWindow>(QStringLiteral("frmHistorial"));
    ASSERT_TRUE(history);
    const QString weakSection = wrong <= 11 ? pictureSection : pipeSection;
    showsAsWritten(child<QLabel>(history, "lblSeccionDebil"), weakSection);
    // The answers took no time on the test's clock: the times are given as the flow words them.
    history->showStudy(QString(),
                       {QStringLiteral("Tiempo por sección: ") + pictureSection +
                        QStringLiteral(" 10 s · ") + pipeSection + QStringLiteral(" 5 s")});
    showsAsWritten(child<QLabel>(history, "lblTiempoPorSeccion"), pictureSection);
    showsAsWritten(child<QLabel>(history, "lblTiempoPorSeccion"), pipeSection);
    // The legend names each section's line as written (shortened to fit).
    const QStringList drawn = chartTexts(child<QChartView>(history, "chtHistorial"));
    EXPECT_EQ(drawn.filter(QRegularExpression(QStringLiteral("^<img src='"))).size(), 2)
        << drawn.join('|').toStdString();

    // The review: its notice line reads the page's text, and its explanation shows the guide's
    // own picture and nothing else.
    child<QPushButton>(history, "cmdRevisarIntento")->click();
    auto* review = topLevel<ReviewWindow>(QStringLiteral("frmRevisarIntento"));
    ASSERT_TRUE(review) << program.messages->texts().join('|').toStdString();
    auto* reviewNotice = child<QLabel>(review, "lblAviso");
    ASSERT_TRUE(waitUntil([&] { return reviewNotice->text().contains(pageMarkup); }))
        << reviewNotice->text().toStdString();
    showsAsWritten(reviewNotice, pageMarkup);
    auto* explanation = child<QTextBrowser>(review, "txtExplicacion");
    ASSERT_TRUE(explanation->isVisibleTo(review));
    const QDir guideFolder(model().guideFolder);
    ASSERT_TRUE(QFile::link(picture, guideFolder.filePath(QStringLiteral("enlace.png"))));
    ASSERT_TRUE(guideFolder.mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(QFile::link(outside.path(), guideFolder.filePath(QStringLiteral("sub/fuera"))));
    const struct {
        QUrl name;
        bool shown;
    } pictures[] = {
        {QUrl(QStringLiteral("angulos.PNG")), true},
        {QUrl::fromLocalFile(guideFolder.filePath(QStringLiteral("angulos.PNG"))), true},
        {QUrl::fromLocalFile(picture), false},
        {QUrl(picture), false},
        {QUrl::fromLocalFile(pipe), false},
        {QUrl(QStringLiteral("../fuera.png")), false},
        {QUrl(QStringLiteral("enlace.png")), false},
        {QUrl(QStringLiteral("sub/fuera/fuera.png")), false},
        {QUrl(QStringLiteral("sub")), false},
        {QUrl(QStringLiteral("http://127.0.0.1/fuera.png")), false},
    };
    for (const auto& c : pictures) {
        SCOPED_TRACE(c.name.toString().toStdString());
        const QImage shown =
            explanation->loadResource(QTextDocument::ImageResource, c.name).value<QImage>();
        EXPECT_EQ(shown.width() > 1, c.shown) << "an empty spot is one clear point";
    }
    EXPECT_TRUE(
        explanation->loadResource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(picture))
            .toByteArray()
            .isEmpty());
    review->grab();
    EXPECT_TRUE(explanation->toPlainText().startsWith(QStringLiteral("Vea ")));

    EXPECT_FALSE(watch.anyOpened()) << "a file outside the guide folder was opened";
}
