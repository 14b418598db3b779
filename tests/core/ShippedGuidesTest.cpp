/*
 * Reads the list of guides from the content folder, so a new sub-folder with a guide file is
 * tested without a change here. For each guide the fixture copies the whole content tree to a
 * temporary folder and parses the guide file once. The parameterized tests then compare that
 * parsed text with the helper checks and with the model the real loader fills. Two plain tests
 * read the shipped files in place: one wants both kinds of guide among them, the other checks the
 * help page.
 */
#include "assembly/GuideLoader.h"

#include "tests/support/Fakes.h"
#include "tests/support/GuideContentChecks.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace talvoro;

// Every guide shipped in content/MisGuias must load without a single message and hold what its
// guide file promises: counts that add up, every page file with its markers, every picture.

namespace {

const QString kShippedGuides = QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias");

struct ShippedGuideFile {
    QString folder;   // sub-folder of MisGuias
    QString fileName; // the guide file inside it
};

// gtest finds this by the type's own namespace, so it has to stay in the same unnamed namespace as
// the struct.
void PrintTo(const ShippedGuideFile& file, std::ostream* out) {
    *out << (file.folder + QLatin1Char('/') + file.fileName).toStdString();
}

// Looks exactly one level down: a guide file lying directly in MisGuias or deeper than its
// sub-folder is not listed. A missing content folder gives an empty list rather than an error; the
// test that wants both kinds of guide then fails, as both its counts stay 0.
QVector<ShippedGuideFile> shippedGuideFiles() {
    QVector<ShippedGuideFile> files;
    const QDir root(kShippedGuides);
    for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir guideDir(root.filePath(folder));
        for (const QString& file : guideDir.entryList({QStringLiteral("*.kgu")}, QDir::Files)) {
            files.append({folder, file});
        }
    }
    return files;
}

// gtest takes only ASCII letters, digits and underscores in a parameter's name, and each name
// once. isLetterOrNumber alone would let accented letters through, hence the limit of 128: folder
// "Guía" with "a.kgu" becomes "Gu_a_a_kgu". Two files whose names differ only in replaced
// characters would clash.
std::string testName(const testing::TestParamInfo<ShippedGuideFile>& info) {
    std::string name;
    for (const QChar c : info.param.folder + QLatin1Char('_') + info.param.fileName) {
        name += c.isLetterOrNumber() && c.unicode() < 128 ? char(c.unicode()) : '_';
    }
    return name;
}

std::string problemList(const QStringList& problems) {
    return problems.join(QLatin1Char('\n')).toStdString();
}

class ShippedGuide : public testing::TestWithParam<ShippedGuideFile> {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests may use guide without
    // checking it again.
    void SetUp() override {
        ASSERT_TRUE(programFolder.isValid());
        ASSERT_TRUE(copyTree(kShippedGuides, programFolder.filePath(QStringLiteral("MisGuias"))));
        // The closing slash is needed because file names are appended to guideFolder as they are.
        guideFolder = programFolder.filePath(QStringLiteral("MisGuias/") + GetParam().folder) +
                      QLatin1Char('/');
        QStringList problems;
        const std::optional<GuideFileContents> read =
            readGuideFile(guideFolder + GetParam().fileName, problems);
        ASSERT_TRUE(read.has_value()) << problemList(problems);
        guide = *read;
    }

    QTemporaryDir programFolder;
    QString guideFolder;
    GuideFileContents guide;
};

TEST_P(ShippedGuide, CountsAndSectionsAddUp) {
    // The check is called again only when the expectation fails, to print what it found.
    EXPECT_TRUE(checkCounts(guide).isEmpty()) << problemList(checkCounts(guide));
    EXPECT_TRUE(checkGroups(guide).isEmpty()) << problemList(checkGroups(guide));
}

TEST_P(ShippedGuide, EveryPageHasItsMarkersAndPictures) {
    const QStringList problems = checkPages(guideFolder, guide);
    EXPECT_TRUE(problems.isEmpty()) << problemList(problems);
}

