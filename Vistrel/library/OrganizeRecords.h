#pragma once

#include "VistrelCore/organize/OrganizeInfo.h"

#include <QDateTime>
#include <QHash>
#include <QString>

#include <mutex>
#include <optional>

namespace vistrel {

// The organiser's records ("organize.json") of the packages a library lists, each read again only
// when its file's modification time or size changed, so listing the library again and again (as
// it does while a take is written) reads none of them again. Thread-safe: the lock guards the
// table only; reading runs outside it.
class OrganizeRecords {
public:
    // The package's record; nothing when it has none or it cannot be read.
    std::optional<OrganizeInfo> read(const QString& packagePath);
    // Reads, up to now, that went to the file.
    int filesRead() const;

private:
    struct Cached {
        std::optional<QDateTime> date; // none: no file
        qint64 size = -1;
        std::optional<OrganizeInfo> info;
    };

    mutable std::mutex lock_;
    QHash<QString, Cached> records_;
    int filesRead_ = 0;
};

} // namespace vistrel
