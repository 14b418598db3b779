// The least any program must do for the same work, measured in the same run: read a whole file
// and cut it at line ends and tabs without an allocation per line, write the same bytes once,
// and write them so that a crash leaves the earlier file or the whole new one.

#include "Floors.h"

#include "GeneratedGuide.h"
#include "Sizes.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace talvoro;

void readAndSplit(benchmark::State& state, const QString& path, const std::function<void()>& more) {
    const QByteArray name = path.toLocal8Bit();
    for (auto _ : state) {
        const int fd = ::open(name.constData(), O_RDONLY);
        struct stat info {};
        ::fstat(fd, &info);
        std::string buffer(size_t(info.st_size), '\0');
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
        const char* at = buffer.data();
        const char* const end = at + (got > 0 ? got : 0);
        size_t lines = 0;
        size_t fields = 0;
        while (at < end) {
            const char* lineEnd = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
            if (!lineEnd) {
                lineEnd = end;
            }
            ++lines;
            for (const char* tab = at;
                 (tab = static_cast<const char*>(std::memchr(tab, '\t', size_t(lineEnd - tab))));
                 ++tab) {
                ++fields;
            }
            at = lineEnd + 1;
        }
        benchmark::DoNotOptimize(lines + fields);
        if (more) {
            more();
        }
    }
}

namespace {

void BM_FloorReadGuideFile(benchmark::State& state) {
    readAndSplit(state, generatedGuide(int(state.range(0))).guidePath());
}
BENCHMARK(BM_FloorReadGuideFile)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// Reading the guide of a folder of one page file per question and listing the folder once, the
// names only.
void BM_FloorContinueOnPageFolder(benchmark::State& state) {
    const PageFolderGuide& guide = pageFolderGuide(int(state.range(0)));
    const QByteArray folder = guide.folder().toLocal8Bit();
    readAndSplit(state, guide.guidePath(), [&] {
        DIR* const dir = ::opendir(folder.constData());
        size_t names = 0;
        while (const dirent* entry = ::readdir(dir)) {
            names += entry->d_name[0] != '.';
        }
        ::closedir(dir);
        benchmark::DoNotOptimize(names);
    });
}
BENCHMARK(BM_FloorContinueOnPageFolder)->Apply(pageFolderSizes)->Unit(benchmark::kMillisecond);

void BM_FloorReadSessionFile(benchmark::State& state) {
    readAndSplit(state, generatedGuide(int(state.range(0))).sessionPath());
}
BENCHMARK(BM_FloorReadSessionFile)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// The session file's bytes written in one call to a new file beside it.
void BM_FloorWriteSessionBytes(benchmark::State& state) {
    GeneratedGuide& guide = generatedGuide(int(state.range(0)));
    const QByteArray bytes = fileBytes(guide.sessionPath());
    const QByteArray target = (guide.folder() + QStringLiteral("copia.kse")).toLocal8Bit();
    for (auto _ : state) {
        const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
        ::close(fd);
    }
}
BENCHMARK(BM_FloorWriteSessionBytes)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

// The same bytes saved safely: written to a temporary file beside the target, on the disk before
// the rename over the target, which is what a save that never leaves a broken file must wait for.
void BM_FloorSaveSessionBytes(benchmark::State& state) {
    GeneratedGuide& guide = generatedGuide(int(state.range(0)));
    const QByteArray bytes = fileBytes(guide.sessionPath());
    const QByteArray temporary = (guide.folder() + QStringLiteral("copia.kse.tmp")).toLocal8Bit();
    const QByteArray target = (guide.folder() + QStringLiteral("copia.kse")).toLocal8Bit();
    for (auto _ : state) {
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
        ::fdatasync(fd);
        ::close(fd);
        ::rename(temporary.constData(), target.constData());
    }
}
BENCHMARK(BM_FloorSaveSessionBytes)->Apply(guideSizes)->Unit(benchmark::kMillisecond);

} // namespace
