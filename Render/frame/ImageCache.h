#pragma once

// A thread-safe cache of drawn images under text keys that carry every input of the drawing,
// so nothing is ever invalidated; the least recently used entries go once the byte limit is
// passed. Images are shared, never copied: QImage detaches before any write.
// Two threads that miss one key both draw, and the later store wins with an equal image.

#include <QCache>
#include <QImage>
#include <QString>

#include <mutex>
#include <optional>

namespace vistrel {

class ImageCache {
public:
    explicit ImageCache(qint64 byteLimit);

    std::optional<QImage> find(const QString& key) const;
    void insert(const QString& key, const QImage& image);
    // What the stored images take, to within a kilobyte each.
    qint64 bytes() const;

    // The image under `key`, drawing and storing it on a miss. `draw` runs without the lock.
    template <typename Draw> QImage obtain(const QString& key, Draw&& draw) {
        if (auto hit = find(key)) return *hit;
        QImage image = draw();
        if (!image.isNull()) insert(key, image);
        return image;
    }

    // The frame renderer's cache: backgrounds, stages and bubble art.
    static ImageCache& frames();

private:
    static constexpr qint64 kCostUnit = 1024; // QCache counts costs in qsizetype; kilobytes keep them small

    mutable std::mutex mutex_;
    mutable QCache<QString, QImage> cache_;
};

// A number in its shortest exact decimal form, for cache keys.
QString keyNumber(double value);

} // namespace vistrel
