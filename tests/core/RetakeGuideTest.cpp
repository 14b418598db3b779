/*
 * Checks the guide written for going over missed questions, and the messages shown when it can't
 * be made. The tests work on a temporary copy of a shipped guide folder: one call writes the
 * retake beside the original, and the real loader then reads it into the exam model, where pages,
 * sections and groups are compared. Later tests cover the refusals, the replacing of an earlier
 * retake and the wording of each failure.
 */
#include "study/RetakeGuide.h"
#include "study/StudyTexts.h"

#include "assembly/GuideLoader.h"
#include "tests/support/Fakes.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// Serves both as the folder's name and, with «.kgu» added, as the guide file's name.
const QString kWithParents = QStringLiteral("Ejemplo con textos");
const QString kWithoutParents = QStringLiteral("Ejemplo basico");

// A copy of a shipped guide folder; the retake is written into it and read by the real loader.
class RetakeGuideTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps GoogleTest from running the test body without a folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Copies the guide on the first call and afterwards returns the same folder, so a retake
    // written there is still present at the next call. The path ends in a slash because file names
    // are appended to it directly.
    QString guideFolder(const QString& guide) {
        const QString path = folder.filePath(guide) + QLatin1Char('/');
        if (!QFileInfo::exists(path)) {
            // EXPECT rather than ASSERT, because the fatal macros return without a value and this
            // function returns a string.
            EXPECT_TRUE(copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + guide, path));
        }
        return path;
    }

    // Writes the retake and loads it as a new session.
    void retakeAndLoad(const QString& guide, const QVector<int>& numbers) {
        const Result<WrittenRetake, RetakeFailure> result =
            writeRetakeGuide(guideFolder(guide), guide + QStringLiteral(".kgu"), numbers);
        ASSERT_TRUE(result);
        ASSERT_EQ(result.value().fileName, guide + QStringLiteral(" - repaso.kgu"));
        ExamModel& model = exam.context.model;
        // Points the loader at the retake, not at the guide it was made from.
        model.guideFolder = guideFolder(guide);
        model.guideFileName = result.value().fileName;
        ASSERT_TRUE(exam.tell(loadGuide(exam.context, LoadMode::NewSession)));
        // The loader must take the retake without showing a single message, not merely succeed.
        EXPECT_TRUE(exam.messages.shown.isEmpty()) << exam.messages.texts().join('|').toStdString();
    }

    // Page files of all lines in guide order, parent items included, so one comparison covers both
    // choice and order.
    QStringList pages() const {
        QStringList files;
        const ExamModel& model = exam.context.model;
        for (int i = 0; i < model.questionLineCount; ++i) {
            files.append(model.questions[i].pageFile);
        }
        return files;
    }

    // Gives each section as «name=count», for example «Matemáticas=2», so that names, counts and
    // order are compared at once.
    QStringList sectionLines() const {
        QStringList lines;
        const ExamModel& model = exam.context.model;
        for (int s = 0; s < tableCount(model.sections); ++s) {
            lines.append(model.sections[s].name + QLatin1Char('=') +
                         QString::number(model.sections[s].questionCount));
        }
        return lines;
    }

    QTemporaryDir folder;
    FakeExam exam;
};

