#pragma once

// Zip archives through libzip. Unpacking refuses, before writing anything, an archive with an
// entry whose name is absolute or climbs with "..", an entry that is a symbolic link or any
// other special file (by its Unix mode in the external attributes), an encrypted entry, or a
// declared unpacked total above maxUnpackedBytes; while writing, an entry that yields more
// bytes than it declared is refused too. Files are created exclusively, so no entry replaces
// another or writes through an existing link.

#include "VistrelCore/platform/ArchiveTool.h"

#include <cstdint>

namespace vistrel {

class LibzipArchiveTool final : public ArchiveTool {
public:
    static constexpr std::uint64_t maxUnpackedBytes = std::uint64_t{64} << 30; // 64 GiB

    void pack(const QString& folderPath, const QString& archivePath) const override;
    void unpack(const QString& archivePath, const QString& destinationPath) const override;
};

} // namespace vistrel
