#include "exam/ExamTexts.h"
#include "exam/GuideParser.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

using namespace talvoro;

namespace {

// A session file of three question lines under one section, each line given from its second
// column on.
QByteArray sessionFile(const QByteArray& sectionName, const QList<QByteArray>& lines) {
    QByteArray file = "0\t0\t0\r\n1\r\n" + sectionName + "\t3\r\n0\r\n3\r\n";
    for (int k = 0; k < lines.size(); ++k) {
        file += QByteArray::number(k + 1) + '\t' + lines[k] + "\r\n";
    }
    return file;
}

Result<GuideContents, GuideFailure> readSession(const QByteArray& file) {
    return readGuideLines(ByteLines(file), true);
}

// The fields are cut and compared on the file's bytes and only the kept ones decoded: every
// code-page byte must come out as its character, a field repeating the line before's bytes
// shares its text, and fields differing only in a byte without a character of its own (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stay apart.
TEST(GuideReader, KeptFieldsDecodeEveryCodePageByteAndShareOnlyRepeatedBytes) {
    const Result<GuideContents, GuideFailure> read = readSession(
        sessionFile("Secci\xf3n \x80\x81",
                    {"p\x80.htm\tC/1\t1\t5\t\x8d\x9f\tx\x9d\tABCDE\tB\t0\tA,B,C,\t1\t40312",
                     "p\x80.htm\tA/2\t2\t5\t\x8d\x9f\tx\x90\tABCDE\t\t0\tA,\t0\t01234",
                     " p\x80.htm \tD/1\t1\t4\t\x8d\x9f\tx\x90\tABCD\tD\t1\tA,B,C,\tx\t3210"}));
    ASSERT_TRUE(read) << read.failure().reason.toStdString();
    const GuideContents& guide = read.value();
    EXPECT_EQ(guide.sections[0].name, QStringLiteral("Sección €\u0081"));
    const QVector<QuestionRecord>& q = guide.questions;
    ASSERT_EQ(q.size(), 4);
    ASSERT_EQ(guide.answers.size(), 4);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(q[k].pageFile, QStringLiteral("p€.htm"));
        EXPECT_EQ(q[k].section, QStringLiteral("\u008dŸ"));
    }
    EXPECT_EQ(q[1].pageFile.constData(), q[0].pageFile.constData());
    EXPECT_EQ(q[2].pageFile.constData(), q[1].pageFile.constData()); // the same once trimmed
    EXPECT_EQ(q[2].section.constData(), q[0].section.constData());
    EXPECT_EQ(q[0].extraText, QStringLiteral("x\u009d"));
    EXPECT_EQ(q[1].extraText, QStringLiteral("x\u0090"));
    EXPECT_EQ(q[2].extraText.constData(), q[1].extraText.constData());
    EXPECT_EQ(q[2].optionLetters, QStringLiteral("ABCD"));
    EXPECT_EQ(q[0].optionOrder, QStringLiteral("40312"));
    EXPECT_EQ(q[2].optionOrder, QStringLiteral("3210"));
    // A history repeating the one two lines before, with a shared one between them.
    const QStringList histories = {QStringLiteral("A,B,C,"), QStringLiteral("A,"),
                                   QStringLiteral("A,B,C,")};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(guide.answers[k].history, histories[k]) << "line " << k;
    }
    EXPECT_EQ(q[3].pageFile, QString());
    EXPECT_EQ(guide.answers[3].history, QString());
}

