#include "importer/GuideWriter.h"
#include "importer/ImportLeftovers.h"
#include "importer/ImportTexts.h"

#include "platform/TextFile.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace talvoro;

// Replacing a guide: whichever step fails, or wherever the process dies, the guide's name ends
// up holding a whole guide, and the student's work in it is never lost.

namespace {

BankQuestion question(const char* stem) {
    BankQuestion q;
    q.section = QStringLiteral("General");
    q.stemHtml = QString::fromUtf8(stem);
    q.optionsHtml = {QStringLiteral("<p>sí</p>"), QStringLiteral("<p>no</p>")};
    return q;
}

// The bank the old guide was made from, the same with a question added at the end, and one
// that asks something else under the same numbers.
const QVector<BankQuestion> kFirstBank = {question("<p>¿Primera?</p>")};
const QVector<BankQuestion> kGrownBank = {question("<p>¿Primera?</p>"),
                                          question("<p>¿Segunda?</p>")};
const QVector<BankQuestion> kOtherBank = {question("<p>¿Otra cosa?</p>")};

const QStringList kWorkFiles = {
    QStringLiteral("historial.txt"),     QStringLiteral("intentos.txt"),
    QStringLiteral("repaso.kse"),        QStringLiteral("repaso.marcas"),
    QStringLiteral("repaso.lugar"),      QStringLiteral("repaso.modo"),
    QStringLiteral("repaso.intento"),    QStringLiteral("repaso.dudas"),
    QStringLiteral("guia - repaso.kgu"), QString::fromUtf8("historial (dañado).txt")};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

using GuideWritten = Result<GuidePlacement, GuideWriteFailure>;

// Why a write failed, for a test's message; empty when it succeeded.
std::string why(const GuideWritten& result) {
    return result ? std::string() : describe(result.failure()).toStdString();
}

GuideWritten write(const QString& root, const QVector<BankQuestion>& bank,
                   const GuideStepCheck& check = {}) {
    GuideWriteOptions options;
    options.replace = true;
    options.check = check;
    return writeGuideFolder(root, QStringLiteral("guia"), bank, {}, options);
}

// A guide folder made from the first bank, holding the student's work.
void makeGuideWithWork(const QString& root) {
    ASSERT_TRUE(write(root, kFirstBank));
    for (const QString& name : kWorkFiles) {
        writeFile(root + QStringLiteral("/guia/") + name, name.toUtf8() + " del estudiante");
    }
}

// Which bank the guide under the name was made from: 1 first, 2 grown, 0 none.
int guideInPlace(const QString& root) {
    const QByteArray second = bytesOf(root + QStringLiteral("/guia/pregunta0002.htm"));
    if (!second.isEmpty()) {
        return 2;
    }
    return bytesOf(root + QStringLiteral("/guia/guia.kgu")).isEmpty() ? 0 : 1;
}

void expectWorkIn(const QString& folder) {
    for (const QString& name : kWorkFiles) {
        EXPECT_EQ(bytesOf(folder + QLatin1Char('/') + name), name.toUtf8() + " del estudiante")
            << (folder + QLatin1Char('/') + name).toStdString();
    }
}

QStringList hiddenEntries(const QString& root) {
    return QDir(root)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name)
        .filter(QRegularExpression(QStringLiteral("^\\.")));
}

TEST(GuideWriter, TheStudentsWorkGoesWithTheNewGuideOrIsSetApart) {
    const struct {
        const char* name;
        QVector<QVector<BankQuestion>> replacements;
        KeptWork kept;
        QString workFolder; // where the work is found after the last replacement
    } cases[] = {
        {"the same questions and more", {kGrownBank}, KeptWork::Carried, QStringLiteral("guia")},
        {"other questions under the same numbers",
         {kOtherBank},
         KeptWork::SetApart,
         QStringLiteral("guia/guía anterior")},
        {"set apart, then the same again",
         {kOtherBank, kOtherBank},
         KeptWork::Carried,
         QStringLiteral("guia/guía anterior")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        makeGuideWithWork(root.path());
        KeptWork kept = KeptWork::None;
        for (const QVector<BankQuestion>& bank : c.replacements) {
            const GuideWritten result = write(root.path(), bank);
            ASSERT_TRUE(result) << why(result);
            kept = result.value().kept;
        }
        EXPECT_EQ(kept, c.kept);
        expectWorkIn(root.filePath(c.workFolder));
        EXPECT_EQ(hiddenEntries(root.path()), QStringList());
        if (c.kept == KeptWork::SetApart) {
            // The old guide is kept whole beside its work; the new one starts afresh.
            EXPECT_EQ(bytesOf(root.filePath(c.workFolder + QStringLiteral("/pregunta0001.htm"))),
                      encodeWindows1252(guidePageText(kFirstBank.first(), 1)));
            EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("guia/historial.txt"))));
        }
    }
}

