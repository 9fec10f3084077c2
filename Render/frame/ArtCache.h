#pragma once

#include "Render/frame/ArtKey.h"
#include "Render/frame/BoundedCache.h"

#include <QImage>

#include <functional>
#include <optional>

namespace vistrel {

// A thread-safe cache of drawn images whose total cost is the byte size of their 8-bit RGBA
// pixels (width x height x 4), kept under a byte limit by evicting the least recently used.
class ArtCache {
public:
    using Limits = BoundedCache<ArtKey, QImage>::Limits;

    explicit ArtCache(Limits limits) : images_(limits) {}

    static qint64 cost(const QImage& image) { return qint64(image.width()) * image.height() * 4; }

    std::optional<QImage> find(const ArtKey& key) { return images_.find(key); }
    // Null images are never stored; neither is one larger than the whole byte limit.
    bool insert(const ArtKey& key, const QImage& image) {
        return !image.isNull() && images_.insert(key, image, cost(image));
    }

    // The cached image, or the drawing of `draw` stored under the key. A null drawing is
    // returned as nothing and not stored, so the next call tries again. Two threads that miss
    // the same key both draw; the later store wins with an equal image.
    std::optional<QImage> findOrDraw(const ArtKey& key, const std::function<QImage()>& draw) {
        if (auto hit = find(key)) return hit;
        QImage image = draw();
        if (image.isNull()) return std::nullopt;
        insert(key, image);
        return image;
    }

    qint64 totalCost() const { return images_.totalCost(); }
    qint64 count() const { return images_.count(); }
    Limits limits() const { return images_.limits(); }
    void clear() { images_.clear(); }

private:
    BoundedCache<ArtKey, QImage> images_;
};

} // namespace vistrel