// Rejections quote the field as decoded; trailing lines are blank exactly when QString::trimmed
// would leave nothing of them.
TEST(GuideReader, MessagesQuoteDecodedFieldsAndBlankEndsAreIgnored) {
    const QByteArray line2 = "p.htm\tA\t1\t5\tS\t\tABCDE\tB\t0\tA,\t1\t01234";
    const QByteArray line3 = "p.htm\tA\t1\t5\tS\t\tABCDE\tB\t0\tA,\t1\t01234";
    const struct {
        const char* label;
        QByteArray file;
        int line;
        GuideFailure kind;
        QString reason; // empty when the file is accepted
    } cases[] = {
        {"points with a code-page byte",
         sessionFile("S", {"p.htm\tA\tdos\x80\t5\tS\t\tABCDE\tB\t0\tA,\t1\t01234", line2, line3}),
         6, GuideFailure::BadQuestionLine,
         QStringLiteral("los puntos («dos€») no es un número entero")},
        {"option order with a code-page byte",
         sessionFile("S", {"p.htm\tA\t1\t5\tS\t\tABCDE\tB\t0\tA,\t1\t0123\x84", line2, line3}), 6,
         GuideFailure::BadQuestionLine,
         QStringLiteral("el orden de opciones «0123„» no tiene un dígito distinto de 0 a 4 por "
                        "cada una de sus 5 opciones")},
        {"last answer of a code-page byte",
         sessionFile("S", {"p.htm\tA\t1\t5\tS\t\tABCDE\t\x8a\t0\tA,\t1\t01234", line2, line3}), 6,
         GuideFailure::BadQuestionLine,
         QStringLiteral("la última respuesta «Š» no es una letra de la A a la E")},
        {"blank end of spaces, tabs and no-break spaces",
         sessionFile("S", {line2, line2, line3}) + " \t\xa0\r\n\xa0\r\n",
         0,
         {},
         QString()},
        {"an ellipsis is no blank", sessionFile("S", {line2, line2, line3}) + "\x85\r\n", 9,
         GuideFailure::WrongColumnCount,
         QStringLiteral("no tiene las 13 columnas de una línea de preguntas, y es la única así")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Result<GuideContents, GuideFailure> read = readSession(c.file);
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(read) << read.failure().reason.toStdString();
            continue;
        }
        ASSERT_FALSE(read);
        EXPECT_EQ(read.failure().kind, c.kind);
        EXPECT_EQ(read.failure().subject, QString::number(c.line));
        EXPECT_EQ(read.failure().reason, c.reason);
    }
}

// Each fault turns the file down under its own kind, at the line the message names; the kind
// picks the message's heading.
TEST(GuideReader, FaultsAreNamedByKindAndLine) {
    const QByteArray line = "p.htm\tA\t1\t5\tS\t\tABCDE\tB\t0\tA,\t1\t01234";
    const struct {
        const char* label;
        QByteArray file;
        GuideFailure kind;
        int line;
    } cases[] = {
        {"ends after the clock", "0\t0\t0\r\n", GuideFailure::EndsEarly, 2},
        {"negative section count", "0\t0\t0\r\n-1\r\n", GuideFailure::BadHeaderField, 2},
        {"no question line", sessionFile("S", {}), GuideFailure::NoQuestions, 5},
        {"one line too many", sessionFile("S", {line, line, line, line}),
         GuideFailure::TooManyQuestions, 9},
        {"a group without parents",
         "0\t0\t0\r\n1\r\nS\t3\r\n1\r\n1\t1\t3\r\n3\r\n1\t" + line + "\r\n2\t" + line + "\r\n3\t" +
             line + "\r\n",
         GuideFailure::BadGroups, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Result<GuideContents, GuideFailure> read = readSession(c.file);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.failure().kind, c.kind) << read.failure().reason.toStdString();
        EXPECT_EQ(read.failure().subject, QString::number(c.line));
        EXPECT_TRUE(rejectionMessage(QStringLiteral("g.kse"), read.failure())
                        .startsWith(QStringLiteral("No se pudo cargar el archivo «g.kse».")));
    }
}

// An option order is found by its digits: one distinct digit 0 to 4 per option is read as the
// same text, anything else is refused.
TEST(GuideReader, OptionOrdersOfEveryLengthAreReadAndOthersRefused) {
    const struct {
        QByteArray order;
        bool accepted;
    } cases[] = {{"0", true},     {"10", true},        {"210", true},   {"3210", true},
                 {"40312", true}, {"00", false},       {"5", false},    {"0/", false},
                 {"01:", false},  {"4103\x80", false}, {"44312", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order.toStdString());
        const QByteArray count = QByteArray::number(c.order.size());
        const QByteArray letters = QByteArray("ABCDE").first(c.order.size());
        const QByteArray line =
            "p.htm\tA\t1\t" + count + "\tS\t\t" + letters + "\tB\t0\tA,\t1\t" + c.order;
        const Result<GuideContents, GuideFailure> read =
            readSession(sessionFile("S", {line, line, line}));
        ASSERT_EQ(read.ok(), c.accepted) << read.failure().reason.toStdString();
        if (c.accepted) {
            EXPECT_EQ(read.value().questions[2].optionOrder, QString::fromLatin1(c.order));
        } else {
            EXPECT_EQ(read.failure().subject, QStringLiteral("6"));
        }
    }
}

