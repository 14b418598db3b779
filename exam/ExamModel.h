#pragma once

// The exam model: every record, table and module value of the one exam that is open.
// Tables follow one convention: a table of n entries holds indexes 0 to n (one blank entry past
// the last), its upper index n is its count and loops run over 0 to n - 1.
// Counts, indexes, points and clock values are signed 16-bit integers.

#include "exam/ExamMode.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>

namespace talvoro {

// The most options a question may have, A to E.
inline constexpr int kMaxOptions = 5;

// The 16-bit fields stand together, so that a record of a large guide takes less memory.
struct QuestionRecord {
    qint16 number = 0;
    qint16 points = 0;
    qint16 optionCount = 0;
    QString pageFile;
    QString correctLetter;
    QString extraText;
    QString kind;
    QString optionLetters;
    QString section;
    QString optionOrder;
};

struct AnswerRecord {
    QString history;
    qint16 pointsEarned = 0;
    bool answered = false;
    QString lastAnswer;
    bool marked = false;   // marked for review; kept beside the session file, not in it
    int secondsSpent = 0;  // on show, over all its visits; kept beside the session file too
    bool doubtful = false; // the student marked the answer as a guess ("Dudo"); kept beside too
};

struct SectionRecord {
    QString name;
    qint16 questionCount = 0;
    qint16 lineCount = 0;
};

struct GroupRecord {
    qint16 headLine = 0;
    qint16 firstQuestionLine = 0;
    qint16 lastLine = 0;
};

struct QuestionSlot {
    qint16 line = 0;
    qint16 seq = 0;
    qint16 index = 0;
    bool used = false;
    qint16 gridRow = 0;
    qint16 gridColumn = 0;
};

struct GroupSlot {
    qint16 headLine = 0;
    qint16 firstQuestionLine = 0;
    qint16 lastLine = 0;
    qint16 headSeq = 0;
    qint16 childCount = 0;
    qint16 firstChildSeq = 0;
    qint16 lastChildSeq = 0;
    bool used = false;
    qint16 groupIndex = 0;
    QVector<QuestionSlot> children;
    qint16 gridRow = 0;
    qint16 gridColumn = 0;
};

struct OptionSlot {
    qint16 option = 0;
    qint16 position = 0;
};

// The texts of a question's pages, made by its first page build and kept for the session.
struct BuiltPage {
    QString headHtml;
    QString tailHtml;
    std::array<QString, 6> optionHtml; // by option, each relabelled with its display letter
};

struct QuestionPageRecord {
    qint16 optionCount = 0;
    std::array<OptionSlot, 6> options;
    // Null until the question's page is first built. Only pages shown are built, so a large
    // guide's table holds no texts for the others and starts small; never changed once made.
    std::shared_ptr<const BuiltPage> built;
};

// What the save-and-load session dialog is opened for: loading another session or saving the one in
// progress.
enum class SessionDialogMode { Load, Save };

// One sub-folder of MisGuias with the guide or session files found in it.
struct GuideFolderEntry {
    QString folder; // full path, ending with '/'
    QStringList files;
};

// Item kinds of a question line.
inline const QString kKindQuestion = QStringLiteral("Hijo");
inline const QString kKindParentText = QStringLiteral("PadreT");
inline const QString kKindParentInstruction = QStringLiteral("PadreI");

// Whether two texts are the same characters in memory, and so equal: texts the reader shares
// between lines are told apart this way without comparing them.
inline bool sameCharacters(const QString& a, const QString& b) {
    return a.constData() == b.constData() && a.size() == b.size();
}

// True for "PadreT" and "PadreI" once blanks are trimmed.
inline bool isParentKind(const QString& kind) {
    // The reader keeps kinds without blanks, which the first and last character show.
    QStringView k(kind);
    if (!k.isEmpty() && (k.front().isSpace() || k.back().isSpace())) {
        k = k.trimmed();
    }
    return k == kKindParentText || k == kKindParentInstruction;
}

// Sizes a table to indexes 0 to n, every entry blank.
template <class T> void sizeTable(QVector<T>& table, int n) {
    table = QVector<T>(qMax(n, 0) + 1);
}

// The count of a table: its upper index.
template <class T> qint16 tableCount(const QVector<T>& table) {
    return table.isEmpty() ? qint16(0) : qint16(table.size() - 1);
}

struct ExamModel {
    // Tables rebuilt by every load.
    QVector<QuestionRecord> questions;
    QVector<AnswerRecord> answers;
    QVector<QuestionPageRecord> questionPages;
    QVector<SectionRecord> sections;
    QVector<GroupRecord> groups;
    QVector<GroupSlot> orderWithParents;
    QVector<QuestionSlot> orderWithSons;

    // Guide and load state.
    QString guideFolder;   // ends with '/'
    QString guideFileName; // guide or session file inside guideFolder
    QString appFolder;     // the program folder, no trailing '/'
    QString shippedFolder; // the help and packaging file: appFolder, or read-only when installed
    QString helpFile;
    bool newSession = true;
    qint16 questionLineCount = 0;
    qint16 totalPoints = 0;
    bool hasParents = false;
    bool resumingSession = false;
    bool shuffleQuestions = false;
    bool shuffleOptions = false;
    ExamMode mode = ExamMode::Exam;
    int secondsLeft = 0; // "Simulacro": the time left before the exam finishes by itself
    qint16 clockHours = 0;
    qint16 clockMinutes = 0;
    qint16 clockSeconds = 0;
    bool guideLoaded = false;
    // The piece of work the exam is (see AttemptIdentity.h); empty until it is saved, finished
    // or resumed from a session that names it.
    QString attemptIdentity;

    // Grid and navigation.
    qint16 currentRow = 0;
    qint16 currentColumn = 0;
    qint16 gridEndRow = 0;
    qint16 gridEndColumn = 0;
    qint16 currentQuestion = 0;
    QString currentKind;
    qint16 currentParentIndex = -1;

    // Answers and the component's packaging copy.
    qint16 answerFileNumber = 0;
    // The answer a page last saved, as its view saw the file written: the answer file's path and
    // the letter. Taking that file's answer over uses the letter instead of reading it again.
    QString savedAnswerPath;
    QString savedAnswerLetter;
    bool cabCopied = false;
    bool cabRemovalPending = false;

    // The guide file a resumed session's questions were found in, and its question lines in guide
    // order: looked for once, when the exam shows, and kept so that finishing reads no guide file
    // to count the answers against. Empty until found; a new session's guide is the loaded one.
    QString resumedGuideFileName;
    QVector<QuestionRecord> resumedGuideQuestions;

    // Guide discovery and saved sessions.
    QVector<GuideFolderEntry> guideCatalog;
    QVector<GuideFolderEntry> sessionList;
    QVector<GuideFolderEntry> startupSessionList;
    SessionDialogMode sessionDialogMode = SessionDialogMode::Load;
    qint16 copyFileCount = 0;
    bool copyCancelled = false;
};

// The question lines the tables hold: questionLineCount, or fewer should a table be shorter.
inline int storedQuestionLines(const ExamModel& model) {
    return qMin(int(model.questionLineCount),
                qMin(int(model.questions.size()), int(model.answers.size())));
}

} // namespace talvoro
