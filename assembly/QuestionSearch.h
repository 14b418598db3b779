#pragma once

// Finding a question by its words. The index is built once per load from the question and
// option texts of the guide's page files, away from the window's thread: the source is a copy
// of what it needs from the exam, so the exam may go on meanwhile. A search then looks up each
// word in the sorted list of the guide's words instead of reading every text again.

#include "exam/ExamModel.h"
#include "pages/PageSections.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>
#include <vector>

namespace talvoro {

// One question to index: its questions index, the page file that holds its texts (inside the
// folder) and its section.
struct SearchItem {
    qint16 index = 0;
    QString pageFile;
    QString section;
};

struct SearchSource {
    QString guideFolder; // ends with '/'
    QVector<SearchItem> items;
};

// The questions of the exam (parent texts and instructions left out), in guide order.
SearchSource searchSourceOf(const ExamModel& model);

// The texts of a question's page file as the search reads them: its question section and its
// option blocks, each as plain text (see plainPageText).
struct QuestionTexts {
    QString stem;
    QStringList options;
};
// Fails, never following a link, with FileIsLink or NotPlainFile for what stands at the name, or
// with ItemNotFound when the file is missing or cannot be read.
Result<QuestionTexts, PageFailure> readQuestionTexts(const QString& pagePath);

// A question found: what the results list shows of it.
struct FoundQuestion {
    qint16 index = 0;
    QString section;
    QString stem; // plain text
};

class QuestionSearchIndex {
public:
    // Reads every page file of the source and indexes its words.
    static std::shared_ptr<const QuestionSearchIndex> build(const SearchSource& source);

    // The questions whose texts hold every word of the query, each at the start of one of their
    // words, accents and case aside; in guide order. Empty for a query without words.
    QVector<FoundQuestion> search(const QString& query) const;

    int questionCount() const { return int(m_entries.size()); }
    // Page files that were not read because a link, folder or device stood at their name.
    int refusedPages() const { return m_refusedPages; }

private:
    struct Entry {
        qint16 index;
        QString section;
        QString stem;
    };
    // Marks in `hits` the entries holding a word that starts with prefix.
    void markPrefix(const QString& prefix, std::vector<char>& hits) const;

    std::vector<Entry> m_entries;
    std::vector<QString> m_words;             // sorted, each once
    std::vector<std::vector<int>> m_postings; // by word: the entries holding it, ascending
    int m_refusedPages = 0;
};

} // namespace talvoro
