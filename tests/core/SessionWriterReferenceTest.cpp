// The session writer against the text-based writer it replaced, kept here only as the reference:
// both must give the same bytes for the shipped guides, new and resumed, and for generated
// models that reach the edges of every column.

#include "assembly/GuideLoader.h"
#include "exam/SessionWriter.h"
#include "platform/Windows1252Table.h"
#include "tests/support/Fakes.h"
#include "tests/support/OrderFixtures.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace talvoro;

namespace reference {

// Fields are joined as they stand, and every line ends in CR LF, the last one included.
void writeLine(QString& file, const QStringList& fields) {
    file += fields.join(QLatin1Char('\t'));
    file += QStringLiteral("\r\n");
}

QString number(qint16 value) {
    return QString::number(value);
}

// A resumed session repeats the order text it was loaded with; a new one builds it from the
// options' positions, so positions 2, 0 and 1 give "201". The count is held between zero and the
// options the page has: -3 writes nothing, and a count that is too large stops at the last option.
QString optionOrderColumn(const ExamModel& model, int i) {
    if (model.resumingSession) {
        return model.questions[i].optionOrder;
    }
    const QuestionPageRecord& page = model.questionPages[i];
    QString digits;
    const int count = qBound(0, int(model.questions[i].optionCount), int(page.options.size()));
    for (int j = 0; j < count; ++j) {
        digits += QString::number(page.options[j].position);
    }
    return digits;
}

// A correct letter C worth 2 points gives "C/2"; negative points keep their sign, as in "C/-2".
QString answerColumn2(const QuestionRecord& question) {
    return question.correctLetter + QLatin1Char('/') + number(question.points);
}

// Writes the 13 columns of one question. lineNumber is the place in display order, while i is the
// index in the model's tables; the caller must have checked i with isQuestionIndex(), as nothing
// is checked here.
void writeQuestionLine(const ExamModel& model, QString& file, int i, int lineNumber,
                       const QString& column2) {
    const QuestionRecord& question = model.questions[i];
    const AnswerRecord& answer = model.answers[i];
    writeLine(file,
              {QString::number(lineNumber), question.pageFile, column2, number(question.points),
               number(question.optionCount), question.section, question.extraText,
               question.optionLetters, answer.lastAnswer, number(answer.pointsEarned),
               answer.history, answer.answered ? QStringLiteral("1") : QStringLiteral("0"),
               optionOrderColumn(model, i)});
}

// A slot whose first question is its own head has no parent text; otherwise the head is a parent
// and the questions come after it.
bool headIsQuestion(const GroupSlot& slot) {
    return slot.firstQuestionLine == slot.headLine;
}

// Visits the slots in display order and passes over those with headLine 0, which are empty, since
// lines count from 1. Group lines and question lines both go through here, so they leave out the
// same slots.
template <class Visit> void forEachFilledSlot(const ExamModel& model, Visit visit) {
    const int count = qMin(int(tableCount(model.groups)), int(model.orderWithParents.size()));
    for (int k = 0; k < count; ++k) {
        if (model.orderWithParents[k].headLine > 0) {
            visit(model.orderWithParents[k]);
        }
    }
}

// The index counts from 0 and must lie inside all three tables, because one line of the file takes
// its columns from each of them.
bool isQuestionIndex(const ExamModel& model, int i) {
    return i >= 0 && i < model.questions.size() && i < model.answers.size() &&
           i < model.questionPages.size();
}

// The code page a character at a time.
QByteArray encoded(const QString& text) {
    QByteArray bytes;
    for (const QChar ch : text) {
        bytes.append(windows1252::fromUnicode(ch.unicode()));
    }
    return bytes;
}

// Builds the file from top to bottom: clock, section count and sections, group count and groups,
// question count and questions. It returns text, which encoded() turns into bytes for the
// comparison.
QString sessionFileText(const ExamModel& model) {
    QString file;
    writeLine(file,
              {number(model.clockHours), number(model.clockMinutes), number(model.clockSeconds)});
    const int sections = tableCount(model.sections);
    writeLine(file, {QString::number(sections)});
    for (int s = 0; s < sections; ++s) {
        writeLine(file, {model.sections[s].name, number(model.sections[s].questionCount)});
    }
    // The group count is written with or without parents; only the group lines depend on
    // hasParents.
    writeLine(file, {number(tableCount(model.groups))});
    if (model.hasParents) {
        forEachFilledSlot(model, [&](const GroupSlot& slot) {
            // A parent head is not a question, so its group starts one place later. A parent at 9
            // with its last child at 12 gives 9, 10, 12; a question heading its group at 5 with
            // the last child at 8 gives 5, 5, 8.
            const int first = headIsQuestion(slot) ? slot.headSeq : slot.headSeq + 1;
            writeLine(file,
                      {number(slot.headSeq), QString::number(first), number(slot.lastChildSeq)});
        });
        writeLine(file, {number(model.questionLineCount)});
        // Runs on through all the slots, so the numbers follow the display order of the whole exam
        // and do not start again in each group.
        int n = 1;
        forEachFilledSlot(model, [&](const GroupSlot& slot) {
            const int head = slot.headLine - 1;
            if (isQuestionIndex(model, head)) {
                const QuestionRecord& question = model.questions[head];
                const QString column2 = headIsQuestion(slot)
                                            ? answerColumn2(question)
                                            : QLatin1Char('(') + question.kind + QLatin1Char(')');
                writeQuestionLine(model, file, head, n, column2);
            }
            // Counted even if the head was outside the tables: its number is then missing from the
            // file, and the lines after it keep theirs.
            ++n;
            // childCount can be larger than the list, as in the generated slot with a count of 9
            // and three children, of which three are visited.
            const int children = qMin(int(slot.childCount), int(slot.children.size()));
            for (int j = 0; j < children; ++j) {
                const int child = slot.children[j].line - 1;
                if (isQuestionIndex(model, child)) {
                    // A child gets letter and points whatever its kind, so a parent that is
                    // repeated as its own child appears in both forms.
                    writeQuestionLine(model, file, child, n, answerColumn2(model.questions[child]));
                }
                ++n;
            }
        });
    } else {
        writeLine(file, {number(model.questionLineCount)});
        const int count = qMin(int(model.questionLineCount), int(model.orderWithSons.size()));
        for (int k = 0; k < count; ++k) {
            // These entries count from 0, unlike the line numbers in the slots, so nothing is
            // subtracted. An index outside the tables leaves out its line, and the number k + 1
            // with it.
            const int i = model.orderWithSons[k].index;
            if (isQuestionIndex(model, i)) {
                writeQuestionLine(model, file, i, k + 1, answerColumn2(model.questions[i]));
            }
        }
    }
    return file;
}

} // namespace reference

