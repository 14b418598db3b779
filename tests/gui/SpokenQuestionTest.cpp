// What a screen reader is told of a question whose page holds formulas, a picture and markup that
// is not shown: powers and formulas in words, the picture's text in its place, and nothing of a
// style, a script or a hidden element, in the options' group and in each option's own name.

#include "pages/ui/HtmlView.h"
#include "platform/TextFile.h"
#include "tests/gui/PageInput.h"
#include "tests/gui/SampleProgram.h"
#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvoro;

namespace {

const QString kGuide = QStringLiteral("Ejemplo basico");

const QString kStem =
    QStringLiteral("<p>¿Cuánto es 2<sup>3</sup>·2<sup>2</sup>?</p>"
                   "<p>El agua es H<sub>2</sub>O; vea <img src='nada.png' alt='un triángulo'> y "
                   "<math alttext='x al cuadrado'><msup><mi>x</mi><mn>2</mn></msup></math>.</p>"
                   "<p style='display:none'>texto oculto</p><style>p { color: navy; }</style>"
                   "<details><summary>Pista</summary>la respuesta es 32</details>"
                   "<p style='opacity:0'>transparente</p><p style='font-size:0'>diminuto</p>");

// The options' texts; the first two hide code in the option itself.
const QString kOptions[] = {
    QStringLiteral("<style>td { color: red; }</style>2<sup>5</sup>"),
    QStringLiteral("<script>var codigo = 1;</script>32"),
    QStringLiteral("<img src='nada.png' alt='treinta y dos'>"),
    QStringLiteral("y<sub>n</sub><span hidden>pista</span>"),
    QStringLiteral("<math><msup><mi>a</mi><mn>5</mn></msup></math>"),
};

QString questionPage() {
    QString page = QStringLiteral("<html><body>\r\n<!seccion-uno-inicio>\r\n") + kStem +
                   QStringLiteral("\r\n<!seccion-uno-final>\r\n<table>\r\n");
    for (int k = 1; k <= 5; ++k) {
        page += QStringLiteral("<!3opcion%1-inicio>\r\n<tr><td>%2</td><td>%3</td></tr>\r\n"
                               "<!3opcion%1-final>\r\n")
                    .arg(k)
                    .arg(QChar(u'A' + k - 1))
                    .arg(kOptions[k - 1]);
    }
    return page + QStringLiteral("</table></body></html>\r\n");
}

} // namespace

TEST(SpokenQuestion, FormulasAndPicturesAreSaidAndHiddenMarkupIsNot) {
    SampleProgram program;
    const QString folder =
        program.folder.filePath(QStringLiteral("MisGuias/") + kGuide) + QLatin1Char('/');
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("pregunta*.htm")}, QDir::Files)) {
        ASSERT_TRUE(writeTextBytes(folder + name, questionPage()));
    }
    ASSERT_TRUE(program.openGuide(kGuide + QStringLiteral(".kgu")));
    HtmlView* answers = program.loadedAnswerView();
    ASSERT_TRUE(answers);

    // The group is named by the question's position, then its stem.
    const QString stem = QStringLiteral("Pregunta 1 de 22. ¿Cuánto es 2 elevado a 3 ·2 elevado a "
                                        "2? El agua es H sub 2 O; vea un triángulo y x al "
                                        "cuadrado. Pista");
    QVariantList names;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            names = inspect(*answers,
                            QStringLiteral("[document.querySelector('[role=radiogroup]')]"
                                           ".concat(Array.from(document.querySelectorAll("
                                           "'input[type=radio]'))).map(function (e) {"
                                           " return e ? e.getAttribute('aria-label') : ''; })"))
                        .toList();
            return !names.isEmpty() && names[0].toString().startsWith(stem + " Opciones");
        },
        kPageTimeout))
        << (names.isEmpty() ? std::string() : names[0].toString().toStdString());
    // The options are shown in a drawn order, each under the letter of its place.
    const QStringList texts{QStringLiteral("2 elevado a 5"), QStringLiteral("32"),
                            QStringLiteral("treinta y dos"), QStringLiteral("y sub n"),
                            QStringLiteral("a elevado a 5")};
    ASSERT_EQ(names.size(), 6);
    QStringList options;
    for (int k = 0; k < 5; ++k) {
        const QString name = names[k + 1].toString();
        EXPECT_EQ(name.left(3), QString(QChar(u'A' + k)) + QStringLiteral(") "));
        EXPECT_TRUE(texts.contains(name.mid(3))) << name.toStdString();
        options.append(name);
    }
    EXPECT_EQ(names[0].toString(),
              stem + QStringLiteral(" Opciones: ") + options.join(QStringLiteral(", ")) + '.');
}
