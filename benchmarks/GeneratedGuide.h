#pragma once

// Large guides for the benchmarks: a guide folder with a generated guide of a given number of
// question lines, the one page every line shows, and a session file saved from it with every
// third question answered.

#include "exam/RandomBetween.h"
#include "tests/support/Fakes.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace talvoro {

// A new session's exam ports, with the program's own random source in place of a scripted one.
struct ProgramExam : FakeExam {
    ProgramExam();
    ClockSeededRandom clockRandom;
};

class GeneratedGuide {
public:
    explicit GeneratedGuide(int questionLines);

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString guidePath() const { return folder() + guideName(); }
    QString sessionPath() const { return folder() + sessionName(); }
    static QString guideName() { return QStringLiteral("grande.kgu"); }
    static QString sessionName() { return QStringLiteral("grande.kse"); }
    static QString sessionBaseName() { return QStringLiteral("grande"); }

    // The exam of the session file as it was when saved, for the save and export benchmarks.
    ExamContext& exam() { return m_exam->context; }
    RecordingMessages& messages() { return m_exam->messages; }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<ProgramExam> m_exam;
};

// One guide per size, generated on first use and kept for the whole run.
GeneratedGuide& generatedGuide(int questionLines);

// A guide folder as the importer makes them: every question line shows a page file of its own,
// so the folder holds one file per question besides the guide.
class PageFolderGuide {
public:
    explicit PageFolderGuide(int questionLines);

    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString guidePath() const { return folder() + GeneratedGuide::guideName(); }

private:
    QTemporaryDir m_dir;
};

PageFolderGuide& pageFolderGuide(int questionLines);

// The whole file's bytes, or empty when it cannot be read.
QByteArray fileBytes(const QString& path);

} // namespace talvoro
