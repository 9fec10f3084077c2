#include "Render/imageops/detail/ShallowSmear.h"

#include "Render/imageops/detail/HeldRows.h"
#include "Render/imageops/detail/SteepSmear.h"
#include "Render/imageops/detail/TransposeKernels.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vistrel::imageops::detail {
namespace {

// Columns come and go in blocks of this many: a block's transposes read and write one cache line
// of every row of the image, and the two blocks and the smear's own rows stay within a core's L2
// cache together at the renderer's radii (with 32 they filled it, and the smear took 10 % longer
// at short radii).
constexpr int kBlock = 16;

const uint32_t* pixelsOf(const QImage& image) {
    return reinterpret_cast<const uint32_t*>(image.constBits());
}
uint32_t* pixelsOf(QImage& image) {
    return reinterpret_cast<uint32_t*>(image.bits());
}
ptrdiff_t strideOf(const QImage& image) {
    return image.bytesPerLine() / 4;
}

// The source's columns as rows, transposed a block at a time as the smear first asks for them.
// The smear asks for its rows in increasing order, each once (the first and last again for the
// rows it repeats past the image's edges), so one block is all it keeps.
class TransposedColumns final : public SmearSource {
public:
    explicit TransposedColumns(const QImage& source)
        : SmearSource(source.height(), source.width()), source_(source),
          block_(size_t(kBlock) * size_t(source.height())) {}

    const uint32_t* row(int y) override {
        for (; made_ <= y; made_ += kBlock) {
            const int columns = std::min(kBlock, height - made_);
            transposePixels(pixelsOf(source_) + made_, strideOf(source_), slot(made_), width, columns, width,
                            PrefetchRows::in);
        }
        return slot(y);
    }

private:
    uint32_t* slot(int y) { return block_.data() + size_t(y % kBlock) * size_t(width); }

    const QImage& source_;
    std::vector<uint32_t> block_;
    int made_ = 0;
};

// The smeared rows put back as the image's columns, a block at a time. A column goes back once
// its block is complete, after the smear has read its source column: so the image may be the
// source itself.
class TransposedBack final : public RowTarget {
public:
    explicit TransposedBack(QImage& out)
        : out_(out), length_(out.height()), block_(size_t(kBlock) * size_t(out.height())) {}
    TransposedBack(const TransposedBack&) = delete;
    TransposedBack& operator=(const TransposedBack&) = delete;
    ~TransposedBack() override { putBack(); }

    uchar* next(int y) override {
        if (y - first_ == kBlock) {
            putBack();
            first_ = y;
        }
        made_ = y - first_ + 1;
        return reinterpret_cast<uchar*>(block_.data() + size_t(y - first_) * size_t(length_));
    }
    void release(int) override {}

private:
    void putBack() {
        transposePixels(block_.data(), length_, pixelsOf(out_) + first_, strideOf(out_), length_, made_,
                        PrefetchRows::out);
        made_ = 0;
    }

    QImage& out_;
    const int length_;
    std::vector<uint32_t> block_;
    int first_ = 0, made_ = 0;
};

} // namespace

// Lines up to 45 degrees are the steep smear's lines in the transposed image. Rather than
// transposing the whole image there and back (two passes over memory that miss the cache on
// every write), the columns are transposed a block at a time as the smear reaches them, and the
// smeared rows go back a block at a time: both stay in the cache between the transposes, and
// the result may go into the source itself, with no second image.
void smearAlongRows(const QImage& source, double slope, double halfLength, EdgeMode edges, QImage& out) {
    TransposedColumns columns(source);
    TransposedBack smeared(out);
    smearAlongColumns(columns, slope, halfLength, edges, smeared);
}

} // namespace vistrel::imageops::detail