// Histories of one or two answers and the option letters A to ABCDE are found by their bytes;
// any other field is read as its own text, and a history that is no list of letters A to E,
// each followed by a comma, is refused.
TEST(GuideReader, HistoriesAndOptionLettersAreReadAsTheirTextWhateverTheyHold) {
    const struct {
        QByteArray history;
        QByteArray letters;
        bool accepted;
    } cases[] = {{"A,", "ABCDE", true},     {"E,E,", "ABCDE", true},     {"C,A,", "ABCDE", true},
                 {"A,B,C,", "ABCDE", true}, {"B,", "EDCBA", true},       {"", "ABCDE", true},
                 {"F,", "ABCDE", false},    {"A;", "ABCDE", false},      {"A,B", "ABCDE", false},
                 {"a,", "ABCDE", false},    {"A,\x80,", "ABCDE", false}, {",A", "ABCDE", false},
                 {"A,,", "ABCDE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.history.toStdString() + " " + c.letters.toStdString());
        const QByteArray line =
            "p.htm\tA\t1\t5\tS\t\t" + c.letters + "\tB\t0\t" + c.history + "\t1\t01234";
        const Result<GuideContents, GuideFailure> read =
            readSession(sessionFile("S", {line, line, line}));
        ASSERT_EQ(read.ok(), c.accepted) << read.failure().reason.toStdString();
        if (c.accepted) {
            EXPECT_EQ(read.value().answers[0].history, QString::fromLatin1(c.history));
            EXPECT_EQ(read.value().questions[0].optionLetters, QString::fromLatin1(c.letters));
        } else {
            EXPECT_EQ(read.failure().subject, QStringLiteral("6"));
        }
    }
}

// The lines' sections share the header's names whatever order the lines come in, as a resumed
// session's do: among many names, names alike but for their first byte or their length, and a
// name the header gives twice (its later entry is shared). A section of no header name is read
// as its own text.
TEST(GuideReader, LinesShareTheHeadersSectionNamesInAnyOrder) {
    QList<QByteArray> names = {"Sección 1", "Xsección 1", "Ysección 1", "ección 1", "A", "", "B"};
    for (int k = 0; k < 40; ++k) {
        names.append("Parte " + QByteArray::number(k));
    }
    names.append("A");
    QByteArray file = "0\t0\t0\r\n" + QByteArray::number(names.size()) + "\r\n";
    for (const QByteArray& name : names) {
        file += name + "\t1\r\n";
    }
    QList<QByteArray> lineSections;
    for (int k = 0; k < names.size(); ++k) {
        lineSections.append(names[(k * 17) % names.size()]); // every name, in a scattered order
    }
    lineSections.append("Sección 2");
    file += "0\r\n" + QByteArray::number(lineSections.size()) + "\r\n";
    for (int k = 0; k < lineSections.size(); ++k) {
        file +=
            QByteArray::number(k + 1) + "\tp.htm\tA\t1\t5\t" + lineSections[k] + "\t\tABCDE\r\n";
    }
    const Result<GuideContents, GuideFailure> read = readGuideLines(ByteLines(file), false);
    ASSERT_TRUE(read) << read.failure().reason.toStdString();
    const GuideContents& guide = read.value();
    const auto headerName = [&](const QByteArray& bytes) {
        int found = -1;
        for (int s = 0; s < names.size(); ++s) {
            found = names[s] == bytes ? s : found; // the last entry of those bytes
        }
        return found;
    };
    for (int k = 0; k < lineSections.size(); ++k) {
        SCOPED_TRACE(lineSections[k].toStdString());
        const QString& section = guide.questions[k].section;
        EXPECT_EQ(section, QString::fromLatin1(lineSections[k]));
        const int s = headerName(lineSections[k]);
        if (s >= 0 && !lineSections[k].isEmpty()) {
            EXPECT_TRUE(sameCharacters(section, guide.sections[s].name)) << "name " << s;
        }
    }
}

} // namespace
