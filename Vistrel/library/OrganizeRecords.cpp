#include "Vistrel/library/OrganizeRecords.h"

#include "VistrelCore/organize/OrganizeStore.h"

#include <QFileInfo>

namespace vistrel {

std::optional<OrganizeInfo> OrganizeRecords::read(const QString& packagePath) {
    const QFileInfo file(OrganizeStore::fileURL(packagePath));
    const QDateTime modified = file.exists() ? file.lastModified() : QDateTime();
    const std::optional<QDateTime> date = modified.isValid() ? std::optional(modified) : std::nullopt;
    const qint64 size = date ? file.size() : -1;
    {
        std::lock_guard guard(lock_);
        const auto found = records_.constFind(packagePath);
        if (found != records_.cend() && found->date == date && found->size == size) return found->info;
    }
    std::optional<OrganizeInfo> info = date ? OrganizeStore::read(packagePath) : std::nullopt;
    std::lock_guard guard(lock_);
    if (date) ++filesRead_;
    records_.insert(packagePath, Cached{date, size, info});
    return info;
}

int OrganizeRecords::filesRead() const {
    std::lock_guard guard(lock_);
    return filesRead_;
}

} // namespace vistrel
