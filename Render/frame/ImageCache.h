#pragma once

// A thread-safe cache of drawn images under text keys that carry every input of the drawing,
// so nothing is ever invalidated; the least recently used entries go once the byte limit is
// passed. Images are shared, never copied: QImage detaches before any write.
// A key is drawn once: threads that miss it while another draws it wait for that drawing, so
// the render threads starting an export together do not each draw the same canvas-sized image.
// A drawing must not obtain, directly or not, its own key. A thread waiting for a drawing gives
// its place in the global thread pool to others meanwhile (see findOrClaim).

#include <QCache>
#include <QImage>
#include <QSet>
#include <QString>

#include <condition_variable>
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
    // Forgets every stored image. A drawing under way still stores its image, and the threads
    // waiting for it still get it.
    void clear();

    // The image under `key`, drawing and storing it on a miss. `draw` runs without the lock.
    template <typename Draw> QImage obtain(const QString& key, Draw&& draw) {
        if (auto hit = findOrClaim(key)) return *hit;
        QImage image;
        try {
            image = draw();
        } catch (...) {
            settle(key, QImage());
            throw;
        }
        settle(key, image);
        return image;
    }

    // The frame renderer's cache: backgrounds, stages and bubble art.
    static ImageCache& frames();

private:
    // The stored image, or none once this thread has claimed the key to draw it (waiting while
    // another thread draws it).
    std::optional<QImage> findOrClaim(const QString& key);
    // Stores the claimed key's image (none: a failed drawing) and wakes the threads waiting for it.
    void settle(const QString& key, const QImage& image);

    static constexpr qint64 kCostUnit = 1024; // QCache counts costs in qsizetype; kilobytes keep them small
    static qsizetype costOf(const QImage& image);

    mutable std::mutex mutex_;
    mutable QCache<QString, QImage> cache_;
    std::condition_variable settled_;
    QSet<QString> drawing_; // keys claimed and not yet settled
};

// A number in its shortest exact decimal form, for cache keys.
QString keyNumber(double value);

} // namespace vistrel
