#include "Render/export/GIFWriter.h"

#include <algorithm>

namespace vistrel {

GIFWriter::GIFWriter(QIODevice& device, int width, int height)
    : device_(device) {
    ok_ = device_.write("GIF89a", 6) == 6;
    writeWord(std::clamp(width, 1, 65535));
    writeWord(std::clamp(height, 1, 65535));
    writeByte(0); // no global colour table
    writeByte(0); // background colour index
    writeByte(0); // square pixels
    // Application extension: loop forever (a loop count of 0).
    writeByte(0x21);
    writeByte(0xFF);
    writeByte(11);
    ok_ = ok_ && device_.write("NETSCAPE2.0", 11) == 11;
    writeByte(3);
    writeByte(1);
    writeWord(0);
    writeByte(0);
}

bool GIFWriter::addFrame(const QByteArray& encodedFrame) {
    if (encodedFrame.isEmpty()) return false;
    ok_ = ok_ && device_.write(encodedFrame) == encodedFrame.size();
    return ok_;
}

bool GIFWriter::finish() {
    writeByte(0x3B);
    return ok_;
}

void GIFWriter::writeByte(int value) {
    const char byte = char(value & 0xFF);
    ok_ = ok_ && device_.write(&byte, 1) == 1;
}

void GIFWriter::writeWord(int value) {
    writeByte(value & 0xFF);
    writeByte((value >> 8) & 0xFF);
}

} // namespace vistrel
