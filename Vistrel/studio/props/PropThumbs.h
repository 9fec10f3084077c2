#pragma once

#include "VistrelCore/project/RGBAColor.h"

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <mutex>
#include <optional>

namespace vistrel {

// The props gallery's pictures of each kind in a colour, drawn once and kept for the whole
// process (every Studio window shares them): the still picture, and the 24 frames of the first
// two seconds that a hovered tile loops at 12 frames a second. Safe on any thread.
class PropThumbs {
public:
    static constexpr int frameCount = 24;
    static constexpr int framesPerSecond = 12;
    static constexpr int capacity = 1500;
    // Pixels per point of every picture.
    static constexpr double pixelScale = 2;

    static PropThumbs& shared();

    // "arrow|#FFC24B|-1|64.0": kind, colour, frame (-1 for the still) and side in points.
    static QString key(const QString& id, const RGBAColor& color, std::optional<int> frame, double side);
    // The animation frame the clock shows now; every animating picture runs in step with it.
    static int frameAt(const QDateTime& now);

    // The picture, side × side points at twice as many pixels; a null image, not kept, for a
    // kind the catalogue lacks.
    QImage picture(const QString& id, const RGBAColor& color, std::optional<int> frame, double side);
    bool contains(const QString& key) const;
    // Lets go of every picture: for when no Studio shows the gallery any more, so a long session
    // does not keep every tile a gallery once showed (up to `capacity`, ~64 KB each).
    void dropAll();

private:
    PropThumbs() : cache_(capacity) {}

    mutable std::mutex mutex_;
    QCache<QString, QImage> cache_;
};

} // namespace vistrel
