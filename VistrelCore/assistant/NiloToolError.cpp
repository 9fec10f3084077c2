#include "VistrelCore/assistant/NiloToolError.h"

#include "VistrelCore/assistant/NiloL10n.h"

namespace vistrel {

QString NiloToolError::description() const {
    if (kind_ == Kind::unknownTool) return NiloL10n::text("There's no tool called “%1”.").arg(payload_);
    return payload_;
}

} // namespace vistrel
