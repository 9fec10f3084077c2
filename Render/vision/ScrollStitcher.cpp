#include "Render/vision/ScrollStitcher.h"

#include <QCoreApplication>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vistrel {
namespace {

constexpr std::uint64_t kHashBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kHashPrime = 0x100000001b3ULL;
constexpr int kLeastBand = 8;        // rows of a moving band worth matching
constexpr int kLeastOverlap = 8;     // rows two frames must share
constexpr int kLeastInformative = 4; // rows with content needed to score a shift
constexpr double kStillShare = 0.98; // matching rows at shift 0 that make a frame a duplicate
constexpr double kNearTie = 0.005;   // scores this close to the best count as ties
constexpr QImage::Format kFormat = QImage::Format_RGBA8888_Premultiplied;

} // namespace

QString ScrollStitcher::nothingToLineUpText() {
    return QCoreApplication::translate("ScrollStitcher",
                                       "There's nothing to line up in this part of the page.");
}

QString ScrollStitcher::didNotLineUpText() {
    return QCoreApplication::translate("ScrollStitcher", "This frame didn't line up with the last one.");
}

ScrollStitcher::ScrollStitcher(Options options, std::unique_ptr<ImageRegistration> registration)
    : options_(options), registration_(std::move(registration)) {
    if (options_.useVision && !registration_) registration_ = ImageRegistration::make();
}

std::optional<ScrollStitcher::Buffer> ScrollStitcher::draw(const QImage& frame) const {
    const QImage pixels = frame.convertToFormat(kFormat);
    if (pixels.isNull() || pixels.width() != width_ || pixels.height() != frameHeight_) return std::nullopt;
    Buffer buffer(std::size_t(frameHeight_) * rowBytes());
    for (int y = 0; y < frameHeight_; ++y)
        std::memcpy(buffer.data() + std::size_t(y) * rowBytes(), pixels.constScanLine(y), rowBytes());
    return buffer;
}

std::vector<std::uint64_t> ScrollStitcher::hashRows(const Buffer& buffer) const {
    std::vector<std::uint64_t> hashes(static_cast<std::size_t>(frameHeight_));
    const std::size_t words = rowBytes() / 8;
    for (int r = 0; r < frameHeight_; ++r) {
        const std::uint8_t* p = row(buffer, r);
        std::uint64_t h = kHashBasis;
        for (std::size_t i = 0; i < words; ++i) {
            h = (h ^ qFromLittleEndian<std::uint64_t>(p + i * 8)) * kHashPrime;
            h ^= h >> 29;
        }
        for (std::size_t i = words * 8; i < rowBytes(); ++i)
            h = (h ^ p[i]) * kHashPrime;
        hashes[std::size_t(r)] = h;
    }
    return hashes;
}

// Header and footer rows must match exactly, not only by hash: they are kept as they are.
bool ScrollStitcher::rowsEqual(const Buffer& a, const std::vector<std::uint64_t>& ha, int r) const {
    return ha[std::size_t(r)] == lastHashes_[std::size_t(r)] &&
           std::memcmp(row(a, r), row(last_, r), rowBytes()) == 0;
}

QImage ScrollStitcher::imageOf(const Buffer& buffer) const {
    return QImage(buffer.data(), width_, int(buffer.size() / rowBytes()), qsizetype(rowBytes()), kFormat);
}

std::optional<int> ScrollStitcher::registrationHint(const Buffer& now) const {
    if (!registration_) return std::nullopt;
    const auto shift = registration_->verticalShift(imageOf(last_), imageOf(now));
    if (!shift || !std::isfinite(*shift)) return std::nullopt;
    const double rounded = std::round(std::abs(*shift));
    if (rounded < 1 || rounded > frameHeight_) return std::nullopt;
    return int(rounded);
}

bool ScrollStitcher::checkCap() {
    const std::int64_t limit = options_.keepHeader ? options_.maxHeight - footer_.value_or(0)
                                                   : options_.maxHeight + header_.value_or(0);
    if (canvasRows_ < limit) return false;
    canvasRows_ = std::max<std::int64_t>(limit, 1);
    canvas_.resize(std::size_t(canvasRows_) * rowBytes());
    isCapped_ = true;
    return true;
}

