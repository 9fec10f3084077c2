#include "Render/export/GIFFrame.h"

#include <algorithm>
#include <array>

namespace vistrel {

namespace {

constexpr int kMaxCode = 4095;

// Packs variable-width codes least significant bit first into data sub-blocks of 255 bytes.
class CodeOutput {
public:
    explicit CodeOutput(QByteArray& data) : data_(data) {}
    void write(int code, int width) {
        bits_ |= std::uint32_t(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            push(std::uint8_t(bits_ & 0xFF));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    void finish() {
        if (count_ > 0) push(std::uint8_t(bits_ & 0xFF));
        flushBlock();
        data_.append('\0'); // block terminator
    }

private:
    void push(std::uint8_t byte) {
        block_[std::size_t(blockSize_++)] = byte;
        if (blockSize_ == 255) flushBlock();
    }
    void flushBlock() {
        if (blockSize_ == 0) return;
        data_.append(char(blockSize_));
        data_.append(reinterpret_cast<const char*>(block_.data()), blockSize_);
        blockSize_ = 0;
    }

    QByteArray& data_;
    std::uint32_t bits_ = 0;
    int count_ = 0;
    std::array<std::uint8_t, 255> block_{};
    int blockSize_ = 0;
};

// The string table of the LZW coder: an open-addressed hash from (prefix code, next index) to
// the code of that string, a quarter full at most so probes stay short. Small enough to clear
// cheaply whenever the codes run out.
class StringTable {
public:
    void clear() { keys_.fill(-1); }
    int find(int prefix, int index) const {
        const std::int32_t wanted = key(prefix, index);
        for (std::size_t slot = hash(wanted);; slot = (slot + 1) & kMask) {
            if (keys_[slot] == wanted) return codes_[slot];
            if (keys_[slot] == -1) return -1;
        }
    }
    void insert(int prefix, int index, int code) {
        const std::int32_t wanted = key(prefix, index);
        std::size_t slot = hash(wanted);
        while (keys_[slot] != -1)
            slot = (slot + 1) & kMask;
        keys_[slot] = wanted;
        codes_[slot] = std::int16_t(code);
    }

private:
    static constexpr std::size_t kSlots = 16384; // four times the codes
    static constexpr std::size_t kMask = kSlots - 1;
    static std::int32_t key(int prefix, int index) { return (prefix << 8) | index; }
    // Fibonacci hashing: the top bits of the key times 2^32 / phi.
    static std::size_t hash(std::int32_t key) { return (std::uint32_t(key) * 2654435769u) >> 18; }

    std::array<std::int32_t, kSlots> keys_{};
    std::array<std::int16_t, kSlots> codes_{};
};

void lzwCompress(const std::vector<std::uint8_t>& indices, int minCodeSize, QByteArray& data) {
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    CodeOutput out(data);
    StringTable table;
    table.clear();
    int codeSize = minCodeSize + 1;
    int lastCode = endCode; // the highest code in use
    out.write(clearCode, codeSize);
    int current = indices.front();
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int next = indices[i];
        const int found = table.find(current, next);
        if (found >= 0) {
            current = found;
            continue;
        }
        out.write(current, codeSize);
        table.insert(current, next, ++lastCode);
        if (lastCode >= (1 << codeSize)) ++codeSize;
        if (lastCode == kMaxCode) {
            out.write(clearCode, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            lastCode = endCode;
        }
        current = next;
    }
    out.write(current, codeSize);
    out.write(endCode, codeSize);
    out.finish();
}

// Bits of the colour table size: the table holds 2^(bits) entries, 2...256.
int tableBits(std::size_t colours) {
    int bits = 1;
    while ((std::size_t(1) << bits) < colours)
        ++bits;
    return bits;
}

bool fits(const GIFFrame& frame, QSize screen) {
    const std::size_t pixels =
        std::size_t(std::max(0, frame.area.width())) * std::size_t(std::max(0, frame.area.height()));
    return !frame.area.isEmpty() && QRect(QPoint(0, 0), screen).contains(frame.area) &&
           !frame.palette.empty() && frame.palette.size() <= 256 && frame.indices.size() == pixels &&
           (!frame.transparentIndex || *frame.transparentIndex < frame.palette.size());
}

void appendByte(QByteArray& data, int value) {
    data.append(char(value & 0xFF));
}

void appendWord(QByteArray& data, int value) {
    appendByte(data, value & 0xFF);
    appendByte(data, (value >> 8) & 0xFF);
}

} // namespace

QByteArray encodeGIFFrame(const GIFFrame& frame, QSize screen) {
    if (!fits(frame, screen)) return {};
    const int bits = tableBits(frame.palette.size());
    QByteArray data;

    // Graphic control: each image stays in place under the next one.
    appendByte(data, 0x21);
    appendByte(data, 0xF9);
    appendByte(data, 4);
    appendByte(data, (1 << 2) | (frame.transparentIndex ? 1 : 0));
    appendWord(data, std::clamp(frame.delayHundredths, 0, 65535));
    appendByte(data, frame.transparentIndex.value_or(0));
    appendByte(data, 0);

    appendByte(data, 0x2C);
    appendWord(data, frame.area.x());
    appendWord(data, frame.area.y());
    appendWord(data, frame.area.width());
    appendWord(data, frame.area.height());
    appendByte(data, 0x80 | (bits - 1)); // local colour table, not interlaced
    for (std::size_t i = 0; i < (std::size_t(1) << bits); ++i) {
        const QRgb colour = i < frame.palette.size() ? frame.palette[i] : 0;
        appendByte(data, qRed(colour));
        appendByte(data, qGreen(colour));
        appendByte(data, qBlue(colour));
    }
    const int minCodeSize = std::max(2, bits);
    appendByte(data, minCodeSize);
    lzwCompress(frame.indices, minCodeSize, data);
    return data;
}

} // namespace vistrel
