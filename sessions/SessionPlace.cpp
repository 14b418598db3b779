/*
 * Writes and reads the place file kept beside a session, and moves the exam back to the section
 * and question it records. savePlace and loadPlace share the session line, the header and the
 * column order, so a change in one needs the same change in the other. On resuming,
 * resumeSavedPlace first puts the seconds into the model and then moves the grid, because the move
 * needs the question index that loading found.
 */
#include "sessions/SessionPlace.h"

#include "assembly/Navigation.h"
#include "grid/CellLookup.h"
#include "platform/FileReading.h"
#include "platform/TextFile.h"
#include "sessions/SessionDigest.h"
#include "sessions/SessionMarks.h"
#include "sessions/SessionNames.h"

namespace talvoro {

namespace {

const QString kSessionField = QStringLiteral("Sesión\t");
const QString kHeader = QStringLiteral("Línea\tPágina\tSegundos\tEn pantalla\tSección");
const QString kLineEnd = QStringLiteral("\r\n");
constexpr int kColumns = 5;

// The section item on show; empty for the first, all of them.
QString filterOnShow(const SectionList& sections) {
    // An index of 0 or below gives an empty string, which resumeAtPlace turns back into item 0.
    const int selected = sections.selectedIndex();
    return selected > 0 ? sections.items().value(selected) : QString();
}

// The first line of a place that belongs to the session file as it is now; empty when the
// session cannot be read, so no place belongs to it.
QString sessionLine(const QString& sessionPath) {
    const std::optional<QString> digest = sessionDigest(sessionPath);
    return digest ? kSessionField + *digest : QString();
}

} // namespace

QString placePath(const QString& sessionPath) {
    return sessionSidePath(sessionPath, QStringLiteral(".lugar"));
}

Outcome<SessionFailure> savePlace(const ExamContext& context, const QString& sessionPath) {
    const ExamModel& model = context.model;
    const QVector<int> lines = sessionLines(model);
    const bool questionOnShow = model.currentKind == kKindQuestion;
    // The digest comes from the file on disk, so the session must be written before this call; if
    // its bytes change later, loadPlace no longer accepts the place.
    const QString session = sessionLine(sessionPath);
    const SessionNotice notSaved{SessionFailure::PlaceNotSaved, placePath(sessionPath)};
    if (session.isEmpty()) {
        return notSaved;
    }
    QString text = session + kLineEnd + kHeader + kLineEnd;
    // The smaller count keeps i inside both the line numbers and the stored questions.
    const int count = qMin(storedQuestionLines(model), int(lines.size()));
    for (int i = 0; i < count; ++i) {
        const bool onShow = questionOnShow && i == model.currentQuestion;
        // A question without a line in the session file cannot be named here. One with no seconds
        // is left out unless it is on show, and loading then leaves its seconds in the model as
        // they were.
        if (lines[i] <= 0 || (model.answers[i].secondsSpent == 0 && !onShow)) {
            continue;
        }
        text += QString::number(lines[i]) + QLatin1Char('\t') + model.questions[i].pageFile +
                QLatin1Char('\t') + QString::number(model.answers[i].secondsSpent) +
                QLatin1Char('\t') + QLatin1Char(onShow ? '1' : '0') + QLatin1Char('\t') +
                (onShow ? filterOnShow(context.sectionList) : QString()) + kLineEnd;
    }
    if (!writeTextAtomically(placePath(sessionPath), text)) {
        return notSaved;
    }
    return {};
}

SessionPlace loadPlace(ExamModel& model, const QString& sessionPath) {
    SessionPlace place;
    const QString path = placePath(sessionPath);
    // A missing file is no damage and brings no notice, while one that is there but cannot be read
    // counts as one damaged line, so resumeSavedPlace reports PlaceDamaged.
    if (nameStatus(path) == ReadFailure::Missing) {
        return place;
    }
    place.found = true;
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines) {
        place.damagedLines = 1;
        return place;
    }
    const QString session = sessionLine(sessionPath);
    // A place of another session leaves damagedLines at 0 and questionOnShow at -1, so the exam
    // neither moves nor reports anything.
    place.belongs = !lines->isEmpty() && !session.isEmpty() && lines->first() == session;
    if (!place.belongs) {
        return place;
    }
    const int lineCount = storedQuestionLines(model);
    for (qsizetype n = 1; n < lines->size(); ++n) {
        const QString& line = lines->at(n);
        // The header is passed over only as the second line; anywhere else it fails the number
        // check and counts as damaged.
        if ((n == 1 && line == kHeader) || line.trimmed().isEmpty()) {
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        bool numeric = false;
        bool counted = false;
        // Lines count from 1 in the file and from 0 in the model: "7" gives index 6, while "0"
        // gives -1 and is refused below.
        const int index = fields.value(0).toInt(&numeric) - 1;
        const int seconds = fields.value(2).toInt(&counted);
        // The order of these tests matters: the column count comes before fields[1] and fields[3]
        // are indexed, and the index range before questions[index]. The page file must match too,
        // so seconds do not land on a different question.
        if (fields.size() != kColumns || !numeric || !counted || seconds < 0 || index < 0 ||
            index >= lineCount || model.questions[index].kind != kKindQuestion ||
            model.questions[index].pageFile != fields[1] ||
            (fields[3] != QLatin1String("0") && fields[3] != QLatin1String("1"))) {
            ++place.damagedLines;
            continue;
        }
        model.answers[index].secondsSpent = seconds;
        // Should two lines carry 1, the later one wins, for the question and the section together.
        if (fields[3] == QLatin1String("1")) {
            place.questionOnShow = index;
            place.section = fields[4];
        }
    }
    return place;
}

ExamNotices resumeAtPlace(ExamContext& context, const SessionPlace& place) {
    ExamModel& model = context.model;
    if (place.questionOnShow < 0) {
        return {};
    }
    // A section no longer in the list gives -1, which is treated like 0 below: the filter is left
    // alone.
    const int section =
        place.section.isEmpty() ? 0 : int(context.sectionList.items().indexOf(place.section));
    ExamNotices notices;
    // The section is chosen before the cells are searched, so that the scan sees the grid as the
    // filter leaves it.
    if (section > 0) {
        notices += chooseSection(context, section);
    }
    for (qint16 row = 0; row <= model.gridEndRow; ++row) {
        for (qint16 column = 0; column < kGridColumns; ++column) {
            if (itemAtCell(model, row, column) != place.questionOnShow) {
                continue;
            }
            // A click on the cell on show would leave it in its normal colours.
            if (row != model.currentRow || column != model.currentColumn) {
                notices += clickCell(context, row, column);
            }
            return notices;
        }
    }
    return notices;
}

ResumedPlace resumeSavedPlace(ExamContext& context, const QString& sessionPath) {
    const SessionPlace place = loadPlace(context.model, sessionPath);
    ExamNotices moves = resumeAtPlace(context, place);
    if (place.damagedLines > 0) {
        return {std::move(moves),
                SessionNotice{SessionFailure::PlaceDamaged, placePath(sessionPath), QString()}};
    }
    return {std::move(moves), {}};
}

} // namespace talvoro