ScrollStitcher::FrameResult ScrollStitcher::add(const QImage& frame) {
    using Kind = FrameResult::Kind;
    ++offeredFrames_;
    if (acceptedFrames_ == 0) {
        if (frame.width() < 1 || frame.height() < 1) return FrameResult::of(Kind::wrongSize);
        width_ = frame.width();
        frameHeight_ = frame.height();
    }
    if (frame.width() != width_ || frame.height() != frameHeight_) return FrameResult::of(Kind::wrongSize);
    std::optional<Buffer> drawn = draw(frame);
    if (!drawn) return FrameResult::of(Kind::wrongSize);
    if (isCapped_) return FrameResult::of(Kind::capped);
    Buffer& now = *drawn;
    std::vector<std::uint64_t> hashes = hashRows(now);
    const int n = frameHeight_;

    if (acceptedFrames_ == 0) {
        canvas_ = now;
        last_ = std::move(now);
        canvasRows_ = n;
        lastHashes_ = std::move(hashes);
        lastOffset_ = 0;
        acceptedFrames_ = 1;
        checkCap();
        return FrameResult::of(Kind::started);
    }

    // Rows that stayed put at the top and bottom.
    int top = 0;
    while (top < n && rowsEqual(now, hashes, top))
        ++top;
    if (top == n) return FrameResult::of(Kind::duplicate);
    int bottom = 0;
    while (bottom < n - top && rowsEqual(now, hashes, n - 1 - bottom))
        ++bottom;
    const int H = header_ ? std::min(top, *header_) : top;
    const int F = footer_ ? std::min(bottom, *footer_) : bottom;
    const int E = n - F;
    const int band = E - H;
    if (band < kLeastBand) return FrameResult::of(Kind::duplicate);
    const int overlap = std::max(kLeastOverlap, int(band * options_.minOverlap));
    const int M = band - overlap;
    std::optional<int> hint;
    if (options_.useVision) hint = registrationHint(now);

    // Rows with content: a row of one colour can't say how far the page moved.
    std::vector<int> informative;
    for (int r = H; r < E; ++r) {
        const std::uint8_t* p = row(now, r);
        for (int x = 1; x < width_; ++x)
            if (std::memcmp(p, p + std::size_t(x) * 4, 4) != 0) {
                informative.push_back(r);
                break;
            }
    }
    if (int(informative.size()) < kLeastInformative) return FrameResult::rejected(nothingToLineUpText());

    if (M >= 0) {
        int same = 0;
        for (const int r : informative)
            same += hashes[std::size_t(r)] == lastHashes_[std::size_t(r)];
        if (double(same) / double(informative.size()) >= kStillShare) return FrameResult::of(Kind::duplicate);
    }

    // Row r of this frame showing row r + s of the last one means the page moved up by s rows.
    struct Score {
        int shift;
        int count;
        double value;
    };
    const auto score = [&](int s) {
        int count = 0, matched = 0;
        for (const int r : informative) {
            if (r + s >= E) break;
            ++count;
            matched += hashes[std::size_t(r)] == lastHashes_[std::size_t(r + s)];
        }
        return Score{s, count, count > 0 ? double(matched) / count : 0};
    };

    std::optional<int> dy;
    if (hint) {
        double best = -1;
        for (const int candidate : {*hint, *hint - 1, *hint + 1, *hint - 2, *hint + 2}) {
            if (candidate < 1) continue;
            const Score sc = candidate > M ? Score{candidate, 0, -1} : score(candidate);
            const double value = sc.count < kLeastInformative ? -1 : sc.value;
            if (value >= options_.minConfidence && value > best) {
                best = value;
                dy = candidate;
            }
        }
    }
    if (!dy) {
        std::vector<Score> kept;
        for (int s = 1; s <= M; ++s) {
            const Score sc = score(s);
            if (sc.count >= kLeastInformative && sc.value > 0) kept.push_back(sc);
        }
        if (kept.empty()) return FrameResult::rejected(didNotLineUpText());
        const auto best = std::max_element(kept.begin(), kept.end(),
                                           [](const Score& a, const Score& b) { return a.value < b.value; });
        if (best->value < options_.minConfidence) return FrameResult::rejected(didNotLineUpText());
        const int reference = hint ? *hint : lastDY_ > 0 ? lastDY_ : best->shift;
        for (const Score& sc : kept) {
            if (sc.value < best->value - kNearTie) continue;
            if (!dy || std::abs(sc.shift - reference) < std::abs(*dy - reference)) dy = sc.shift;
        }
    }

    // Accept: append the rows below what the canvas already holds.
    header_ = H;
    footer_ = F;
    const std::int64_t offset = lastOffset_ + *dy;
    const std::int64_t contentEnd = lastOffset_ + n - F;
    if (contentEnd < canvasRows_) {
        canvasRows_ = contentEnd;
        canvas_.resize(std::size_t(canvasRows_) * rowBytes());
    }
    // Rows the last frame lent to its footer that turn out to scroll (a run of rows that happened
    // to match) would leave a hole between the canvas and this frame's band: the last frame shows
    // them, so they fill it, and the canvas stays one row per canvas position.
    if (canvasRows_ < offset + H) {
        canvas_.insert(canvas_.end(), row(last_, canvasRows_ - lastOffset_), row(last_, offset + H - lastOffset_));
        canvasRows_ = offset + H;
    }
    const std::int64_t firstNew = std::max<std::int64_t>(H, canvasRows_ - offset);
    int rows = 0;
    if (firstNew < E) {
        rows = int(E - firstNew);
        canvas_.insert(canvas_.end(), row(now, firstNew), row(now, E));
        canvasRows_ = offset + E;
    }
    last_ = std::move(now);
    lastHashes_ = std::move(hashes);
    lastOffset_ = offset;
    lastDY_ = *dy;
    ++acceptedFrames_;
    if (checkCap()) return FrameResult::of(Kind::capped);
    return FrameResult::appended(*dy, rows);
}

