#pragma once

// Reads the block structure of a GIF file: its frames' delays and its loop count, walking the
// extensions and image blocks the way a decoder does.

#include <QByteArray>

#include <optional>
#include <vector>

namespace vistrel::testing {

struct GIFFileInfo {
    int width = 0;
    int height = 0;
    std::optional<int> loopCount; // from the NETSCAPE2.0 block
    std::vector<int> delays;      // hundredths, one per graphic control block
    int images = 0;
    bool complete = false; // ends with the trailer
};

// Nothing when the bytes are not a well-formed GIF.
std::optional<GIFFileInfo> readGIFFileInfo(const QByteArray& bytes);

} // namespace vistrel::testing
