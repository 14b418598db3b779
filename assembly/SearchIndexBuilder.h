#pragma once

#include "assembly/QuestionSearch.h"

#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace talvoro {

// Builds a search index on a thread of its own, once per guide loaded (or attempt reviewed), so
// the window goes on while the page files are read. Lives on the window's thread; `built` is
// emitted there. A key names what the index is of.
class SearchIndexBuilder : public QObject {
    Q_OBJECT
public:
    explicit SearchIndexBuilder(QObject* parent = nullptr);
    ~SearchIndexBuilder() override; // waits for a build under way

    // Starts a build of the source, unless one is built or under way for the key.
    void build(const QString& key, SearchSource source);
    // The index of the key once it is built; null before, or when the key is another.
    std::shared_ptr<const QuestionSearchIndex> index(const QString& key) const;
    // The same for the guide the exam has loaded (nothing before it is loaded).
    void buildFor(const ExamModel& model);
    std::shared_ptr<const QuestionSearchIndex> indexFor(const ExamModel& model) const;
    // Waits until the build under way has ended and its index is kept.
    void waitForBuild();

signals:
    void built();

private:
    void keepBuiltIndex();

    QString m_key; // what the index built or under way is of
    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<std::shared_ptr<const QuestionSearchIndex>> m_pending;
    std::shared_ptr<const QuestionSearchIndex> m_index;
};

} // namespace talvoro
