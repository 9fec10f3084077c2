#pragma once

#include "Vistrel/platform/CaptionTranslator.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>

namespace vistrel {

// No translation engine runs on this system; translations already in a project stay usable.
class NoCaptionTranslator final : public CaptionTranslator {
public:
    std::optional<QString> unavailableReason() const override {
        return QCoreApplication::translate("CaptionTranslator",
                                           "Translating captions needs a translation engine on this computer, and "
                                           "none is installed. Translations already in this project can still be "
                                           "shown.");
    }
    std::vector<CaptionLanguages::Answer> translate(const QString&, const QString&,
                                                    const std::vector<Request>&) override {
        throw UserFacingError(*unavailableReason());
    }
};

} // namespace vistrel
