#pragma once

#include "assembly/QuestionSearch.h"

#include <QObject>
#include <QString>
#include <memory>

class QThread;

namespace talvoro {

// Builds the search index of the exam's guide on a thread of its own, once per guide loaded,
// so the exam goes on while the page files are read. Lives on the window's thread; `built`
// is emitted there.
class SearchIndexBuilder : public QObject {
    Q_OBJECT
public:
    explicit SearchIndexBuilder(QObject* parent = nullptr);
    ~SearchIndexBuilder() override; // waits for a build under way

    // Starts a build for the guide the exam has loaded, unless one is built or under way for it.
    void buildFor(const ExamModel& model);
    // The index of the guide the exam has loaded once it is built; null before.
    std::shared_ptr<const QuestionSearchIndex> indexFor(const ExamModel& model) const;
    // Waits until the build under way has ended and its index is kept.
    void waitForBuild();

signals:
    void built();

private:
    void keepBuiltIndex();

    QString m_guide; // the guide of the index built or under way
    std::unique_ptr<QThread> m_thread;
    std::shared_ptr<std::shared_ptr<const QuestionSearchIndex>> m_pending;
    std::shared_ptr<const QuestionSearchIndex> m_index;
};

} // namespace talvoro
