#pragma once

#include <QString>

#include <vector>

namespace vistrel {

// What a finished export hands back: the file at its final place and what the export changed
// about the request (codec switched, size or GIF reduced), in plain sentences.
struct ExportResult {
    QString path;
    std::vector<QString> warnings;

    bool operator==(const ExportResult&) const = default;
};

} // namespace vistrel