TEST(GuideWriter, AWorkFileThatIsNoPlainFileIsNotCarried) {
    QTemporaryDir root;
    QTemporaryDir outside;
    makeGuideWithWork(root.path());
    const QString secret = outside.filePath(QStringLiteral("clave"));
    writeFile(secret, "secreto");
    const QString guide = root.filePath(QStringLiteral("guia/"));
    ASSERT_TRUE(QFile::link(secret, guide + QStringLiteral("otra.kse")));
    ASSERT_TRUE(QFile::link(secret, guide + QStringLiteral("otra.lugar")));
    ASSERT_TRUE(QFile::link(secret, guide + QStringLiteral("guía anterior")));

    const GuideWritten result = write(root.path(), kGrownBank);
    ASSERT_TRUE(result) << why(result);
    expectWorkIn(root.filePath(QStringLiteral("guia")));
    QStringList refused = result.value().notCarried;
    refused.sort();
    EXPECT_EQ(refused, QStringList({QStringLiteral("otra.kse"), QStringLiteral("otra.lugar")}));
    for (const char* name : {"otra.kse", "otra.lugar", "guía anterior"}) {
        EXPECT_FALSE(QFileInfo(guide + QString::fromUtf8(name)).exists()) << name;
    }
    EXPECT_EQ(bytesOf(secret), QByteArray("secreto"));
}