namespace {

void expectSameBytes(const ExamModel& model) {
    // The unqualified call is the real writer, which returns bytes already.
    EXPECT_EQ(sessionFileText(model), reference::encoded(reference::sessionFileText(model)));
}

// Answers in the texts a student leaves: letters, histories, points won and lost.
void answerEveryOther(ExamModel& model) {
    // Points earned go through -1, 1 and 0 at indices 0, 2 and 4, then repeat. Odd indices stay as
    // they were, so both answered and unanswered lines are compared.
    for (int i = 0; i < model.questionLineCount; i += 2) {
        model.answers[i] = {QStringLiteral("A,C,B,"), qint16(i % 3 - 1), true, QStringLiteral("B")};
    }
}

TEST(SessionWriterReference, ShippedGuidesNewAndResumedGiveTheSameBytes) {
    for (const QString& guide :
         {QStringLiteral("Ejemplo basico"), QStringLiteral("Ejemplo con textos")}) {
        SCOPED_TRACE(guide.toStdString());
        QTemporaryDir program;
        // The guide is copied without its own subfolder, so one directory serves as application
        // folder and guide folder.
        ASSERT_TRUE(
            copyTree(QStringLiteral(TALVORO_CONTENT_DIR "/MisGuias/") + guide, program.path()));
        const auto load = [&](const QString& fileName, LoadMode mode) {
            auto exam = std::make_unique<FakeExam>();
            exam->random.values = spreadDraws(400);
            exam->context.model.appFolder = program.path();
            exam->context.model.guideFolder = program.path() + QLatin1Char('/');
            exam->context.model.guideFileName = fileName;
            EXPECT_TRUE(loadGuide(exam->context, mode));
            return exam;
        };
        auto fresh = load(guide + QStringLiteral(".kgu"), LoadMode::NewSession);
        answerEveryOther(fresh->context.model);
        // Compared before saving, while the option order still comes from the page positions; the
        // resumed exam below takes it from the text in the session file.
        expectSameBytes(fresh->context.model);
        ASSERT_TRUE(saveSession(fresh->context.model, fresh->messages, QStringLiteral("s")));
        auto resumed = load(QStringLiteral("s.kse"), LoadMode::ResumeSession);
        expectSameBytes(resumed->context.model);
    }
}

// Texts inside and outside the code page, empty and negative fields, option counts past the
// table, order entries pointing past the tables or repeating a line, empty slots.
TEST(SessionWriterReference, GeneratedModelsAtTheColumnsEdgesGiveTheSameBytes) {
    // In turn: empty, inside Windows-1252, with an omega outside it, with outer spaces, and with a
    // control character. The last literal is split because "\x01b" would be read as a single
    // hexadecimal escape.
    const QString texts[] = {QString(), QStringLiteral("Álgebra ñ €‚ƒ"),
                             QStringLiteral("Ωmega—“x”"), QStringLiteral("  espacios  "),
                             QStringLiteral("a\x01"
                                            "b")};
    // Negative, zero, usual and too large, to reach both ends of the limit in optionOrderColumn().
    const qint16 counts[] = {-3, 0, 1, 4, 5, 7};
    for (const bool parents : {false, true}) {
        for (const bool resuming : {false, true}) {
            SCOPED_TRACE(testing::Message() << "parents " << parents << " resuming " << resuming);
            ExamModel model;
            QVector<QuestionRecord> lines;
            // With parents, every fourth line is a parent, which makes 15 groups of one head and
            // three children. The texts are shifted by a different step for each column, so that
            // two columns swapped by mistake would show.
            for (int i = 0; i < 60; ++i) {
                QuestionRecord line = i % 4 == 0 && parents ? parentLine(texts[i % 5])
                                                            : questionLine(texts[i % 5], "C");
                line.pageFile = texts[(i + 1) % 5] + QStringLiteral(".htm");
                line.extraText = texts[(i + 2) % 5];
                line.points = qint16(i % 7 - 2);
                line.optionCount = counts[i % 6];
                // Between none and four digits, often not matching optionCount. Only the resuming
                // runs write this text, and they must not adjust it.
                line.optionOrder = QStringLiteral("4031").left(i % 5);
                lines.append(line);
            }
            // Has to come before the loop over answers and questionPages below, which indexes
            // those tables without sizing them.
            setQuestionLines(model, lines);
            model.hasParents = parents;
            setSections(model, {{texts[1], 20}, {texts[2], -1}, {QString(), 32767}});
            model.resumingSession = resuming;
            // Values no real clock shows; both writers must print them as they are.
            model.clockHours = -1;
            model.clockMinutes = 59;
            model.clockSeconds = 32767;
            for (int i = 0; i < 60; ++i) {
                // Points start at -32768, the lowest a qint16 can hold, and every third line is
                // answered.
                model.answers[i] = {texts[i % 5], qint16(-32768 + i), i % 3 == 0,
                                    texts[(i + 3) % 5]};
                for (int j = 0; j < 6; ++j) {
                    // Positions stay between 0 and 4, so each option gives a single digit.
                    model.questionPages[i].options[j].position = qint16((i + j) % 5);
                }
            }
            if (parents) {
                QVector<GroupRecord> groups;
                for (int g = 0; g < 15; ++g) {
                    // Head, first child and last child, counted from 1: the first group is 1, 2, 4
                    // and the second 5, 6, 8.
                    groups.append({qint16(4 * g + 1), qint16(4 * g + 2), qint16(4 * g + 4)});
                }
                setGroups(model, groups);
                sizeTable(model.orderWithParents, 15);
                for (int k = 0; k < 15; ++k) {
                    GroupSlot& slot = model.orderWithParents[k];
                    // 7 and 15 share no factor, so each group comes up once but out of order:
                    // slots 0, 1 and 2 take groups 0, 7 and 14.
                    const int g = (k * 7) % 15;
                    slot.headLine = k == 3 ? 0 : qint16(4 * g + 1); // slot 3 stays empty
                    // Odd slots are headed by a question and even ones by a parent, which gives
                    // both forms of the group line and of the head's second column.
                    slot.firstQuestionLine = qint16(k % 2 ? slot.headLine : slot.headLine + 1);
                    slot.headSeq = qint16(4 * k + 1);
                    slot.childCount = qint16(k == 5 ? 9 : 3); // more children than it holds
                    slot.lastChildSeq = qint16(slot.headSeq + 3);
                    sizeTable(slot.children, 3);
                    for (int j = 0; j < 3; ++j) {
                        // Slot 7's children point past the table; slots 8 and 9 (a parent
                        // head, a question head) repeat their head as their first child.
                        const bool repeatsHead = (k == 8 || k == 9) && j == 0;
                        slot.children[j].line = qint16(k == 7        ? 999
                                                       : repeatsHead ? slot.headLine
                                                                     : slot.headLine + 1 + j);
                    }
                }
            } else {
                sizeTable(model.orderWithSons, 60);
                for (int k = 0; k < 60; ++k) {
                    // Entry 9 points past the table, entry 10 repeats entry 0.
                    model.orderWithSons[k].index = qint16(k == 9    ? 500
                                                          : k == 10 ? 0
                                                                    : (k * 17) % 60);
                }
            }
            // Reached four times, once for each pairing of parents and resuming, since the two
            // flags choose separate paths in the writer.
            expectSameBytes(model);
        }
    }
}

} // namespace