std::vector<ScrollStitcher::Range> ScrollStitcher::outputRows(std::int64_t& cut, std::int64_t& total) const {
    std::vector<Range> ranges;
    cut = 0;
    total = 0;
    const std::int64_t n = frameHeight_;
    if (acceptedFrames_ == 0) return ranges;
    if (acceptedFrames_ == 1) {
        ranges.push_back({&last_, 0, n});
    } else {
        const std::int64_t footer = footer_.value_or(0);
        const std::int64_t C = std::min(canvasRows_, lastOffset_ + n - footer);
        if (C > 0) ranges.push_back({&canvas_, 0, C});
        if (options_.keepHeader && footer > 0) {
            const std::int64_t from = std::max(C - lastOffset_, n - footer);
            if (from < n) ranges.push_back({&last_, std::max<std::int64_t>(from, 0), n});
        }
    }
    for (const Range& r : ranges)
        total += r.end - r.first;
    if (!options_.keepHeader && acceptedFrames_ >= 2 && header_ && *header_ < total) cut = *header_;
    return ranges;
}

int ScrollStitcher::stitchedHeight() const {
    if (acceptedFrames_ == 0) return 0;
    std::int64_t height = frameHeight_;
    if (acceptedFrames_ > 1) {
        const std::int64_t C = std::min(canvasRows_, lastOffset_ + frameHeight_ - footer_.value_or(0));
        height = options_.keepHeader ? C + footer_.value_or(0)
                                     : std::max<std::int64_t>(0, C - header_.value_or(0));
    }
    return int(std::clamp<std::int64_t>(height, 0, std::max<std::int64_t>(options_.maxHeight, 0)));
}

QImage ScrollStitcher::result() const {
    std::int64_t cut = 0, total = 0;
    const std::vector<Range> ranges = outputRows(cut, total);
    const std::int64_t end = std::min(total, options_.maxHeight + cut);
    if (end - cut < 1) return {};
    QImage image(width_, int(end - cut), kFormat);
    if (image.isNull()) return {};
    std::int64_t joined = 0;
    for (const Range& range : ranges)
        for (std::int64_t r = range.first; r < range.end; ++r, ++joined)
            if (joined >= cut && joined < end)
                std::memcpy(image.scanLine(int(joined - cut)), row(*range.source, r), rowBytes());
    return image;
}

QImage ScrollStitcher::preview(int width) const {
    std::int64_t cut = 0, total = 0;
    const std::vector<Range> ranges = outputRows(cut, total);
    const std::int64_t end = std::min(total, options_.maxHeight + cut);
    const std::int64_t shown = end - cut;
    if (shown < 1) return {};
    const double scale = std::min(1.0, double(std::max(width, 1)) / std::max(width_, 1));
    const int W = std::max(1, int(width_ * scale));
    const int R = int(std::max<std::int64_t>(1, std::int64_t(shown * scale)));
    QImage image(W, R, kFormat);
    if (image.isNull()) return {};
    std::size_t range = 0;
    std::int64_t rangeStart = 0; // joined row of the range's first row
    for (int i = 0; i < R; ++i) {
        const std::int64_t joined = cut + std::min(shown - 1, std::int64_t((i + 0.5) / scale));
        while (joined >= rangeStart + (ranges[range].end - ranges[range].first)) {
            rangeStart += ranges[range].end - ranges[range].first;
            ++range;
        }
        const std::uint8_t* source = row(*ranges[range].source, ranges[range].first + (joined - rangeStart));
        auto* target = reinterpret_cast<std::uint32_t*>(image.scanLine(i));
        for (int j = 0; j < W; ++j) {
            const int x = std::min(width_ - 1, int((j + 0.5) / scale));
            std::memcpy(target + j, source + std::size_t(x) * 4, 4);
        }
    }
    return image;
}

} // namespace vistrel
