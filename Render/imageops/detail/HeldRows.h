#pragma once

#include <QImage>

#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>
#include <vector>

namespace vistrel::imageops::detail {

// Where a result made top to bottom puts its rows.
class RowTarget {
public:
    virtual ~RowTarget() = default;
    // Where to make row y; rows are made in increasing order.
    virtual uchar* next(int y) = 0;
    // Source rows before `row` are read no more.
    virtual void release(int row) = 0;
};

// The rows of a result made top to bottom. Made into the image they are made from, each row
// waits in a buffer of its own until no later row reads the source row it replaces, so only a
// few rows are ever held rather than a second image; made into another image, they go there at
// once.
class HeldRows final : public RowTarget {
public:
    // `out` has the source's size and format; it may be the source itself.
    HeldRows(const QImage& source, QImage& out)
        : bits_(out.bits()), stride_(out.bytesPerLine()), width_(out.width()),
          held_(bits_ == source.constBits()) {}

    HeldRows(const HeldRows&) = delete;
    HeldRows& operator=(const HeldRows&) = delete;
    // The rows still held are written when it goes.
    ~HeldRows() override { release(std::numeric_limits<int>::max()); }

    uchar* next(int y) override {
        if (!held_) return bits_ + y * stride_;
        std::vector<uint32_t> pixels;
        if (spare_.empty()) {
            pixels.resize(size_t(width_));
        } else {
            pixels = std::move(spare_.back());
            spare_.pop_back();
        }
        waiting_.push_back({y, std::move(pixels)});
        return reinterpret_cast<uchar*>(waiting_.back().pixels.data());
    }

    // The rows made in place of those source rows take their place.
    void release(int row) override {
        while (!waiting_.empty() && waiting_.front().y < row) {
            Row& done = waiting_.front();
            std::memcpy(bits_ + done.y * stride_, done.pixels.data(), size_t(width_) * 4);
            spare_.push_back(std::move(done.pixels));
            waiting_.pop_front();
        }
    }

private:
    struct Row {
        int y;
        std::vector<uint32_t> pixels;
    };

    uchar* bits_;
    qsizetype stride_;
    int width_;
    bool held_;
    std::deque<Row> waiting_;
    std::vector<std::vector<uint32_t>> spare_;
};

} // namespace vistrel::imageops::detail
