#pragma once

#include "Render/platform/ImageRegistration.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vistrel {

// Joins equally sized frames of a region scrolled downwards into one tall image. Each frame's
// still rows at the top and bottom (a sticky header and footer) are found, the scroll distance
// since the last accepted frame is measured by matching row hashes, and only the new rows are
// appended, up to a maximum height. Not synchronised: one owner calls it from one thread.
class ScrollStitcher {
public:
    struct Options {
        std::int64_t maxHeight = 20000;
        bool keepHeader = true;      // keep the first frame's header on top and the last footer below
        bool useVision = true;       // ask the image registration for a first guess of the distance
        double minConfidence = 0.85; // least share of matching rows for a shift to count
        double minOverlap = 0.06;    // least overlap of two frames, of the moving band's height
    };

    struct FrameResult {
        enum class Kind { appended, rejected, started, duplicate, capped, wrongSize };
        Kind kind = Kind::rejected;
        int dy = 0;     // appended: scroll distance since the last accepted frame
        int rows = 0;   // appended: rows added to the image (may be 0)
        QString reason; // rejected: why

        static FrameResult appended(int dy, int rows) { return {Kind::appended, dy, rows, {}}; }
        static FrameResult rejected(QString why) { return {Kind::rejected, 0, 0, std::move(why)}; }
        static FrameResult of(Kind kind) { return {kind, 0, 0, {}}; }
        bool operator==(const FrameResult&) const = default;
    };

    static QString nothingToLineUpText();
    static QString didNotLineUpText();

    // With `useVision` and no registration given, the system's registration is used.
    explicit ScrollStitcher(Options options, std::unique_ptr<ImageRegistration> registration = nullptr);

    FrameResult add(const QImage& frame);

    // The height result() would have now, never above maxHeight.
    int stitchedHeight() const;
    // The stitched image; null before the first accepted frame.
    QImage result() const;
    // The stitched image scaled down (never up) to at most `width` pixels wide by nearest
    // neighbour; a width below 1 counts as 1. Null before the first accepted frame.
    QImage preview(int width) const;

    const Options& options() const { return options_; }
    int width() const { return width_; }
    int frameHeight() const { return frameHeight_; }
    int acceptedFrames() const { return acceptedFrames_; }
    int offeredFrames() const { return offeredFrames_; }
    bool isCapped() const { return isCapped_; }
    std::optional<int> header() const { return header_; }
    std::optional<int> footer() const { return footer_; }

private:
    using Buffer = std::vector<std::uint8_t>;
    struct Range {
        const Buffer* source;
        std::int64_t first;
        std::int64_t end;
    };

    std::size_t rowBytes() const { return std::size_t(width_) * 4; }
    const std::uint8_t* row(const Buffer& buffer, std::int64_t r) const {
        return buffer.data() + std::size_t(r) * rowBytes();
    }
    std::optional<Buffer> draw(const QImage& frame) const;
    std::vector<std::uint64_t> hashRows(const Buffer& buffer) const;
    bool rowsEqual(const Buffer& a, const std::vector<std::uint64_t>& ha, int r) const;
    std::optional<int> registrationHint(const Buffer& now) const;
    QImage imageOf(const Buffer& buffer) const;
    bool checkCap();
    // The rows of the finished image, and the top rows to leave out.
    std::vector<Range> outputRows(std::int64_t& cut, std::int64_t& total) const;

    Options options_;
    std::unique_ptr<ImageRegistration> registration_;
    int width_ = 0;
    int frameHeight_ = 0;
    int acceptedFrames_ = 0;
    int offeredFrames_ = 0;
    bool isCapped_ = false;
    std::optional<int> header_;
    std::optional<int> footer_;
    Buffer canvas_;
    std::int64_t canvasRows_ = 0;
    Buffer last_;
    std::vector<std::uint64_t> lastHashes_;
    std::int64_t lastOffset_ = 0;
    int lastDY_ = 0;
};

} // namespace vistrel
