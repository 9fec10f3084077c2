#include "Render/vision/ScreenChanges.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace vistrel::ScreenChanges {
namespace {

// A channel that moves by more than this has changed; less is the video's compression noise.
constexpr int kChannelChange = 40;
// Pixels are judged in blocks: a block changed when this many of its pixels did, so that a
// stray noisy pixel changes nothing.
constexpr int kBlock = 8;
constexpr int kChangedPixelsPerBlock = 2;

// A typed key's echo: read from just before the press to this long after (or the next key).
constexpr double kBeforeKey = 0.05;
constexpr double kKeyEcho = 0.3;
// A key's change larger than this is not its echo: the page scrolled or a window redrew.
constexpr double kLargestEchoWidth = 0.5;
constexpr double kLargestEchoHeight = 0.12;
// A click's effect: the picture before it against the picture at these times after it, or just
// before the next input, whose effect what changes then would be.
constexpr double kBeforeClick = 0.05;
constexpr double kClickEffects[] = {0.4, 1.0};

bool channelsDiffer(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kChannelChange || std::abs(qGreen(a) - qGreen(b)) > kChannelChange ||
           std::abs(qBlue(a) - qBlue(b)) > kChannelChange;
}

// The last few frames read, so that a key's "after" serves as the next key's "before" and a
// click's "before" is read once.
class FrameCache {
public:
    explicit FrameCache(const FrameAt& frameAt) : frameAt_(frameAt) {}
    std::optional<QImage> at(double seconds) {
        for (const auto& [time, frame] : kept_)
            if (time == seconds) return frame;
        std::optional<QImage> frame = frameAt_(std::max(seconds, 0.0));
        if (frame) *frame = frame->convertToFormat(QImage::Format_RGB32);
        if (kept_.size() == kKept) kept_.erase(kept_.begin());
        kept_.emplace_back(seconds, frame);
        return frame;
    }

private:
    static constexpr std::size_t kKept = 3;
    const FrameAt& frameAt_;
    std::vector<std::pair<double, std::optional<QImage>>> kept_;
};

std::optional<NRect> changeBetween(FrameCache& frames, double from, double to) {
    const std::optional<QImage> before = frames.at(from);
    const std::optional<QImage> after = frames.at(to);
    if (!before || !after) return std::nullopt;
    return changedBox(*before, *after);
}

void readTyping(InputLog& log, FrameCache& frames) {
    for (std::size_t k = 0; k < log.keys.size(); ++k) {
        KeyEvent& key = log.keys[k];
        if (!key.isTyping || key.textFocus) continue;
        double echoed = key.t + kKeyEcho;
        if (k + 1 < log.keys.size())
            echoed = std::min(echoed, std::max(log.keys[k + 1].t - kBeforeKey, key.t));
        const std::optional<NRect> box = changeBetween(frames, key.t - kBeforeKey, echoed);
        if (box && box->width <= kLargestEchoWidth && box->height <= kLargestEchoHeight)
            key.textFocus = box->center();
    }
}

// When the next key, click or scroll after `t` comes: what changes from then on is its doing.
double nextInput(const InputLog& log, double t) {
    double next = std::numeric_limits<double>::infinity();
    for (const KeyEvent& key : log.keys)
        if (key.t > t) next = std::min(next, key.t);
    for (const ClickEvent& click : log.clicks)
        if (click.t > t) next = std::min(next, click.t);
    for (const ScrollEvent& scroll : log.scrolls)
        if (scroll.t > t) next = std::min(next, scroll.t);
    return next;
}

void readClicks(InputLog& log, FrameCache& frames) {
    for (ClickEvent& click : log.clicks) {
        if (click.button != MouseButton::left) continue;
        const double until = nextInput(log, click.t) - kBeforeKey;
        bool changed = false;
        // Input right after the click leaves nothing to tell its effect by.
        bool read = until > click.t;
        for (const double after : kClickEffects) {
            if (!read) break;
            const double at = std::min(click.t + after, until);
            const std::optional<QImage> before = frames.at(click.t - kBeforeClick);
            const std::optional<QImage> later = frames.at(at);
            if (!before || !later) {
                read = false;
                break;
            }
            if (changedBox(*before, *later)) {
                changed = true;
                break;
            }
        }
        if (read) click.screenChanged = changed;
    }
}

} // namespace

namespace {

// Which blocks of the picture changed, row by row.
struct ChangedBlocks {
    int width = 0;
    int height = 0;
    int columns = 0;
    int rows = 0;
    std::vector<unsigned char> changed;