TEST(GuideWriter, AFailedReplacementKeepsTheOldGuide) {
    const struct {
        const char* name;
        QVector<GuideStep> failing;
        bool oldGuideInPlace;
    } cases[] = {
        {"carrying the work", {GuideStep::CarryFile}, true},
        {"setting aside", {GuideStep::Exchange, GuideStep::SetAside}, true},
        {"putting in place", {GuideStep::Exchange, GuideStep::PutInPlace}, true},
        {"putting in place and bringing back",
         {GuideStep::Exchange, GuideStep::PutInPlace, GuideStep::BringBack},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        makeGuideWithWork(root.path());
        const GuideWritten result = write(
            root.path(), kGrownBank, [&](GuideStep step) { return !c.failing.contains(step); });
        ASSERT_FALSE(result);
        if (c.oldGuideInPlace) {
            EXPECT_EQ(guideInPlace(root.path()), 1);
            expectWorkIn(root.filePath(QStringLiteral("guia")));
            EXPECT_EQ(hiddenEntries(root.path()), QStringList());
            continue;
        }
        // The message names the guide and where the old one was kept, and it is whole there.
        ASSERT_EQ(result.failure().kind, GuideWriteFailure::NotPlacedNorBack) << why(result);
        const QString aside = result.failure().subject;
        EXPECT_TRUE(describe(result.failure())
                        .startsWith(QStringLiteral("no se pudo poner la guía en «%1» ni")
                                        .arg(root.filePath(QStringLiteral("guia")))))
            << why(result);
        EXPECT_TRUE(describe(result.failure()).contains(QStringLiteral("está en «%1»").arg(aside)));
        expectWorkIn(aside);
        // The next start puts it back under its name.
        tidyImportFolder(root.path());
        EXPECT_EQ(guideInPlace(root.path()), 1);
        expectWorkIn(root.filePath(QStringLiteral("guia")));
        EXPECT_EQ(hiddenEntries(root.path()), QStringList());
    }
}

// Runs the replacement in a child process that dies at the n-th step (counted from 1; 0 while
// the pages are written); true when it died there.
bool replaceDyingAt(const QString& root, int dyingStep, bool canExchange) {
    const pid_t child = ::fork();
    if (child == 0) {
        int steps = 0;
        GuideWriteOptions options;
        options.replace = true;
        options.progress = [&](qsizetype, qsizetype) {
            if (dyingStep == 0) {
                ::_exit(3);
            }
            return true;
        };
        options.check = [&](GuideStep step) {
            if (++steps == dyingStep) {
                ::_exit(3);
            }
            return canExchange || step != GuideStep::Exchange;
        };
        // Only where the child dies counts: an end it lives to see is the parent's failure.
        static_cast<void>(writeGuideFolder(root, QStringLiteral("guia"), kGrownBank, {}, options));
        ::_exit(0);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 3;
}

TEST(GuideWriter, AnImportKilledAtAnyStepLeavesAGuideAndTheNextOneTidiesUp) {
    for (const bool canExchange : {true, false}) {
        for (int dyingStep = 0;; ++dyingStep) {
            SCOPED_TRACE(testing::Message() << (canExchange ? "swapping" : "setting aside")
                                            << ", dying at step " << dyingStep);
            QTemporaryDir root;
            makeGuideWithWork(root.path());
            if (!replaceDyingAt(root.path(), dyingStep, canExchange)) {
                // No step left to die at: every file carried, the swap (or the setting aside
                // and the putting in place) and the removal of the old guide were all tried.
                const int carried = int(kWorkFiles.size());
                EXPECT_EQ(dyingStep, carried + (canExchange ? 3 : 5));
                EXPECT_EQ(guideInPlace(root.path()), 2);
                break;
            }
            const int inPlace = guideInPlace(root.path());
            if (canExchange || inPlace != 0) {
                EXPECT_NE(inPlace, 0) << "the name holds a whole guide";
                expectWorkIn(root.filePath(QStringLiteral("guia")));
            }
            // The next start brings back a guide set aside and removes what is left.
            tidyImportFolder(root.path());
            EXPECT_NE(guideInPlace(root.path()), 0);
            expectWorkIn(root.filePath(QStringLiteral("guia")));
            EXPECT_EQ(hiddenEntries(root.path()), QStringList());
            struct stat status {};
            ASSERT_EQ(::stat(QFile::encodeName(root.filePath(QStringLiteral("guia/historial.txt")))
                                 .constData(),
                             &status),
                      0);
            EXPECT_EQ(status.st_nlink, 1u) << "no second name of the work is left";
            // And the next import goes through.
            EXPECT_TRUE(write(root.path(), kGrownBank));
            expectWorkIn(root.filePath(QStringLiteral("guia")));
        }
    }
}

TEST(GuideWriter, LeftoversOfOtherNamesAndLinksAreLeftAlone) {
    QTemporaryDir root;
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("dato")), "ajeno");
    const QDir dir(root.path());
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".importando-abc123/dentro")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".importando-largo-nombre")));
    ASSERT_TRUE(dir.mkpath(QStringLiteral("importando-abc123")));
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath(QStringLiteral(".anterior-xyz789"))));
    ASSERT_TRUE(
        QFile::link(outside.path(), dir.filePath(QStringLiteral(".importando-abc123/enl"))));

    tidyImportFolder(root.path());
    EXPECT_EQ(
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name),
        QStringList({QStringLiteral(".anterior-xyz789"), QStringLiteral(".importando-largo-nombre"),
                     QStringLiteral("importando-abc123")}));
    EXPECT_EQ(bytesOf(outside.filePath(QStringLiteral("dato"))), QByteArray("ajeno"));
}

TEST(GuideWriter, AnotherImportIntoTheFolderWaitsItsTurn) {
    QTemporaryDir root;
    const ImportLock held(root.path());
    ASSERT_EQ(held.state(), ImportLock::State::Held);
    // A lock of its own description of the folder, as another process would take.
    const ImportLock other(root.path());
    EXPECT_EQ(other.state(), ImportLock::State::Busy);
    const GuideWritten result = write(root.path(), kFirstBank);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.failure().kind, GuideWriteFailure::Busy);
    EXPECT_TRUE(describe(result.failure()).contains(QStringLiteral("otra importación")))
        << why(result);
}

} // namespace
