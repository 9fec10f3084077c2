#pragma once

// Zip archives through libzip. Unpacking refuses, before writing anything, an archive with an
// entry whose name is absolute or climbs with "..", an entry that is a symbolic link or any
// other special file (by its Unix mode in the external attributes), an encrypted entry, or a
// declared unpacked total above the size limit, or two entries that claim one path (a file
// twice, a file where a folder belongs); while writing, an entry that yields more bytes than it
// declared is refused too. Files are created exclusively, so nothing already in the
// destination is replaced or written through.

#include "VistrelCore/platform/ArchiveTool.h"

#include <cstdint>

namespace vistrel {

class LibzipArchiveTool final : public ArchiveTool {
public:
    static constexpr std::uint64_t defaultMaxUnpackedBytes = std::uint64_t{64} << 30; // 64 GiB

    explicit LibzipArchiveTool(std::uint64_t maxUnpackedBytes = defaultMaxUnpackedBytes)
        : maxUnpackedBytes_(maxUnpackedBytes) {}

    void pack(const QString& folderPath, const QString& archivePath,
              const QSet<QString>& leftOut = {}) const override;
    void unpack(const QString& archivePath, const QString& destinationPath) const override;

private:
    std::uint64_t maxUnpackedBytes_;
};

} // namespace vistrel