// The numbers passed count questions and not parent items. Seven questions bring in four parents,
// which makes eleven lines, and a parent shared by two questions is written once.
TEST_F(RetakeGuideTest, HoldsExactlyTheMissedQuestionsWithTheirParentsAndRecountedBlocks) {
    // 2 and 7 hang from reading texts, 11 from an instruction, 25 stands alone, 30 and 31 hang
    // from one instruction although 31 is in the next section, 42 is the last question.
    retakeAndLoad(kWithParents, {2, 7, 11, 25, 30, 31, 42});

    const ExamModel& model = exam.context.model;
    EXPECT_EQ(pages(), QStringList({"texto_abejas.htm", "pregunta02.htm", "texto_sueno.htm",
                                    "pregunta07.htm", "instruccion_series.htm", "pregunta11.htm",
                                    "pregunta25.htm", "instruccion_grafica.htm", "pregunta30.htm",
                                    "pregunta31.htm", "pregunta42.htm"}));
    EXPECT_TRUE(model.hasParents);
    // One point for each of the seven questions; the four parent lines add none.
    EXPECT_EQ(model.totalPoints, 7);
    // Parents aren't counted here either: 2+1+2+2 gives the seven questions. Questions 30 and 31
    // share an instruction but count in different sections, 30 in Matemáticas and 31 in Ciencias.
    EXPECT_EQ(sectionLines(),
              QStringList({QStringLiteral("Comprensión de lectura=2"),
                           QStringLiteral("Razonamiento lógico=1"), QStringLiteral("Matemáticas=2"),
                           QStringLiteral("Ciencias=2")}));
    QStringList groups;
    for (int g = 0; g < tableCount(model.groups); ++g) {
        groups.append(QStringLiteral("%1,%2,%3")
                          .arg(model.groups[g].headLine)
                          .arg(model.groups[g].firstQuestionLine)
                          .arg(model.groups[g].lastLine));
    }
    EXPECT_EQ(groups, QStringList({"1,2,2", "3,4,4", "5,6,6", "7,7,7", "8,9,10", "11,11,11"}));
    const QuestionRecord& shared = model.questions[9]; // pregunta31
    EXPECT_EQ(shared.section, QStringLiteral("Ciencias"));
    EXPECT_EQ(shared.correctLetter, QStringLiteral("B"));
    EXPECT_EQ(shared.points, 1);
    EXPECT_EQ(shared.optionCount, 5);
    EXPECT_EQ(shared.extraText, QStringLiteral("Velocidad"));
    EXPECT_EQ(shared.optionLetters, QStringLiteral("ABCDE"));
    EXPECT_EQ(model.questions[7].kind, kKindParentInstruction);
}

// The retake takes questions 1 and 2 from a guide that has no parents, so no groups may appear.
TEST_F(RetakeGuideTest, WithoutParentItemsTheRetakeHasNoGroupsAndItsSectionsCloseUp) {
    retakeAndLoad(kWithoutParents, {1, 2});

    const ExamModel& model = exam.context.model;
    EXPECT_FALSE(model.hasParents);
    EXPECT_EQ(tableCount(model.groups), 0);
    EXPECT_EQ(pages(), QStringList({"pregunta01.htm", "pregunta02.htm"}));
    EXPECT_EQ(tableCount(model.sections), 1) << "a section without a missed question goes";
}

// Having parents is judged by what the retake holds, not by the guide it comes from.
TEST_F(RetakeGuideTest, ParentItemsOfAGuideWithoutMissedChildrenStayOut) {
    // 6 is a lone question of a guide with parents: the retake holds no parent and so no group.
    retakeAndLoad(kWithParents, {6});
    EXPECT_EQ(pages(), QStringList({"pregunta06.htm"}));
    EXPECT_FALSE(exam.context.model.hasParents);
    EXPECT_EQ(tableCount(exam.context.model.groups), 0);
}

TEST_F(RetakeGuideTest, NothingToRetakeWritesNoFile) {
    // Either the list is empty or none of its numbers exists: the guide's questions run from 1 to
    // 42, so 0, 43 and -1 all fall outside.
    for (const QVector<int>& numbers : {QVector<int>(), QVector<int>({0, 43, -1})}) {
        const Result<WrittenRetake, RetakeFailure> result = writeRetakeGuide(
            guideFolder(kWithParents), kWithParents + QStringLiteral(".kgu"), numbers);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.failure().kind, RetakeFailure::NothingToRetake);
    }
    // The refusal must come before anything is written, or an empty retake would be left in the
    // folder.
    EXPECT_FALSE(QFileInfo::exists(guideFolder(kWithParents) + kWithParents +
                                   QStringLiteral(" - repaso.kgu")));
    // Question 1 would be a valid choice, so the failure can come just from the guide file, which
    // doesn't exist.
    const Result<WrittenRetake, RetakeFailure> unreadable =
        writeRetakeGuide(guideFolder(kWithParents), QStringLiteral("otra.kgu"), {1});
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.failure().kind, RetakeFailure::GuideUnreadable);
}

