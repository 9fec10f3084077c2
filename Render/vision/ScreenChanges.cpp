#include "Render/vision/ScreenChanges.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>
#include <tuple>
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
// A scroll is wheel steps this close together; what it moved is read from just before its first
// step to this long after its last (or the next other input).
constexpr double kScrollGap = 1.0;
constexpr double kScrollSettle = 0.3;

bool channelsDiffer(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kChannelChange || std::abs(qGreen(a) - qGreen(b)) > kChannelChange ||
           std::abs(qBlue(a) - qBlue(b)) > kChannelChange;
}

// What one key or click needs of the picture: the frame before it against each frame after it,
// in turn, until one differs (a key has one, a click one for each of its effect times).
struct Look {
    enum class Kind { key, click, scroll };
    Kind kind = Kind::key;
    std::size_t index = 0; // into the log's keys, clicks or scrolls
    double before = 0;
    std::vector<double> after;
    std::size_t count = 1; // the wheel steps of a scroll, from `index`
};

std::vector<Look> looksOf(const InputLog& log) {
    // When the next key, click or scroll after a time comes: what changes from then on is its doing.
    std::vector<double> inputs;
    for (const KeyEvent& key : log.keys) inputs.push_back(key.t);
    for (const ClickEvent& click : log.clicks) inputs.push_back(click.t);
    for (const ScrollEvent& scroll : log.scrolls) inputs.push_back(scroll.t);
    std::sort(inputs.begin(), inputs.end());
    const auto nextInput = [&inputs](double t) {
        const auto next = std::upper_bound(inputs.begin(), inputs.end(), t);
        return next == inputs.end() ? std::numeric_limits<double>::infinity() : *next;
    };

    std::vector<Look> looks;
    for (std::size_t k = 0; k < log.keys.size(); ++k) {
        const KeyEvent& key = log.keys[k];
        if (!key.isTyping || key.textFocus) continue;
        double echoed = key.t + kKeyEcho;
        if (k + 1 < log.keys.size())
            echoed = std::min(echoed, std::max(log.keys[k + 1].t - kBeforeKey, key.t));
        looks.push_back({Look::Kind::key, k, key.t - kBeforeKey, {echoed}});
    }
    for (std::size_t c = 0; c < log.clicks.size(); ++c) {
        const ClickEvent& click = log.clicks[c];
        if (click.button != MouseButton::left) continue;
        // Input right after the click leaves nothing to tell its effect by.
        const double until = nextInput(click.t) - kBeforeKey;
        if (!(until > click.t)) continue;
        Look look{Look::Kind::click, c, click.t - kBeforeClick, {}};
        for (const double after : kClickEffects) look.after.push_back(std::min(click.t + after, until));
        looks.push_back(std::move(look));
    }
    for (std::size_t first = 0; first < log.scrolls.size();) {
        std::size_t last = first;
        while (last + 1 < log.scrolls.size() && log.scrolls[last + 1].t >= log.scrolls[last].t &&
               log.scrolls[last + 1].t - log.scrolls[last].t <= kScrollGap)
            ++last;
        const double end = log.scrolls[last].t;
        double after = end + kScrollSettle;
        for (double next = nextInput(end); next < after; next = nextInput(next)) {
            const bool ownStep = std::any_of(log.scrolls.begin() + std::ptrdiff_t(first),
                                             log.scrolls.begin() + std::ptrdiff_t(last) + 1,
                                             [next](const ScrollEvent& s) { return s.t == next; });
            if (!ownStep) {
                after = std::max(next - kBeforeKey, end);
                break;
            }
        }
        looks.push_back({Look::Kind::scroll, first, log.scrolls[first].t - kBeforeKey, {after}, last - first + 1});
        first = last + 1;
    }
    std::stable_sort(looks.begin(), looks.end(), [](const Look& a, const Look& b) { return a.before < b.before; });
    return looks;
}

// Reads the looks from `first` to `last` (an index range of `looks`) with one reader: every
// frame they need, in time order, each once; a look's frames wait only until it is settled.
void readLooks(InputLog& log, const std::vector<Look>& looks, std::size_t first, std::size_t last,
               const FrameAt& frameAt) {
    struct Request {
        double time;
        std::size_t look;
        std::size_t slot; // 0 the frame before, then each frame after
    };
    std::vector<Request> requests;
    for (std::size_t i = first; i < last; ++i) {
        requests.push_back({looks[i].before, i, 0});
        for (std::size_t a = 0; a < looks[i].after.size(); ++a) requests.push_back({looks[i].after[a], i, a + 1});
    }
    std::sort(requests.begin(), requests.end(), [](const Request& a, const Request& b) {
        return std::tie(a.time, a.look, a.slot) < std::tie(b.time, b.look, b.slot);
    });

    struct Progress {
        std::optional<QImage> before;
        bool settled = false;
    };
    std::vector<Progress> progress(last - first);
    std::optional<double> frameTime;
    std::optional<QImage> frame;
    for (const Request& request : requests) {
        Progress& look = progress[request.look - first];
        if (look.settled) continue;
        if (frameTime != request.time) {
            frame = frameAt(std::max(request.time, 0.0));
            if (frame) *frame = frame->convertToFormat(QImage::Format_RGB32);
            frameTime = request.time;
        }
        // Without a picture nothing is claimed.
        if (!frame) {
            look = {std::nullopt, true};
            continue;
        }
        if (request.slot == 0) {
            look.before = frame;
            continue;
        }
        const Look& wanted = looks[request.look];
        if (wanted.kind == Look::Kind::scroll) {
            if (const std::optional<NRect> moved = changedBox(*look.before, *frame))
                for (std::size_t s = wanted.index; s < wanted.index + wanted.count; ++s)
                    log.scrolls[s].contentBox = moved;
            look = {std::nullopt, true};
            continue;
        }
        const std::optional<NRect> box = changedBox(*look.before, *frame);
        if (wanted.kind == Look::Kind::key) {
            if (box && box->width <= kLargestEchoWidth && box->height <= kLargestEchoHeight)
                log.keys[wanted.index].textFocus = box->center();
            look = {std::nullopt, true};
        } else if (box || request.slot == wanted.after.size()) {
            log.clicks[wanted.index].screenChanged = box.has_value();
            look = {std::nullopt, true};
        }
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
    const std::vector<Look> looks = looksOf(log);
    readLooks(log, looks, 0, looks.size(), frameAt);
}

void read(InputLog& log, const FrameSource& readers, int threads) {
    if (!readers) return;
    const std::vector<Look> looks = looksOf(log);
    const std::size_t parts = std::min<std::size_t>(std::max(threads, 1), std::max<std::size_t>(looks.size(), 1));
    std::vector<FrameAt> frameAts;
    for (std::size_t part = 0; part < parts; ++part) frameAts.push_back(readers());
    // Each stretch settles its own keys and clicks: no two threads write the same event.
    std::vector<std::jthread> workers;
    for (std::size_t part = 1; part < parts; ++part)
        if (frameAts[part])
            workers.emplace_back([&, part] {
                const std::size_t first = looks.size() * part / parts, last = looks.size() * (part + 1) / parts;
                readLooks(log, looks, first, last, frameAts[part]);
            });
    if (frameAts[0]) readLooks(log, looks, 0, looks.size() / parts, frameAts[0]);
}

} // namespace vistrel::ScreenChanges
