/*
 * Gathers the reviewed items that have a page file into a search source, in review order.
 */
#include "study/ReviewSearch.h"

#include <limits>

namespace talvoro {

SearchSource reviewSearchSource(const AttemptReview& review, const QString& guideFolder) {
    SearchSource source;
    source.guideFolder = guideFolder;
    // Places are stored as qint16, so items from place 32767 on are left out.
    const int count = qMin(int(review.items.size()), int(std::numeric_limits<qint16>::max()));
    for (int i = 0; i < count; ++i) {
        const ReviewItem& item = review.items[i];
        if (!item.pageFile.isEmpty()) {
            source.items.append({qint16(i), item.pageFile, item.section.trimmed()});
        }
    }
    return source;
}

} // namespace talvoro
