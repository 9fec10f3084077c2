#pragma once

#include "VistrelCore/assistant/NiloTool.h"
#include "VistrelCore/project/CaptionSettings.h"

namespace vistrel {

// Turns burned-in captions on or off and picks their style and position.
class CaptionsTool : public NiloTool {
public:
    static QString name() { return QStringLiteral("captions"); }
    static QString summary();
    static const std::vector<NiloParameter>& parameters();
    explicit CaptionsTool(const NiloArguments& arguments);
    QString title() const override;
    std::optional<NiloService> neededService(const Project& project, const NiloContext& context) const override;
    NiloStepResult run(Project& project, const NiloContext& context) const override;
    // The raw value in English, the display name otherwise.
    static QString styleName(CaptionSettings::Style style);

private:
    bool on_ = true;
    std::optional<CaptionSettings::Style> style_;
    std::optional<CaptionSettings::Position> position_;
};

} // namespace vistrel
