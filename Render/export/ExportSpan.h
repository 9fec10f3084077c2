#pragma once

#include <cstdint>

namespace vistrel::Exporter {

// A run of an export's frames, numbered at the export's frame rate from the start of the edit.
// An exporter given a span writes only those frames, with their sound, as a file of its own that
// starts at 0; a span reaching past the edit ends with it. Measuring a few spans tells what the
// whole export will weigh and take without writing it.
struct ExportSpan {
    std::int64_t firstFrame = 0;
    std::int64_t frameCount = 0;

    bool operator==(const ExportSpan&) const = default;
};

} // namespace vistrel::Exporter