TEST_P(ShippedGuide, TextFilesAreWindows1252WithCrLf) {
    QStringList problems;
    const QDir folder(guideFolder);
    for (const QString& file :
         folder.entryList({QStringLiteral("*.kgu"), QStringLiteral("*.htm")}, QDir::Files)) {
        // Problems of all the files are gathered before the one expectation, so a single run names
        // each file at fault.
        problems += checkTextEncoding(folder.filePath(file));
    }
    EXPECT_TRUE(problems.isEmpty()) << problemList(problems);
}

TEST_P(ShippedGuide, LoadsWithoutAnyMessage) {
    FakeExam exam;
    ExamModel& model = exam.context.model;
    // The application folder is the parent of MisGuias, the same layout SetUp copied.
    model.appFolder = programFolder.path();
    model.guideFolder = guideFolder;
    model.guideFileName = GetParam().fileName;
    model.newSession = 1;

    exam.tell(loadGuide(exam.context, LoadMode::NewSession));

    EXPECT_TRUE(exam.messages.shown.isEmpty()) << problemList(exam.messages.texts());
    ASSERT_TRUE(model.guideLoaded);
    EXPECT_EQ(model.questionLineCount, guide.questionLines.size());
    // The expected total is worked out from the raw columns, apart from the loader. Parent lines
    // add nothing: lines worth 2 and 1 with a parent line between them give 3.
    int points = 0;
    bool anyParent = false;
    for (const QStringList& columns : guide.questionLines) {
        anyParent |= isParentLine(columns);
        points += isParentLine(columns) ? 0 : columns.at(ColPoints).toInt();
    }
    EXPECT_EQ(model.totalPoints, points);
    EXPECT_EQ(model.hasParents, anyParent);
    // The loader's attribution of lines to sections agrees with every line's own section name.
    ASSERT_EQ(tableCount(model.sections), guide.sections.size());
    for (int s = 0; s < guide.sections.size(); ++s) {
        // Lines are matched by section name, so two sections with one name would each be expected
        // to hold the lines of both.
        const int named =
            std::count_if(guide.questionLines.begin(), guide.questionLines.end(),
                          [&](const QStringList& columns) {
                              return columns.at(ColSection) == guide.sections.at(s).name;
                          });
        EXPECT_EQ(model.sections.at(s).lineCount, named) << guide.sections.at(s).name.toStdString();
    }
    EXPECT_FALSE(exam.stemView.loads.isEmpty()) << "the first item is on show";
}

// gtest calls shippedGuideFiles while it registers the tests, before any SetUp, so the list comes
// from the shipped folder and not from a copy.
INSTANTIATE_TEST_SUITE_P(Content, ShippedGuide, testing::ValuesIn(shippedGuideFiles()), testName);

// The sample guides show both ways a guide can be built.
TEST(ShippedContent, HoldsAGuideWithParentItemsAndOneWithout) {
    int withParents = 0;
    int withoutParents = 0;
    for (const ShippedGuideFile& file : shippedGuideFiles()) {
        QStringList problems;
        const auto guide = readGuideFile(kShippedGuides + QLatin1Char('/') + file.folder +
                                             QLatin1Char('/') + file.fileName,
                                         problems);
        ASSERT_TRUE(guide.has_value()) << problemList(problems);
        const bool hasParents =
            std::any_of(guide->questionLines.begin(), guide->questionLines.end(), isParentLine);
        // The conditional yields the counter itself, not its value, so the increment reaches the
        // chosen variable.
        ++(hasParents ? withParents : withoutParents);
    }
    EXPECT_GE(withParents, 1);
    EXPECT_GE(withoutParents, 1);
}

TEST(ShippedContent, HelpIsWindows1252HtmlWithCrLf) {
    const QString help = QStringLiteral(TALVORO_CONTENT_DIR "/ayuda/VODODUZIZAVEVURAD.hlp");
    const QStringList problems = checkTextEncoding(help);
    EXPECT_TRUE(problems.isEmpty()) << problemList(problems);
    // The page must also declare the encoding its bytes are in, or a browser could show its
    // accented letters wrongly.
    EXPECT_TRUE(readWhole(help).contains(QLatin1String("charset=windows-1252")));
}

} // namespace
