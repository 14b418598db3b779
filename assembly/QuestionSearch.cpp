#include "assembly/QuestionSearch.h"

#include "assembly/PageWords.h"
#include "platform/FileReading.h"
#include "platform/TextFile.h"

#include <QHash>
#include <algorithm>

namespace talvoro {

namespace {

const QString kStemStart = QStringLiteral("<!seccion-uno-inicio>");
const QString kStemEnd = QStringLiteral("<!seccion-uno-final>");
constexpr int kOptionBlocks = 6;

// The text between the line that is the start marker and the one that is the end marker
// (trimmed lines, as the page builder cuts them), markers left out.
QString cutSection(const QStringList& lines, const QString& start, const QString& end) {
    QString text;
    bool inside = false;
    for (const QString& line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed == end && inside) {
            break;
        }
        if (inside) {
            text += trimmed + QLatin1Char(' ');
        }
        inside = inside || trimmed == start;
    }
    return text;
}

} // namespace

SearchSource searchSourceOf(const ExamModel& model) {
    SearchSource source;
    source.guideFolder = model.guideFolder;
    const int count = storedQuestionLines(model);
    for (int i = 0; i < count; ++i) {
        const QuestionRecord& question = model.questions[i];
        if (!isParentKind(question.kind)) {
            source.items.append({qint16(i), question.pageFile, question.section.trimmed()});
        }
    }
    return source;
}

QuestionTexts readQuestionTexts(const QString& pagePath, bool& refused) {
    const FileBytes read = readPlainFile(pagePath);
    refused = isRefusal(read.failure);
    QuestionTexts texts;
    if (!read.ok()) {
        return texts;
    }
    const QStringList lines = decodeLines(ByteLines(read.bytes));
    texts.stem = plainPageText(cutSection(lines, kStemStart, kStemEnd));
    for (int k = 1; k <= kOptionBlocks; ++k) {
        const QString number = QString::number(k);
        const QString option = plainPageText(
            cutSection(lines, QStringLiteral("<!3opcion") + number + QStringLiteral("-inicio>"),
                       QStringLiteral("<!3opcion") + number + QStringLiteral("-final>")));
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
        bool refused = false;
        const QuestionTexts texts = readQuestionTexts(source.guideFolder + item.pageFile, refused);
        index->m_refusedPages += refused ? 1 : 0;
        const int entry = int(index->m_entries.size());
        index->m_entries.push_back({item.index, item.section, texts.stem});
        for (const QString& word :
             searchWords(texts.stem + QLatin1Char(' ') + texts.options.join(QLatin1Char(' ')))) {
            std::vector<int>& holders = postings[word];
            if (holders.empty() || holders.back() != entry) {
                holders.push_back(entry);
            }
        }
    }
    index->m_words.reserve(size_t(postings.size()));
    for (auto it = postings.cbegin(); it != postings.cend(); ++it) {
        index->m_words.push_back(it.key());
    }
    std::sort(index->m_words.begin(), index->m_words.end());
    index->m_postings.reserve(index->m_words.size());
    for (const QString& word : index->m_words) {
        index->m_postings.push_back(std::move(postings[word]));
    }
    return index;
}

void QuestionSearchIndex::markPrefix(const QString& prefix, std::vector<char>& hits) const {
    auto word = std::lower_bound(m_words.cbegin(), m_words.cend(), prefix);
    for (; word != m_words.cend() && word->startsWith(prefix); ++word) {
        for (const int entry : m_postings[size_t(word - m_words.cbegin())]) {
            hits[size_t(entry)] = 1;
        }
    }
}

QVector<FoundQuestion> QuestionSearchIndex::search(const QString& query) const {
    const QStringList words = searchWords(query);
    QVector<FoundQuestion> found;
    if (words.isEmpty()) {
        return found;
    }
    std::vector<char> all(m_entries.size(), 1);
    for (const QString& word : words) {
        std::vector<char> hits(m_entries.size(), 0);
        markPrefix(word, hits);
        for (size_t i = 0; i < all.size(); ++i) {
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
