#include "VistrelCore/tools/CaptionsTool.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/EnumCases.h"

namespace vistrel {

using Style = CaptionSettings::Style;
using Position = CaptionSettings::Position;

QString CaptionsTool::summary() {
    return QStringLiteral("Turn burned-in captions on or off, and pick their style (pill, outline or karaoke word by word) "
                          "and position (top or bottom). Needs a transcript.");
}

const std::vector<NiloParameter>& CaptionsTool::parameters() {
    static const std::vector<NiloParameter> list = [] {
        const QStringList styles = choiceOptions<Style>();
        return std::vector<NiloParameter>{
            {QStringLiteral("on"), NiloParameter::Kind::flag(), true, QStringLiteral("Captions on (yes) or off (no)")},
            {QStringLiteral("style"), NiloParameter::Kind::choice(styles), false, styles.join(QStringLiteral(", "))},
            {QStringLiteral("position"), NiloParameter::Kind::choice({QStringLiteral("bottom"), QStringLiteral("top")}), false,
             QStringLiteral("top or bottom")},
        };
    }();
    return list;
}

CaptionsTool::CaptionsTool(const NiloArguments& arguments)
    : on_(arguments.flag(QStringLiteral("on")).value_or(true)), style_(arguments.choice<Style>(QStringLiteral("style"))),
      position_(arguments.choice<Position>(QStringLiteral("position"))) {}

QString CaptionsTool::styleName(Style style) {
    if (NiloL10n::isEnglish()) return enumText(style);
    static constexpr std::array names = {NiloL10n::marked("Pill"),         NiloL10n::marked("Outline"),
                                         NiloL10n::marked("Word by word"), NiloL10n::marked("Box"),
                                         NiloL10n::marked("Highlight"),    NiloL10n::marked("Gradient bar"),
                                         NiloL10n::marked("Typewriter"),   NiloL10n::marked("Minimal")};
    return NiloL10n::text(names[static_cast<std::size_t>(style)]);
}

QString CaptionsTool::title() const {
    if (!on_) return NiloL10n::text("Turn captions off");
    if (!style_) return NiloL10n::text("Turn captions on");
    if (*style_ == Style::karaoke) return NiloL10n::text("Captions word by word");
    return NiloL10n::text("Turn captions on (%1)").arg(styleName(*style_));
}

std::optional<NiloService> CaptionsTool::neededService(const Project& project, const NiloContext& context) const {
    if (on_ && !project.transcript && !context.transcript) return NiloService::transcribe;
    return std::nullopt;
}

NiloStepResult CaptionsTool::run(Project& project, const NiloContext&) const {
    const CaptionSettings before = project.captions;
    CaptionSettings& captions = project.captions;
    if (on_) {
        if (!project.transcript) throw NiloToolError::unavailable(NiloL10n::text("Transcribe first to make captions."));
        captions.burnIn = true;
        if (style_) captions.style = *style_;
        if (position_) captions.position = *position_;
    } else {
        captions.burnIn = false;
    }
    if (captions == before)
        throw NiloToolError::nothingToDo(on_ ? NiloL10n::text("Captions are already on.")
                                             : NiloL10n::text("Captions are already off."));
    if (!captions.burnIn) return NiloStepResult::changed(NiloL10n::text("Turns captions off."));
    const bool top = captions.position == Position::top;
    if (captions.style == Style::karaoke)
        return NiloStepResult::changed(top ? NiloL10n::text("Turns captions on, word by word, at the top.")
                                           : NiloL10n::text("Turns captions on, word by word, at the bottom."));
    return NiloStepResult::changed(top ? NiloL10n::text("Turns captions on, at the top.")
                                       : NiloL10n::text("Turns captions on, at the bottom."));
}

} // namespace vistrel
