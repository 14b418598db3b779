// Finding a question by its words on a guide folder of 30,000 page files: building the index
// (reading every page file, cutting its texts, folding and listing the words) against reading
// the same files alone, and one search against a plain scan of the same folded texts. The search
// should answer well within a navigation step (a page build, PageBuildBenchmark).

#include "assembly/PageWords.h"
#include "assembly/QuestionSearch.h"
#include "platform/FileReading.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

using namespace talvoro;

namespace {

// Made-up words with accents, drawn by a fixed sequence so every run reads the same texts.
class WordDraws {
public:
    QString next() {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        const unsigned n = unsigned(m_state >> 33) % 6000;
        static const QString syllables[] = {
            QStringLiteral("ca"),  QStringLiteral("ción"), QStringLiteral("pre"),
            QStringLiteral("mé"),  QStringLiteral("tri"),  QStringLiteral("lo"),
            QStringLiteral("gía"), QStringLiteral("nu"),   QStringLiteral("sa"),
            QStringLiteral("ñe"),  QStringLiteral("ro"),   QStringLiteral("du")};
        return syllables[n % 12] + syllables[n / 12 % 12] + syllables[n / 144 % 12] +
               QString::number(n / 1728);
    }

private:
    quint64 m_state = 42;
};

QString words(WordDraws& draws, int count) {
    QStringList list;
    for (int k = 0; k < count; ++k) {
        list.append(draws.next());
    }
    return list.join(QLatin1Char(' '));
}

// A guide folder of page files, each a stem of 25 words with a bold one and an entity, and five
// options of six words.
class SearchFolder {
public:
    explicit SearchFolder(int questions) {
        WordDraws draws;
        m_source.guideFolder = m_dir.path() + QLatin1Char('/');
        for (int q = 0; q < questions; ++q) {
            QString page = QStringLiteral("<html><body>\r\n<!seccion-uno-inicio>\r\n<p>") +
                           words(draws, 12) + QStringLiteral(" <b>") + draws.next() +
                           QStringLiteral("</b> &iquest;") + words(draws, 12) +
                           QStringLiteral("?</p>\r\n<!seccion-uno-final>\r\n<table>\r\n");
            for (int k = 1; k <= 5; ++k) {
                page += QStringLiteral("<!3opcion%1-inicio>\r\n<tr><td>%2</td><td>%3</td></tr>\r\n"
                                       "<!3opcion%1-final>\r\n")
                            .arg(k)
                            .arg(QChar(u'A' + k - 1))
                            .arg(words(draws, 6));
            }
            const QString file = QStringLiteral("pregunta%1.htm").arg(q + 1);
            if (!writeTextBytes(m_source.guideFolder + file, page + QStringLiteral("</table>"))) {
                std::fprintf(stderr, "benchmark set-up failed: cannot write a page file\n");
                std::exit(1);
            }
            m_source.items.append({qint16(q), file, QStringLiteral("Sección %1").arg(q % 8)});
        }
    }
    const SearchSource& source() const { return m_source; }

private:
    QTemporaryDir m_dir;
    SearchSource m_source;
};

SearchFolder& searchFolder(int questions) {
    static std::map<int, std::unique_ptr<SearchFolder>> folders;
    std::unique_ptr<SearchFolder>& folder = folders[questions];
    if (!folder) {
        folder = std::make_unique<SearchFolder>(questions);
    }
    return *folder;
}

// Two words as a student types them: one whole, one the start of a word, in capitals.
const QString kQuery = QStringLiteral("CACIÓNPRE0 mEtRi");

void BM_BuildSearchIndex(benchmark::State& state) {
    const SearchFolder& folder = searchFolder(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(QuestionSearchIndex::build(folder.source()));
    }
}
BENCHMARK(BM_BuildSearchIndex)->Arg(30000)->Unit(benchmark::kMillisecond);

// The floor of the build: every page file read through the same reader, nothing done with it.
void BM_FloorReadPageFiles(benchmark::State& state) {
    const SearchFolder& folder = searchFolder(int(state.range(0)));
    for (auto _ : state) {
        qsizetype bytes = 0;
        for (const SearchItem& item : folder.source().items) {
            bytes += readPlainFile(folder.source().guideFolder + item.pageFile)
                         .value_or(QByteArray())
                         .size();
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_FloorReadPageFiles)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_SearchQuestions(benchmark::State& state) {
    const auto index = QuestionSearchIndex::build(searchFolder(int(state.range(0))).source());
    for (auto _ : state) {
        benchmark::DoNotOptimize(index->search(kQuery));
    }
    // A label, not a counter: the bench command's CSV report takes no counter that the first
    // benchmark lacks.
    state.SetLabel(std::to_string(index->search(kQuery).size()) + " encontradas");
}
BENCHMARK(BM_SearchQuestions)->Arg(30000)->Unit(benchmark::kMillisecond);

// A plain scan of the same texts, already read and folded: every question's text is looked
// through for every word.
void BM_FloorScanQuestionTexts(benchmark::State& state) {
    const SearchFolder& folder = searchFolder(int(state.range(0)));
    QStringList texts;
    for (const SearchItem& item : folder.source().items) {
        const Result<QuestionTexts, PageFailure> read =
            readQuestionTexts(folder.source().guideFolder + item.pageFile);
        if (!read) {
            state.SkipWithError("a page file of the search folder does not read");
            return;
        }
        texts.append(QLatin1Char(' ') + foldForSearch(read.value().stem + QLatin1Char(' ') +
                                                      read.value().options.join(QLatin1Char(' '))));
    }
    QStringList wordStarts;
    for (const QString& word : searchWords(kQuery)) {
        wordStarts.append(QLatin1Char(' ') + word);
    }
    for (auto _ : state) {
        int found = 0;
        for (const QString& text : texts) {
            bool all = true;
            for (const QString& start : wordStarts) {
                all = all && text.contains(start);
            }
            found += all ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FloorScanQuestionTexts)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
