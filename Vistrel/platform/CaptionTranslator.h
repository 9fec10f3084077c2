#pragma once

// Translating caption lines on this computer: one batch of lines per call, each sent with a
// client id that the answers carry back, so they are matched to their lines by id and never by
// their order.

#include "VistrelCore/engine/CaptionLanguages.h"

#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class CaptionTranslator {
public:
    struct Request {
        QString clientID;
        QString text;
    };

    virtual ~CaptionTranslator() = default;

    // Why nothing can be translated here, in words for the user; none where translation works.
    virtual std::optional<QString> unavailableReason() const = 0;

    // Translates the batch from the `source` language into `target` (language codes). Blocks
    // until the engine answers, so call it off the main thread; it may be called from any one
    // thread at a time. Throws UserFacingError when the batch fails.
    virtual std::vector<CaptionLanguages::Answer> translate(const QString& source, const QString& target,
                                                            const std::vector<Request>& requests) = 0;
};

} // namespace vistrel
