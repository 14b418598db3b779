/*
 * Saves a loaded exam, resumes it from that file, saves it again and compares the two texts. An
 * empty result means no difference was found; otherwise it tells in words which step failed or
 * shows both texts.
 */
#include "tests/support/SaveAndResume.h"

#include "assembly/GuideLoader.h"
#include "exam/SessionWriter.h"
#include "tests/support/Fakes.h"
#include "tests/support/TestFiles.h"

#include <memory>

namespace talvoro {

namespace {

// Held by pointer because the context points at the exam's own views and random source, which a
// moved exam would leave behind.
std::unique_ptr<FakeExam> load(const QString& folder, const QString& fileName, LoadMode mode,
                               std::deque<double> draws) {
    auto exam = std::make_unique<FakeExam>();
    exam->random.values = std::move(draws);
    exam->context.model.guideFolder = folder;
    exam->context.model.guideFileName = fileName;
    exam->tell(loadGuide(exam->context, mode));
    return exam;
}

// The saved session without its clock line; empty when it could not be saved.
QString savedWithoutClock(FakeExam& exam, const QString& name) {
    if (!saveSession(exam.context.model, name)) {
        return QString();
    }
    const QString text = readWhole(exam.context.model.guideFolder + name + QStringLiteral(".kse"));
    // Cuts the first line, where the clock stands, since it may differ between two saves.
    return text.mid(text.indexOf(QLatin1Char('\n')));
}

} // namespace

QString saveAndResumeFault(const QString& folder, const QString& fileName, LoadMode mode,
                           std::deque<double> draws) {
    const auto first = load(folder, fileName, mode, std::move(draws));
    // A guide that does not load also gives the empty result, as there is nothing to save.
    if (!first->context.model.guideLoaded) {
        return QString();
    }
    const QString once = savedWithoutClock(*first, QStringLiteral("ida"));
    if (once.isEmpty()) {
        return QStringLiteral("the session could not be saved");
    }
    // No draws are scripted, so nextUniform would give 0; whatever the first exam drew has to come
    // from the file.
    const auto resumed = load(folder, QStringLiteral("ida.kse"), LoadMode::ResumeSession, {});
    if (!resumed->context.model.guideLoaded) {
        return QStringLiteral("the saved session was refused: ") +
               resumed->messages.texts().join(QLatin1Char('|'));
    }
    const QString twice = savedWithoutClock(*resumed, QStringLiteral("vuelta"));
    if (twice != once) {
        return QStringLiteral("saved again it differs:\n") + once + QStringLiteral("\n---\n") +
               twice;
    }
    return QString();
}

} // namespace talvoro