    bool at(int column, int row) const { return changed[std::size_t(row * columns + column)] != 0; }
    // The blocks from (left, top) to (right, bottom), inclusive, as fractions of the picture.
    NRect box(int left, int top, int right, int bottom) const {
        const double x0 = double(left * kBlock) / width;
        const double x1 = double(std::min((right + 1) * kBlock, width)) / width;
        const double y0 = double(top * kBlock) / height;
        const double y1 = double(std::min((bottom + 1) * kBlock, height)) / height;
        return NRect{x0, y0, x1 - x0, y1 - y0};
    }
};

std::optional<ChangedBlocks> changedBlocks(const QImage& before, const QImage& after) {
    if (before.size() != after.size() || before.isNull()) return std::nullopt;
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    ChangedBlocks blocks;
    blocks.width = a.width();
    blocks.height = a.height();
    blocks.columns = (blocks.width + kBlock - 1) / kBlock;
    blocks.rows = (blocks.height + kBlock - 1) / kBlock;
    blocks.changed.assign(std::size_t(blocks.columns * blocks.rows), 0);
    std::vector<int> counts(std::size_t(blocks.columns), 0);
    for (int row = 0; row < blocks.rows; ++row) {
        std::fill(counts.begin(), counts.end(), 0);
        bool any = false;
        const int blockTop = row * kBlock;
        for (int y = blockTop; y < std::min(blockTop + kBlock, blocks.height); ++y) {
            const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            if (std::memcmp(rowA, rowB, std::size_t(blocks.width) * sizeof(QRgb)) == 0) continue;
            for (int x = 0; x < blocks.width; ++x)
                if (rowA[x] != rowB[x] && channelsDiffer(rowA[x], rowB[x])) {
                    ++counts[std::size_t(x / kBlock)];
                    any = true;
                }
        }
        if (!any) continue;
        for (int c = 0; c < blocks.columns; ++c)
            if (counts[std::size_t(c)] >= kChangedPixelsPerBlock) blocks.changed[std::size_t(row * blocks.columns + c)] = 1;
    }
    return blocks;
}

} // namespace

std::optional<NRect> changedBox(const QImage& before, const QImage& after) {
    const std::optional<ChangedBlocks> blocks = changedBlocks(before, after);
    if (!blocks) return std::nullopt;
    int left = blocks->columns, right = -1, top = blocks->rows, bottom = -1;
    for (int row = 0; row < blocks->rows; ++row)
        for (int c = 0; c < blocks->columns; ++c) {
            if (!blocks->at(c, row)) continue;
            left = std::min(left, c);
            right = std::max(right, c);
            top = std::min(top, row);
            bottom = row;
        }
    if (right < 0) return std::nullopt;
    return blocks->box(left, top, right, bottom);
}

std::vector<NRect> changedPlaces(const QImage& before, const QImage& after) {
    const std::optional<ChangedBlocks> blocks = changedBlocks(before, after);
    std::vector<NRect> places;
    if (!blocks) return places;
    // Changed blocks that touch, corners and a block's gap included, are one place.
    constexpr int kJoin = 2;
    std::vector<unsigned char> seen(blocks->changed.size(), 0);
    std::vector<std::pair<int, int>> pending;
    for (int row = 0; row < blocks->rows; ++row)
        for (int c = 0; c < blocks->columns; ++c) {
            const std::size_t index = std::size_t(row * blocks->columns + c);
            if (!blocks->changed[index] || seen[index]) continue;
            seen[index] = 1;
            pending.assign(1, {c, row});
            int left = c, right = c, top = row, bottom = row;
            while (!pending.empty()) {
                const auto [pc, pr] = pending.back();
                pending.pop_back();
                left = std::min(left, pc);
                right = std::max(right, pc);
                top = std::min(top, pr);
                bottom = std::max(bottom, pr);
                for (int r = std::max(0, pr - kJoin); r <= std::min(blocks->rows - 1, pr + kJoin); ++r)
                    for (int k = std::max(0, pc - kJoin); k <= std::min(blocks->columns - 1, pc + kJoin); ++k) {
                        const std::size_t near = std::size_t(r * blocks->columns + k);
                        if (!blocks->changed[near] || seen[near]) continue;
                        seen[near] = 1;
                        pending.emplace_back(k, r);
                    }
            }
            places.push_back(blocks->box(left, top, right, bottom));
        }
    return places;
}

void read(InputLog& log, const FrameAt& frameAt) {
    if (!frameAt) return;
    FrameCache frames(frameAt);
    readTyping(log, frames);
    readClicks(log, frames);
}

} // namespace vistrel::ScreenChanges
