#include "Vistrel/studio/props/PropThumbs.h"

#include "Render/props/PropRenderer.h"

#include <QTimeZone>

#include <cmath>

namespace vistrel {
namespace {

constexpr double stillSeconds = 1.4;
constexpr double lifeSeconds = 10;
constexpr double fill = 0.74;

} // namespace

PropThumbs& PropThumbs::shared() {
    static PropThumbs* thumbs = new PropThumbs(); // kept for the life of the process
    return *thumbs;
}

QString PropThumbs::key(const QString& id, const RGBAColor& color, std::optional<int> frame, double side) {
    // A whole side keeps one decimal ("64.0"); any other shows its shortest exact digits.
    const QString sideText = std::floor(side) == side ? QString::number(side, 'f', 1) : QString::number(side, 'g', QLocale::FloatingPointShortest);
    return id + u'|' + color.hexString() + u'|' + QString::number(frame.value_or(-1)) + u'|' + sideText;
}

int PropThumbs::frameAt(const QDateTime& now) {
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    const double seconds = double(reference.msecsTo(now)) / 1000.0;
    const auto frame = static_cast<long long>(std::floor(seconds * framesPerSecond)) % frameCount;
    return static_cast<int>(frame < 0 ? frame + frameCount : frame);
}

bool PropThumbs::contains(const QString& key) const {
    std::lock_guard lock(mutex_);
    return cache_.contains(key);
}

void PropThumbs::dropAll() {
    std::lock_guard lock(mutex_);
    cache_.clear();
}

QImage PropThumbs::picture(const QString& id, const RGBAColor& color, std::optional<int> frame, double side) {
    const QString name = key(id, color, frame, side);
    {
        std::lock_guard lock(mutex_);
        if (const QImage* cached = cache_.object(name)) return *cached;
    }
    PropRenderer::Thumbnail request;
    request.id = id;
    request.width = side;
    request.height = side;
    request.scale = pixelScale;
    request.color = color;
    request.time = frame ? double(*frame) / framesPerSecond : stillSeconds;
    request.duration = lifeSeconds;
    request.fill = fill;
    std::optional<QImage> drawn = PropRenderer::thumbnail(request);
    if (!drawn || drawn->isNull()) return {};
    drawn->setDevicePixelRatio(pixelScale);
    std::lock_guard lock(mutex_);
    cache_.insert(name, new QImage(*drawn));
    return *drawn;
}

} // namespace vistrel