TEST_F(RetakeGuideTest, RepasarErroresNamesTheRetakeItReplacesAndFailsWhenNothingIsMissed) {
    const QString folderPath = guideFolder(kWithParents);
    const QString guideFile = kWithParents + QStringLiteral(".kgu");
    const QString retakeName = kWithParents + QStringLiteral(" - repaso.kgu");
    Attempt attempt;
    attempt.missed = {3, 4};

    // Gives no name while the folder holds no retake, even though there are missed questions.
    EXPECT_FALSE(retakeToReplace(folderPath, guideFile, {attempt})) << "no earlier retake";
    const Result<QString, RetakeFailure> first = prepareRetake(folderPath, guideFile, {attempt});
    ASSERT_TRUE(first);
    EXPECT_EQ(first.value(), retakeName);
    // Kept to show below that the second retake really replaced the first, since both have the
    // same name.
    const QString firstText = readWhole(folderPath + retakeName);

    attempt.missed = {5};
    // Asked before the second prepareRetake, when the file found is still the one made from
    // questions 3 and 4.
    EXPECT_EQ(retakeToReplace(folderPath, guideFile, {attempt}), retakeName);
    ASSERT_TRUE(prepareRetake(folderPath, guideFile, {attempt}));
    EXPECT_NE(readWhole(folderPath + retakeName), firstText);

    attempt.missed.clear();
    // Covers no attempts at all and an attempt without misses. The earlier retake is still in the
    // folder, so the empty answer comes from having nothing to write and not from a missing file.
    for (const QVector<Attempt>& attempts : {QVector<Attempt>(), QVector<Attempt>({attempt})}) {
        EXPECT_FALSE(retakeToReplace(folderPath, guideFile, attempts)) << "nothing to ask about";
        const Result<QString, RetakeFailure> none = prepareRetake(folderPath, guideFile, attempts);
        ASSERT_FALSE(none);
        EXPECT_EQ(none.failure().kind, RetakeFailure::NothingMissed);
    }
}

} // namespace

// How each failure is said: an attempt or a day with nothing to go over plainly, a guide that
// has lost the questions or cannot be read or written as a warning, the file named.
TEST(StudyTexts, RetakeAndDayReviewFailuresKeepTheirWordsAndIcons) {
    // The expected texts are written out in full, so any change of wording fails the test.
    const QString missedNothing = QStringLiteral(
        "No hay preguntas que repasar: en el último intento todas las preguntas se contestaron "
        "bien.");
    const QString unwritable = QStringLiteral(
        "No se pudo escribir la guía de repaso «g - repaso.kgu». Compruebe que la carpeta de la "
        "guía admite escritura y que el disco tiene espacio libre.");
    const QString unreadable = QStringLiteral("No se pudo leer la guía para preparar el repaso.");
    const QString subject = QStringLiteral("g - repaso.kgu");
    // NothingMissed and NothingToRetake share their words and differ in the icon: the first is
    // plain news, the second a warning. The subject given is the file name that fills «…» in the
    // unwritable text; the unreadable text doesn't show it.
    const struct {
        UserMessage told;
        QString text;
        MessageIcon icon;
    } cases[] = {
        {describe(Failure<RetakeFailure>{RetakeFailure::NothingMissed, {}, {}}), missedNothing,
         MessageIcon::None},
        {describe(Failure<RetakeFailure>{RetakeFailure::NothingToRetake, {}, {}}), missedNothing,
         MessageIcon::Warning},
        {describe(Failure<RetakeFailure>{RetakeFailure::GuideUnreadable, subject, {}}), unreadable,
         MessageIcon::Warning},
        {describe(Failure<RetakeFailure>{RetakeFailure::Unwritable, subject, {}}), unwritable,
         MessageIcon::Warning},
        {describe(Failure<DayReviewFailure>{DayReviewFailure::NothingDue, {}, {}}),
         kNothingDueMessage, MessageIcon::None},
        {describe(Failure<DayReviewFailure>{DayReviewFailure::GuideUnreadable, subject, {}}),
         unreadable, MessageIcon::Warning},
        {describe(Failure<DayReviewFailure>{DayReviewFailure::Unwritable, subject, {}}), unwritable,
         MessageIcon::Warning},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.told.text, c.text);
        EXPECT_EQ(c.told.icon, c.icon) << c.text.toStdString();
        EXPECT_TRUE(c.told.title.isEmpty());
    }
}
