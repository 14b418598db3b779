/*
 * Gives small hand-written inputs to the separate steps of an import and compares the results
 * exactly. Together they follow a bank's way in: bytes become text, the text reveals its format, a
 * spreadsheet is cut into rows and then questions, and text and pictures are turned into what a
 * guide's files can hold. The tests share only constant picture bytes; readings, picture sets and
 * temporary folders are made anew in each, so they can run in any order.
 */
#include "importer/BankText.h"
#include "importer/BankFormat.h"
#include "importer/BankPictures.h"
#include "importer/CsvTable.h"
#include "importer/GuideWriter.h"
#include "importer/HtmlText.h"
#include "importer/SpreadsheetReader.h"

#include "pages/PageSections.h"
#include "platform/TextFile.h"
#include "tests/support/Fakes.h"
#include "tests/support/PageCut.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvoro;

// The text conversions, the CSV cutting, the format guess and the picture naming an import
// relies on, each against the cases that would corrupt a guide.

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

struct TextCase {
    const char* input;
    const char* expected;
};

// Characters outside Windows-1252 become decimal references: Ω is U+03A9, so &#937;. The emoji
// takes two UTF-16 units in a QString, and converting them one by one would give two broken
// references. Breaks outside tags become &#10;, which keeps the lines of a pre block while the
// page text stays on one line; \r\n counts as one break.
TEST(GuidePageHtml, KeepsEveryCharacterAndOneLine) {
    const TextCase cases[] = {
        {"ñ € “comillas”", "ñ € “comillas”"}, // all in Windows-1252
        {"Ω μ", "&#937; &#956;"},             // outside it
        {"risa 😀", "risa &#128512;"},         // beyond 16 bits: one reference
        {"<p>a</p>\r\n<pre>1\n2</pre>", "<p>a</p>&#10;<pre>1&#10;2</pre>"},
        {"<img\nsrc='x.PNG'>", "<img src='x.PNG'>"}, // a break inside a tag is a blank
        {"<p>x</p>\n<!seccion-uno-final>\n<p>y</p>",
         "<p>x</p>&#10;<!seccion-uno-final>&#10;<p>y</p>"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(guidePageHtml(u8(c.input)), u8(c.expected)) << c.input;
    }
}

TEST(PlainTextToHtml, EscapesAndMakesParagraphs) {
    // Blanks around each line go, a single break becomes <br>, and a run of three breaks makes
    // just one new paragraph. Empty text gives no paragraph at all, not an empty one.
    EXPECT_EQ(plainTextToHtml(u8("  a < b & \"c\" 'd'\n e\n\n\n f  ")),
              u8("<p>a &lt; b &amp; &quot;c&quot; &#39;d&#39;<br>e</p><p>f</p>"));
    EXPECT_EQ(plainTextToHtml(QString()), QString());
}

// A run of tabs, breaks and blanks shrinks to one blank, since a tab or break left inside would
// split the field. Unlike in a page, no reference stands in for a foreign character: Ω becomes a
// question mark here.
TEST(GuideFileField, IsOneWindows1252LineWithoutTabs) {
    const TextCase cases[] = {
        {"  Ríos\tdel\r\nPerú ", "Ríos del Perú"},
        {"Łódź", "?ódz"}, // Ł has no plain letter; ź drops its accent
        {"Ωmega", "?mega"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(guideFileField(u8(c.input)), u8(c.expected)) << c.input;
    }
}

// The options hold letters in bold, italics and underline that look like labels. Exactly one input
// per block shows that the label was converted and the option's own text was not. The section
// marks count from 1, the index k from 0.
TEST(GuidePage, OnlyTheLabelOfEachBlockBecomesARadioButton) {
    BankQuestion question;
    question.stemHtml = u8("<p>¿Cuál?</p>");
    question.optionsHtml = {u8("<b>A</b> y <b>B</b>"), u8("<i>B</i>"), u8("<u>C</u>")};
    QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("p.htm"));
    ASSERT_TRUE(writeTextBytes(page, guidePageText(question, 1)));
    for (qint16 k = 0; k < 3; ++k) {
        const QString block = cutSection(page, QStringLiteral("<!3opcion%1-inicio>").arg(k + 1),
                                         QStringLiteral("<!3opcion%1-final>").arg(k + 1));
        EXPECT_EQ(makeOptionInput(block, k, k).count(QStringLiteral("<input")), 1)
            << block.toStdString();
    }
}

// The literals are split after the byte mark because a hex escape takes every hex digit that
// follows, and c, a and f are hex digits. A lone \xe9 before a blank is not valid UTF-8, so that
// text is read as Windows-1252, where \x80 is the euro sign.
TEST(BankText, ReadsUtf8WithOrWithoutMarkAndWindows1252) {
    EXPECT_EQ(decodeBankText("\xef\xbb\xbf"
                             "caf\xc3\xa9"),
              u8("café"));
    EXPECT_EQ(decodeBankText("caf\xc3\xa9"), u8("café"));
    // The length 8 (two mark bytes and three 2-byte characters) has to be given: without it
    // QByteArray would stop at the first zero byte.
    EXPECT_EQ(decodeBankText("caf\xe9 \x80"), u8("café €"));
    // UTF-16 as spreadsheets save "Unicode text", both byte orders.
    EXPECT_EQ(decodeBankText(QByteArray("\xff\xfe"
                                        "c\0\xe9\0\t\0",
                                        8)),
              u8("cé\t"));
    EXPECT_EQ(decodeBankText(QByteArray("\xfe\xff"
                                        "\0c\0\xe9\0\t",
                                        8)),
              u8("cé\t"));
}

TEST(CsvTable, CutsQuotedFieldsWithSeparatorsBreaksAndQuotes) {
    const CsvTable table = parseCsv(
        u8("a;b;c\r\n\"x;y\";\"dijo \"\"sí\"\"\";\"dos\r\nlíneas\"\r\nfin;;\r\n"), kMaxBankField);
    ASSERT_EQ(table.rows.size(), 3);
    EXPECT_EQ(table.rows.at(0).fields, QStringList({u8("a"), u8("b"), u8("c")}));
    EXPECT_EQ(table.rows.at(1).fields,
              QStringList({u8("x;y"), u8("dijo \"sí\""), u8("dos\nlíneas")}));
    EXPECT_EQ(table.rows.at(2).fields, QStringList({u8("fin"), QString(), QString()}));
    EXPECT_EQ(table.rows.at(2).line, 4);
    EXPECT_EQ(parseCsv(u8("a,b;c\n1,2;3"), kMaxBankField).rows.at(1).fields.size(), 2)
        << "comma wins 2 to 1";
    // The line reported is the one where the quote opens, not the end of the text where the search
    // for its partner gives up.
    EXPECT_EQ(parseCsv(u8("a,b\n1,\"2\n3,4\n"), kMaxBankField).unclosedQuoteLine, 2);
}

// A first line "sep=;" names the separator, even against the first row's count, and is no row.
TEST(CsvTable, TakesTheSeparatorALeadingSepLineNames) {
    const CsvTable table = parseCsv(u8("sep=;\r\na,b;c\r\n1,5;2\r\n"), kMaxBankField);
    ASSERT_EQ(table.rows.size(), 2);
    EXPECT_EQ(table.rows.at(0).fields, QStringList({u8("a,b"), u8("c")}));
    // The sep line is dropped as a row but still counted, so line numbers match the file.
    EXPECT_EQ(table.rows.at(0).line, 2);
    EXPECT_EQ(table.rows.at(1).line, 3);
    EXPECT_EQ(parseCsv(u8("sep=;x\n1;2"), kMaxBankField).rows.at(0).fields,
              QStringList({u8("sep="), u8("x")}))
        << "more on the line: an ordinary row";
}

TEST(Spreadsheet, TakesTheHeaderInAnyOrderCaseAndAccents) {
    BankReading reading;
    readSpreadsheet(u8("CORRECTA,Pregunta,SECCIÓN,b,a\r\nb,¿Sí?,Uno,no,sí\r\n"), u8("h.csv"),
                    reading);
    ASSERT_EQ(reading.questions.size(), 1) << reading.fileError.toStdString();
    const BankQuestion& question = reading.questions.first();
    EXPECT_EQ(question.category, QStringList{u8("Uno")});
    // Options are placed by their header letter, not by column: a (sí) comes first although its
    // column is last, and the answer b is index 1.
    EXPECT_EQ(question.optionsHtml, QStringList({u8("<p>sí</p>"), u8("<p>no</p>")}));
    EXPECT_EQ(question.correctOption, 1);
}

TEST(Spreadsheet, SkipsRowsThatDoNotFitAndRefusesAFileWithoutItsColumns) {
    BankReading reading;
    readSpreadsheet(u8("pregunta;A;B;C;D;E;F;correcta;puntos\n"
                       "seis;1;2;3;4;5;6;A;\n"
                       "puntos;1;2;;;;;A;0\n"
                       "letra;1;2;;;;;Z;\n"),
                    u8("h.csv"), reading);
    EXPECT_TRUE(reading.questions.isEmpty());
    QStringList reasons;
    for (const ImportNote& note : reading.skipped) {
        reasons.append(QStringLiteral("%1 %2").arg(note.line).arg(note.text));
    }
    EXPECT_EQ(reasons, QStringList({u8("2 tiene 6 opciones y una guía admite cinco como máximo"),
                                    u8("3 sus puntos «0» no son un número entero de 1 a 32767"),
                                    u8("4 su respuesta «Z» no es ninguna de sus opciones")}));

    BankReading headless;
    readSpreadsheet(u8("sección;texto;A\nx;y;z\n"), u8("h.csv"), headless);
    EXPECT_EQ(headless.fileError,
              u8("su primera fila no nombra las columnas «pregunta», «B», «correcta»"));
}

// The name only decides when the text gives no sign: Aiken text in a .gift file is Aiken, while
// text without questions falls back to the extension, in either case, and a .txt then has no
// format.
TEST(BankFormat, ComesFromTheTextBeforeTheExtension) {
    struct FormatCase {
        const char* name;
        const char* text;
        std::optional<BankFormat> format;
    };
    const FormatCase cases[] = {
        {"banco.txt", "\n  <?xml version=\"1.0\"?><quiz/>", BankFormat::MoodleXml},
        {"banco.txt", "pregunta;A;B;correcta\n", BankFormat::Spreadsheet},
        {"banco.txt", "sep=,\r\npregunta,A,B,correcta\r\n", BankFormat::Spreadsheet},
        {"banco.txt", "¿Sí?{T}", BankFormat::Gift},
        {"banco.gift", "¿Sí?\nA) sí\nB) no\nANSWER: A\n", BankFormat::Aiken},
        {"banco.gift", "sin preguntas", BankFormat::Gift},
        {"banco.CSV", "sin columnas", BankFormat::Spreadsheet},
        {"banco.txt", "sin preguntas", std::nullopt},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(detectBankFormat(u8(c.name), u8(c.text)), c.format) << c.text;
    }
}

// Both PNGs have the same 8-byte signature and the same length, 8 + 4 = 12, so only their last
// bytes tell them apart. A changed ending needs its length changed too.
const QByteArray kPng("\x89PNG\r\n\x1a\n-uno", 12);
const QByteArray kOtherPng("\x89PNG\r\n\x1a\n-dos", 12);
const QByteArray kJpeg("\xff\xd8\xff\xe0-jpeg", 9);

TEST(BankPictures, NamesSayTheFormatAndNeverDifferByCaseAlone) {
    BankPictures pictures;
    EXPECT_EQ(pictures.add(u8("fig/a.png"), kPng), u8("a.png"));
    // A.png would be the same file as a.png where names ignore case, as on Windows, hence the _2.
    EXPECT_EQ(pictures.add(u8("A.PNG"), kOtherPng), u8("A_2.png"));
    EXPECT_EQ(pictures.add(u8("copia.png"), kPng), u8("a.png")) << "same picture, same file";
    EXPECT_EQ(pictures.add(u8("Ñandú en foto.png"), kJpeg), u8("Nandu_en_foto.jpg"))
        << "the extension says what the bytes are";
    EXPECT_EQ(pictures.add(u8("dibujo"), "<?xml version=\"1.0\"?>\n<svg/>"), u8("dibujo.svg"));
    EXPECT_TRUE(pictures.add(u8("texto.png"), "no es una imagen").isEmpty());
    // Six were offered: one repeated earlier bytes and one was no picture, which leaves four.
    EXPECT_EQ(pictures.pictures().size(), 4);
}

TEST(BankPictures, TakesOnlyPicturesInsideTheBanksFolder) {
    QTemporaryDir root;
    const QString bank = root.filePath(QStringLiteral("banco"));
    ASSERT_TRUE(QDir().mkpath(bank + QStringLiteral("/fig")));
    // The second file exists and starts as a PNG, so leaving it out can only come from its place
    // outside the bank's folder.
    for (const auto& [path, bytes] : {std::pair{bank + u8("/fig/mi foto.png"), kPng},
                                      std::pair{root.filePath(u8("fuera.png")), kOtherPng}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    BankPictures pictures;
    QStringList problems;
    PictureFolder folder(bank);
    const QString html =
        takeFolderPictures(u8("<img src=\"fig/mi%20foto.png\"><img alt='x' src='../fuera.png'>"
                              "<IMG SRC=falta.png><img src='https://ejemplo.org/a.png'>"),
                           folder, pictures, problems);
    // The %20 is decoded to find the file, and the address becomes the stored name. The other
    // three tags stay exactly as written.
    EXPECT_EQ(html, u8("<img src='mi_foto.png'><img alt='x' src='../fuera.png'>"
                       "<IMG SRC=falta.png><img src='https://ejemplo.org/a.png'>"));
    EXPECT_EQ(problems.size(), 2) << problems.join(u'\n').toStdString();
    ASSERT_EQ(pictures.pictures().size(), 1);
    EXPECT_EQ(pictures.pictures().first().bytes, kPng);
}

} // namespace
