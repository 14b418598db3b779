#pragma once

#include <QByteArrayView>
#include <array>

namespace talvoro {

// The columns of one line of a guide or session file as views into its bytes, cut at every tab;
// an empty line has none. Only the count is kept beyond the widest layout, a session line's.
class LineColumns {
public:
    static constexpr int kWidest = 13;

    explicit LineColumns(QByteArrayView line = {});

    int size() const { return m_count; }
    QByteArrayView at(int column) const {
        const qsizetype start = column == 0 ? 0 : m_ends[column - 1] + 1;
        return m_line.sliced(start, m_ends[column] - start);
    }

private:
    void endColumnAt(qsizetype end) {
        if (m_count < kWidest) {
            m_ends[m_count] = end;
        }
        ++m_count;
    }

    QByteArrayView m_line;
    // Where each column ends, at its tab or the line's end; the first m_count are set.
    std::array<qsizetype, kWidest> m_ends{};
    int m_count = 0;
};

} // namespace talvoro
