#include "pages/PageZoom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace talvoro {

namespace {

constexpr std::array<int, 13> kSteps{50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};
static_assert(kSteps.front() == kPageZoomLeast && kSteps.back() == kPageZoomMost);

} // namespace

int boundedZoom(int percent) {
    return std::clamp(percent, kPageZoomLeast, kPageZoomMost);
}

int zoomedIn(int percent) {
    const auto next = std::upper_bound(kSteps.cbegin(), kSteps.cend(), percent);
    return next == kSteps.cend() ? kPageZoomMost : *next;
}

int zoomedOut(int percent) {
    const auto at = std::lower_bound(kSteps.cbegin(), kSteps.cend(), percent);
    return at == kSteps.cbegin() ? kPageZoomLeast : *(at - 1);
}

int startZoomForFont(double pointSize, double dotsPerInch) {
    const double wanted = 100.0 * pointSize / kPageFontPoints * dotsPerInch / 96.0;
    if (!(wanted > kPageZoomNormal)) { // also a font or a screen of no size
        return kPageZoomNormal;
    }
    const auto nearest = std::min_element(kSteps.cbegin(), kSteps.cend(), [wanted](int a, int b) {
        return std::abs(a - wanted) < std::abs(b - wanted);
    });
    return std::max(*nearest, kPageZoomNormal);
}

QString zoomNotice(int percent) {
    return QStringLiteral("Zoom %1 %").arg(percent);
}

} // namespace talvoro
