// The session writer against session files written by hand from the file layout
// (tests/data/sessions): the bytes it gives for a model built by hand must be theirs, byte for
// byte, in Windows-1252 with CR LF after every line.

#include "exam/SessionWriter.h"
#include "tests/support/OrderFixtures.h"

#include <QFile>
#include <cstring>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

QByteArray goldenFile(const char* name) {
    QFile file(QStringLiteral(TALVORO_TEST_DATA "/sessions/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QuestionRecord question(const char* pageFile, const char* correctLetter, qint16 points,
                        const char* section, const char* letters, const char* extraText = "") {
    QuestionRecord line = questionLine(QString::fromUtf8(section), QString::fromUtf8(correctLetter),
                                       qint16(std::strlen(letters)));
    line.pageFile = QString::fromUtf8(pageFile);
    line.points = points;
    line.optionLetters = QString::fromUtf8(letters);
    line.extraText = QString::fromUtf8(extraText);
    return line;
}

QuestionRecord parent(const char* pageFile, const QString& kind, const char* extraText = "") {
    QuestionRecord line = parentLine(QStringLiteral("Lectura"), kind);
    line.pageFile = QString::fromUtf8(pageFile);
    line.extraText = QString::fromUtf8(extraText);
    return line;
}

void setSectionCounts(ExamModel& model, const QVector<QPair<QString, qint16>>& sections) {
    sizeTable(model.sections, sections.size());
    for (int s = 0; s < sections.size(); ++s) {
        model.sections[s].name = sections[s].first;
        model.sections[s].questionCount = sections[s].second;
        model.sections[s].lineCount = -7; // the loader's count, never written
    }
}

void setPositions(ExamModel& model, int i, std::initializer_list<qint16> positions) {
    qint16 j = 0;
    for (const qint16 position : positions) {
        model.questionPages[i].options[j++] = {j, position};
    }
}

// A new session without parent items, shown in the order q2, q0, q1: the placed option
// positions are written, a character Windows-1252 lacks becomes '?'.
TEST(SessionWriterGolden, NewSessionWithoutParentItems) {
    ExamModel model;
    setQuestionLines(model, {question("p1.htm", "B", 2, "Álgebra", "ABCD"),
                             question("p2.htm", "A", 1, "Álgebra", "ABCDE", "nota ñ"),
                             question("p3.htm", "E", 3, "Geometría €", "ABCDE", "Ωmega")});
    setSectionCounts(model, {{QStringLiteral("Álgebra"), 2}, {QStringLiteral("Geometría €"), 1}});
    model.clockHours = 1;
    model.clockMinutes = 2;
    model.clockSeconds = 30;
    model.answers[0] = {QStringLiteral("B,C,"), 0, true, QStringLiteral("C")};
    model.answers[2] = {QStringLiteral("E,"), 3, true, QStringLiteral("E")};
    setPositions(model, 0, {3, 0, 1, 2});
    setPositions(model, 1, {4, 3, 2, 1, 0});
    setPositions(model, 2, {0, 1, 2, 3, 4});
    model.questions[1].optionOrder = QStringLiteral("99999"); // a resumed session's, unused here
    sizeTable(model.orderWithSons, 3);
    for (const int k : {0, 1, 2}) {
        model.orderWithSons[k].index = qint16((k + 2) % 3);
    }

    EXPECT_EQ(sessionFileText(model), goldenFile("sin-padres.kse"));
}

// A resumed session with a text parent, a lone question and an instruction parent, shown in
// that order: the group lines are renumbered for it, parent lines carry their kind and 0
// points, and the option order is the one the session was loaded with.
TEST(SessionWriterGolden, ResumedSessionWithParentItems) {
    ExamModel model;
    setQuestionLines(model, {question("q1.htm", "D", 1, "Lectura", "ABCD"),
                             parent("instruccion.htm", kKindParentInstruction, "ver página 2"),
                             question("i1.htm", "B", 5, "Lectura", "ABCDE"),
                             parent("texto.htm", kKindParentText),
                             question("t1.htm", "C", 1, "Lectura", "ABC"),
                             question("t2.htm", "A", 2, "Lectura", "AB")});
    setSectionCounts(model, {{QStringLiteral("Lectura"), 4}});
    setGroups(model, {{1, 1, 1}, {2, 3, 3}, {4, 5, 6}});
    model.resumingSession = true;
    model.clockMinutes = 12;
    model.clockSeconds = 5;
    const QString orders[] = {QStringLiteral("3210"),  QString(),
                              QStringLiteral("04132"), QString(),
                              QStringLiteral("201"),   QStringLiteral("10")};
    for (int i = 0; i < 6; ++i) {
        model.questions[i].optionOrder = orders[i];
    }
    model.answers[0] = {QStringLiteral("B,"), 0, true, QStringLiteral("B")};
    model.answers[4] = {QStringLiteral("A,C,"), 1, true, QStringLiteral("C")};

    // Slots in display order: the text parent and its two questions, the lone question, the
    // instruction and its question.
    sizeTable(model.orderWithParents, 3);
    const struct {
        qint16 headLine, firstQuestionLine, headSeq, lastChildSeq;
        QVector<qint16> childLines;
    } shown[] = {{4, 5, 1, 3, {5, 6}}, {1, 1, 4, 4, {}}, {2, 3, 5, 6, {3}}};
    for (int k = 0; k < 3; ++k) {
        GroupSlot& slot = model.orderWithParents[k];
        slot.headLine = shown[k].headLine;
        slot.firstQuestionLine = shown[k].firstQuestionLine;
        slot.headSeq = shown[k].headSeq;
        slot.lastChildSeq = shown[k].lastChildSeq;
        slot.childCount = qint16(shown[k].childLines.size());
        for (const qint16 line : shown[k].childLines) {
            QuestionSlot child;
            child.line = line;
            slot.children.append(child);
        }
    }

    EXPECT_EQ(sessionFileText(model), goldenFile("con-padres-reanudada.kse"));
}

// Numbers at the ends of their range, blanks and a control character kept as they are, option
// counts below zero and past the table, and order entries past the table (left out, though the
// count still holds them) or repeating a question.
TEST(SessionWriterGolden, FieldsAtTheirEdges) {
    ExamModel model;
    const char controlCharacter[] = {'a', 1, 'b', 0};
    setQuestionLines(model, {question("  espacios  .htm", "C", -2, "", "ABCDE", controlCharacter),
                             question("p.htm", "C", 32767, "x", "AB"), blankLine(), blankLine()});
    setSectionCounts(model, {{QString(), 32767}, {QStringLiteral("x"), -1}});
    model.clockHours = -1;
    model.clockMinutes = 59;
    model.clockSeconds = 32767;
    model.questions[0].optionCount = 7;
    model.questions[1].optionCount = -3;
    setPositions(model, 0, {1, 2, 3, 4, 0, 12});
    setPositions(model, 1, {1, 0});
    model.answers[0] = {QString(), -32768, false, QString()};
    model.answers[1] = {QStringLiteral("A,B,"), 32767, true, QStringLiteral("B")};
    sizeTable(model.orderWithSons, 4);
    const qint16 indexes[] = {1, 500, 0, 1};
    for (int k = 0; k < 4; ++k) {
        model.orderWithSons[k].index = indexes[k];
    }

    EXPECT_EQ(sessionFileText(model), goldenFile("bordes.kse"));
}

} // namespace
