/*
 * Builds an in-memory word index over a guide's question pages and answers queries from it. Parent
 * items are dropped first; each remaining page is then cut at its marker lines, decoded and
 * reduced to plain text, whose folded words point to entries. Pages are read only while the index
 * is built, so a search touches no file. Queries go through the same folding as the pages, which
 * is why accents and case do not matter.
 */
#include "assembly/QuestionSearch.h"

#include "assembly/PageWords.h"
#include "platform/FileReading.h"
#include "platform/TextFile.h"

#include <QHash>
#include <algorithm>
#include <array>

namespace talvoro {

namespace {

constexpr int kOptionBlocks = 6;
constexpr int kParts = 1 + kOptionBlocks; // the question, then options 1 to 6

// The marker lines that open and close each part, as the page builder cuts them.
struct PartMarkers {
    // Slot 0 is the question and slot k is option k, the same numbering that cutParts uses for its
    // parts.
    std::array<QByteArray, kParts> start;
    std::array<QByteArray, kParts> end;
};

const PartMarkers& partMarkers() {
    static const PartMarkers markers = [] {
        PartMarkers m;
        m.start[0] = "<!seccion-uno-inicio>";
        m.end[0] = "<!seccion-uno-final>";
        // For k = 2 the pair is "<!3opcion2-inicio>" and "<!3opcion2-final>".
        for (int k = 1; k <= kOptionBlocks; ++k) {
            m.start[k] = "<!3opcion" + QByteArray::number(k) + "-inicio>";
            m.end[k] = "<!3opcion" + QByteArray::number(k) + "-final>";
        }
        return m;
    }();
    return markers;
}

// Each part's lines between its start marker and its end marker (trimmed lines, markers left
// out), in one pass over the file: only the first of a part counts, and only what is kept is
// decoded.
std::array<QString, kParts> cutParts(const ByteLines& lines) {
    const PartMarkers& markers = partMarkers();
    std::array<QByteArray, kParts> parts;
    std::array<bool, kParts> done{};
    int inside = -1;
    for (const QByteArrayView line : lines) {
        const QByteArrayView trimmed = line.trimmed();
        if (trimmed.startsWith("<!")) {
            // Only the open part's own end marker closes it. Any other marker met inside is kept
            // as text and goes later, when plainPageText strips tags. A part never closed runs to
            // the end of the file.
            if (inside >= 0 && trimmed == markers.end[size_t(inside)]) {
                done[size_t(inside)] = true;
                inside = -1;
                continue;
            }
            if (inside < 0) {
                const auto started =
                    std::find(markers.start.cbegin(), markers.start.cend(), trimmed);
                // With no match the search ends at cend, so part equals kParts and the bound check
                // must come before done is read.
                const int part = int(started - markers.start.cbegin());
                if (part < kParts && !done[size_t(part)]) {
                    inside = part;
                    continue;
                }
            }
        }
        if (inside >= 0) {
            parts[size_t(inside)] += trimmed;
            // The blank keeps the last word of one line from joining the first word of the next.
            parts[size_t(inside)] += ' ';
        }
    }
    std::array<QString, kParts> decoded;
    for (int k = 0; k < kParts; ++k) {
        decoded[size_t(k)] = decodeWindows1252(parts[size_t(k)]);
    }
    return decoded;
}

} // namespace

SearchSource searchSourceOf(const ExamModel& model) {
    SearchSource source;
    source.guideFolder = model.guideFolder;
    const int count = storedQuestionLines(model);
    for (int i = 0; i < count; ++i) {
        const QuestionRecord& question = model.questions[i];
        if (!isParentKind(question.kind)) {
            // The stored index is the position in model.questions, not in items: a parent at 0
            // followed by two questions gives 1 and 2.
            source.items.append({qint16(i), question.pageFile, question.section.trimmed()});
        }
    }
    return source;
}

Result<QuestionTexts, PageFailure> readQuestionTexts(const QString& pagePath) {
    const FileBytes read = readPlainFile(pagePath);
    if (!read.ok()) {
        return pageFileFailure(pagePath, read.failure().kind);
    }
    QuestionTexts texts;
    const std::array<QString, kParts> parts = cutParts(ByteLines(read.value()));
    texts.stem = plainPageText(parts[0]);
    for (int k = 1; k < kParts; ++k) {
        const QString option = plainPageText(parts[size_t(k)]);
        // Empty options are skipped, so a place in the list is not the option's number: with only
        // blocks 1 and 3 filled, block 3 lands at place 1.
        if (!option.isEmpty()) {
            texts.options.append(option);
        }
    }
    return texts;
}

std::shared_ptr<const QuestionSearchIndex> QuestionSearchIndex::build(const SearchSource& source) {
    auto index = std::make_shared<QuestionSearchIndex>();
    QHash<QString, std::vector<int>> postings;
    index->m_entries.reserve(size_t(source.items.size()));
    for (const SearchItem& item : source.items) {
        const Result<QuestionTexts, PageFailure> read =
            readQuestionTexts(source.guideFolder + item.pageFile);
        // A page file that gives no text leaves its question findable by nothing.
        const QuestionTexts texts = read ? read.value() : QuestionTexts();
        index->m_refusedPages += !read && read.failure().kind != PageFailure::ItemNotFound ? 1 : 0;
        // Postings hold this position in m_entries, not item.index.
        const int entry = int(index->m_entries.size());
        index->m_entries.push_back({item.index, item.section, texts.stem});
        for (const QString& word :
             searchWords(texts.stem + QLatin1Char(' ') + texts.options.join(QLatin1Char(' ')))) {
            std::vector<int>& holders = postings[word];
            // Entries are handled in rising order, so looking at the last holder is enough to keep
            // a repeated word from listing its entry twice.
            if (holders.empty() || holders.back() != entry) {
                holders.push_back(entry);
            }
        }
    }
    index->m_words.reserve(size_t(postings.size()));
    for (auto it = postings.cbegin(); it != postings.cend(); ++it) {
        index->m_words.push_back(it.key());
    }
    // markPrefix's binary search needs this order, and m_postings is filled after it so that both
    // vectors share positions.
    std::sort(index->m_words.begin(), index->m_words.end());
    index->m_postings.reserve(index->m_words.size());
    for (const QString& word : index->m_words) {
        index->m_postings.push_back(std::move(postings[word]));
    }
    return index;
}

// Expects a folded prefix and one slot in hits per entry. Sorted words sharing a prefix are
// neighbours: for "cas" among caos, casa, caso, cata, the walk starts at casa and stops at cata.
void QuestionSearchIndex::markPrefix(const QString& prefix, std::vector<char>& hits) const {
    auto word = std::lower_bound(m_words.cbegin(), m_words.cend(), prefix);
    for (; word != m_words.cend() && word->startsWith(prefix); ++word) {
        for (const int entry : m_postings[size_t(word - m_words.cbegin())]) {
            hits[size_t(entry)] = 1;
        }
    }
}

// An entry must match every query word, each as the start of one of its words; results keep the
// order of the entries.
QVector<FoundQuestion> QuestionSearchIndex::search(const QString& query) const {
    const QStringList words = searchWords(query);
    QVector<FoundQuestion> found;
    // Without this return a query of blanks or punctuation would match every entry, since all
    // starts out set.
    if (words.isEmpty()) {
        return found;
    }
    std::vector<char> all(m_entries.size(), 1);
    for (const QString& word : words) {
        std::vector<char> hits(m_entries.size(), 0);
        markPrefix(word, hits);
        for (size_t i = 0; i < all.size(); ++i) {
            // With hits 1,1,0 for the first word and 0,1,1 for the second, only the middle entry
            // stays.
            all[i] = char(all[i] & hits[i]);
        }
    }
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]) {
            const Entry& entry = m_entries[i];
            found.append({entry.index, entry.section, entry.stem});
        }
    }
    return found;
}

} // namespace talvoro
