#include "VistrelCore/privacy/PIIFinding.h"

#include "VistrelCore/support/TolerantDecoding.h"

#include <algorithm>

namespace vistrel {
namespace {

const QChar kBullet(0x2022);

NRect grown(const NRect& r, double margin, bool isFace) {
    const auto axis = [&](double origin, double size, double& newOrigin, double& newSize) {
        const double g = isFace ? std::max(margin, 0.2 * size) : margin;
        newOrigin = std::clamp(origin - g, 0.0, 1.0);
        newSize = std::min(size + 2 * g, 1 - newOrigin);
    };
    NRect result;
    axis(r.x, r.width, result.x, result.width);
    axis(r.y, r.height, result.y, result.height);
    return result;
}

} // namespace

PIIFinding::PIIFinding(PIIDetector::Kind kind, QString text, TimeRange range, std::vector<MaskKeyframe> positions,
                       Source source)
    : id(newId()), kind(kind), text(std::move(text)), range(range), positions(std::move(positions)), source(source) {}

QString PIIFinding::maskedText(PIIDetector::Kind kind, const QString& text) {
    if (kind == PIIDetector::Kind::face) return QStringLiteral("\u263A\uFE0E");
    const qsizetype n = text.size();
    if (n < 5) return QString(n, kBullet);
    const qsizetype at = text.indexOf(u'@');
    if (kind == PIIDetector::Kind::email && at >= 0)
        return text.left(1) + QString(std::max<qsizetype>(at - 1, 2), kBullet) + text.mid(at);
    // Keeping four of a short value (a PIN, a short account number) would give most of it away.
    if (n < 10) return text.left(1) + QString(n - 1, kBullet);
    return text.left(2) + QString(std::min<qsizetype>(n - 4, 12), kBullet) + text.right(2);
}

PrivacyMask PIIFinding::makeMask(double margin) const {
    const bool isFace = kind == PIIDetector::Kind::face;
    std::vector<MaskKeyframe> track;
    for (const MaskKeyframe& position : positions) {
        MaskKeyframe keyframe = position;
        keyframe.rect = grown(position.rect, margin, isFace);
        track.push_back(keyframe);
    }
    const double start = range.start - 0.25;
    PrivacyMask mask(TimeRange(start, std::max(start, range.end + 0.25)), track.empty() ? NRect::unit : track.front().rect,
                     PrivacyMask::Style::blur, PIIDetector::title(kind));
    if (track.size() >= 2) mask.track = std::move(track);
    return mask;
}

} // namespace vistrel
