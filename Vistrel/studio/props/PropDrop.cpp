#include "Vistrel/studio/props/PropDrop.h"

#include "Vistrel/studio/props/PropGallery.h"

#include "VistrelCore/look/props/PropLibrary.h"

namespace vistrel::PropDrop {

std::optional<QString> kind(const QString& payload) {
    const QLatin1String prefix(PropGallery::dragPrefix);
    if (!payload.startsWith(prefix)) return std::nullopt;
    const QString id = payload.mid(prefix.size());
    if (!PropLibrary::kind(id)) return std::nullopt;
    return id;
}

} // namespace vistrel::PropDrop
