#include "Render/vision/PersonMasker.h"

#include "Render/vision/PersonGuess.h"

#include <algorithm>
#include <cmath>

namespace vistrel {
namespace {

// Time constants (seconds) of the face box and of the mask: long enough to hide a detector's
// jitter and a pixel flipping for one picture, short enough that the outline keeps up with
// someone leaning across.
constexpr double kFaceEase = 0.1;
constexpr double kMaskEase = 0.05;
// A face found this far (in face widths) from the one followed is someone else, or a mistake.
constexpr double kFarestStep = 1.5;
// A found face this much larger or smaller, or this far away, is taken as it is, not eased to.
constexpr double kJumpScale = 1.5, kJumpDistance = 0.75;
// A followed face is looked for again with its box about this many pixels wide.
constexpr double kFollowedFaceSide = 36;
// A step of this much of the face's width or more is followed at once.
constexpr double kMovingStep = 0.25;
// Colour rounds of a cut: more for a picture on its own than for one that follows a mask.
constexpr int kRoundsAlone = 3, kRoundsFollowing = 1;
// The stretched mask's edge is tightened to the levels between these.
constexpr float kEdgeLow = 0.25f, kEdgeHigh = 0.75f;
// The mask counts as the whole picture once it is this white everywhere.
constexpr float kWhole = 0.99f;

double ease(double dt, double timeConstant) {
    return 1 - std::exp(-std::max(dt, 0.0) / timeConstant);
}

// Smaller pictures hold no face the detector could find.
constexpr int kSmallestSide = 32;

QSize cutSizeFor(QSize picture) {
    const double scale = std::min(1.0, double(PersonMasker::kCutSide) / std::max(picture.width(), picture.height()));
    return {std::max(1, int(std::lround(picture.width() * scale))),
            std::max(1, int(std::lround(picture.height() * scale)))};
}

QImage scaledDown(const QImage& picture, int longSide) {
    QImage image = picture;
    if (std::max(image.width(), image.height()) > longSide)
        image = image.scaled(longSide, longSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(1);
    return image;
}

QRectF lerp(const QRectF& from, const QRectF& to, double t) {
    const auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()), mix(from.height(), to.height())};
}

double distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

PersonMasker::Backends PersonMasker::systemBackends() {
    return {FaceDetector::system(), ForegroundSegmenter::system()};
}

PersonMasker::PersonMasker(Backends backends) : backends_(std::move(backends)) {}

void PersonMasker::restart() {
    face_.reset();
    lastTime_.reset();
    mask_.clear();
    lastMask_ = QImage();
}

QImage PersonMasker::single(const QImage& picture, const Backends& backends) {
    PersonMasker masker(backends);
    return masker.next(picture, 0);
}

std::optional<QRectF> PersonMasker::findFace(const QImage& picture, QSize cutSize, Search search) const {
    // The part of the picture looked at, in cut pixels: all of it, or the followed face grown by
    // a face on every side.
    QRectF area(QPointF(0, 0), QSizeF(cutSize));
    if (search == Search::aroundFace && face_) {
        const double grow = std::max(face_->width(), face_->height());
        area = face_->adjusted(-grow, -grow, grow, grow).intersected(area);
    }
    const double toPicture = double(picture.width()) / cutSize.width();
    const QRect part = QRectF(area.topLeft() * toPicture, area.size() * toPicture).toAlignedRect().intersected(picture.rect());
    if (part.isEmpty()) return std::nullopt;
    QImage looked = part == picture.rect() ? picture : picture.copy(part);
    if (search == Search::aroundFace) {
        // The face is known to be there at about its size: a few pixels more than the
        // detector's smallest window find it again, at a fraction of the cost.
        const double shrink = kFollowedFaceSide / (face_->width() * toPicture);
        if (shrink < 1)
            looked = looked.scaled(std::max(1, int(looked.width() * shrink)), std::max(1, int(looked.height() * shrink)),
                                   Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    const std::vector<FaceDetector::Face> faces = backends_.faces->detect(looked);
    const QRectF inCut(QPointF(part.topLeft()) / toPicture, QSizeF(part.size()) / toPicture);
    std::optional<QRectF> best;
    for (const FaceDetector::Face& face : faces) {
        const QRectF box(inCut.x() + face.box.x() * inCut.width(), inCut.y() + face.box.y() * inCut.height(),
                         face.box.width() * inCut.width(), face.box.height() * inCut.height());
        if (box.isEmpty()) continue;
        if (face_) {
            // Keep to the person followed: the nearest face, and none that is far away.
            if (distance(box.center(), face_->center()) > kFarestStep * face_->width()) continue;
            if (!best || distance(box.center(), face_->center()) < distance(best->center(), face_->center()))
                best = box;
        } else if (!best || box.width() * box.height() > best->width() * best->height()) {
            best = box; // the largest face is the person in front of the camera
        }
    }
    return best;
}

void PersonMasker::followFace(const QRectF& found, double dt) {
    const bool jumped = !face_ || found.width() > kJumpScale * face_->width() ||
                        face_->width() > kJumpScale * found.width() ||
                        distance(found.center(), face_->center()) > kJumpDistance * face_->width();
    if (jumped) {
        face_ = found;
        return;
    }
    // Small steps are the detector's jitter and are eased away; larger ones are the person
    // moving, and the box keeps up with them.
    const double step = distance(found.center(), face_->center()) / face_->width();
    face_ = lerp(*face_, found, std::max(ease(dt, kFaceEase), std::min(1.0, step / kMovingStep)));
}

std::vector<float> PersonMasker::cut(const QImage& small) const {
    const QImage guess = PersonGuess::make(cutSize_, *face_, mask_);
    if (guess.isNull()) return {};
    const QImage cut = backends_.segmenter->segment(small, guess, mask_.empty() ? kRoundsAlone : kRoundsFollowing);
    const QImage& source = cut.isNull() ? guess : cut;
    std::vector<float> values(size_t(cutSize_.width()) * size_t(cutSize_.height()));
    for (int y = 0; y < cutSize_.height(); ++y) {
        const uchar* row = source.constScanLine(y);
        float* out = values.data() + size_t(y) * size_t(cutSize_.width());
        for (int x = 0; x < cutSize_.width(); ++x) {
            if (!cut.isNull()) {
                out[x] = row[x] / 255.0f;
            } else {
                const auto g = ForegroundSegmenter::Guess(row[x]);
                out[x] = g == ForegroundSegmenter::Guess::foreground ||
                                 g == ForegroundSegmenter::Guess::likelyForeground
                             ? 1.0f
                             : 0.0f;
            }
        }
    }
    return values;
}

QImage PersonMasker::maskImage(QSize size) const {
    // The cut's steps are rounded off by stretching it smoothly to the face search's size, and
    // the edge then tightened: a stretched mask alone fades over several of the cut's pixels,
    // which shows as a rim of the room around the person.
    const int w = cutSize_.width(), h = cutSize_.height();
    QImage image(size, QImage::Format_Grayscale8);
    const double sx = double(w) / size.width(), sy = double(h) / size.height();
    for (int y = 0; y < size.height(); ++y) {
        const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, double(h - 1));
        const int y0 = int(fy), y1 = std::min(y0 + 1, h - 1);
        const float ty = float(fy - y0);
        uchar* out = image.scanLine(y);
        for (int x = 0; x < size.width(); ++x) {
            const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, double(w - 1));
            const int x0 = int(fx), x1 = std::min(x0 + 1, w - 1);
            const float tx = float(fx - x0);
            const auto at = [&](int px, int py) { return mask_[size_t(py) * size_t(w) + size_t(px)]; };
            const float v = (at(x0, y0) * (1 - tx) + at(x1, y0) * tx) * (1 - ty) +
                            (at(x0, y1) * (1 - tx) + at(x1, y1) * tx) * ty;
            const float t = std::clamp((v - kEdgeLow) / (kEdgeHigh - kEdgeLow), 0.0f, 1.0f);
            out[x] = uchar(std::lround(t * t * (3 - 2 * t) * 255));
        }
    }
    return image;
}

QImage PersonMasker::next(const QImage& picture, double seconds) {
    if (!backends_.faces || !backends_.segmenter || std::min(picture.width(), picture.height()) < kSmallestSide) {
        restart();
        return {};
    }
    const QSize cutSize = cutSizeFor(picture.size());
    const double dt = lastTime_ ? seconds - *lastTime_ : 0;
    if (lastTime_ && (dt < 0 || dt > kLongestGap || cutSize != cutSize_)) restart();
    if (lastTime_ && dt == 0) return lastMask_;
    cutSize_ = cutSize;
    lastTime_ = seconds;

    const QImage looked = scaledDown(picture, kDetectionSide);
    const bool everywhere = !face_ || seconds - lastLooked_ >= kLookEvery;
    if (everywhere) lastLooked_ = seconds;
    if (const auto found = findFace(looked, cutSize_, everywhere ? Search::everywhere : Search::aroundFace)) {
        found_ = *found;
        lastSeen_ = seconds;
    }
    if (lastSeen_ == seconds || (face_ && seconds - lastSeen_ <= kFaceHold)) followFace(found_, dt);
    if (!face_) return lastMask_ = QImage();

    const bool lost = seconds - lastSeen_ > kFaceHold;
    std::vector<float> target;
    if (lost) target.assign(size_t(cutSize_.width()) * size_t(cutSize_.height()), 1.0f);
    else target = cut(looked.scaled(cutSize_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (target.empty()) {
        restart();
        return {};
    }

    if (mask_.empty()) {
        mask_ = std::move(target);
    } else {
        const float a = float(ease(dt, lost ? kFadeOut : kMaskEase));
        for (size_t i = 0; i < mask_.size(); ++i) mask_[i] += a * (target[i] - mask_[i]);
    }
    if (lost && std::all_of(mask_.begin(), mask_.end(), [](float v) { return v >= kWhole; })) {
        restart();
        lastTime_ = seconds;
        return {};
    }
    return lastMask_ = maskImage(looked.size());
}

} // namespace vistrel
