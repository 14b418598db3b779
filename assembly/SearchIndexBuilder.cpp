#include "assembly/SearchIndexBuilder.h"

#include <QThread>

namespace talvoro {

namespace {

// One guide load: the folder, the file and its question lines (a session of the same folder
// loaded over it may hold other questions).
QString guideKey(const ExamModel& model) {
    return model.guideFolder + QLatin1Char('\t') + model.guideFileName + QLatin1Char('\t') +
           QString::number(model.questionLineCount);
}

} // namespace

SearchIndexBuilder::SearchIndexBuilder(QObject* parent) : QObject(parent) {}

SearchIndexBuilder::~SearchIndexBuilder() {
    if (m_thread) {
        m_thread->wait();
    }
}

void SearchIndexBuilder::build(const QString& key, SearchSource source) {
    if (key == m_key) {
        return;
    }
    waitForBuild(); // a build for the key before is of no use now, but shares nothing
    m_key = key;
    m_index.reset();
    auto pending = std::make_shared<std::shared_ptr<const QuestionSearchIndex>>();
    m_pending = pending;
    m_thread.reset(QThread::create(
        [pending, source = std::move(source)] { *pending = QuestionSearchIndex::build(source); }));
    connect(m_thread.get(), &QThread::finished, this, &SearchIndexBuilder::keepBuiltIndex,
            Qt::QueuedConnection);
    m_thread->start(QThread::LowPriority);
}

std::shared_ptr<const QuestionSearchIndex> SearchIndexBuilder::index(const QString& key) const {
    return key == m_key ? m_index : nullptr;
}

void SearchIndexBuilder::buildFor(const ExamModel& model) {
    if (model.guideLoaded && guideKey(model) != m_key) {
        build(guideKey(model), searchSourceOf(model));
    }
}

std::shared_ptr<const QuestionSearchIndex>
SearchIndexBuilder::indexFor(const ExamModel& model) const {
    return model.guideLoaded ? index(guideKey(model)) : nullptr;
}

void SearchIndexBuilder::waitForBuild() {
    if (m_thread) {
        m_thread->wait();
        keepBuiltIndex();
    }
}

void SearchIndexBuilder::keepBuiltIndex() {
    if (!m_thread || !m_thread->isFinished()) {
        return; // the finished signal of a build already kept by a wait
    }
    m_thread.reset();
    m_index = std::move(*m_pending);
    m_pending.reset();
    emit built();
}

} // namespace talvoro
