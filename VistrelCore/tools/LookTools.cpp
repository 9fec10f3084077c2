#include "VistrelCore/tools/LookTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/EnumCases.h"
#include "VistrelCore/tools/NiloTools.h"

namespace vistrel {

namespace {

using Kind = NiloParameter::Kind;


template <typename E>
E requiredChoice(const NiloArguments& arguments, const QString& name, const char* message) {
    const auto value = arguments.choice<E>(name);
    if (!value) throw NiloToolError::badArgument(NiloL10n::text(message));
    return *value;
}

QString shadowWord(ShadowStyle style) { return NiloL10n::inSentence(NiloL10n::shadowName(style)); }
QString effectWord(CursorStyle::ClickEffect effect) { return NiloL10n::inSentence(NiloL10n::clickEffectName(effect)); }
QString frameWord(DeviceFrame frame) {
    return frame == DeviceFrame::macBook ? QStringLiteral("MacBook") : NiloL10n::text("Browser");
}

// Sets a look field that shares the "It already uses …" refusal.
template <typename Value, typename Field>
NiloStepResult setLookField(Project& project, Field field, Value value, const QString& phrase, const QString& title) {
    Look look = project.look();
    if (field(look) == value) throw NiloToolError::nothingToDo(NiloL10n::text("It already uses %1.").arg(phrase));
    project.updateLook([&](Look& changed) { field(changed) = value; });
    return NiloStepResult::changed(title + NiloL10n::fullStop());
}

} // namespace

// ---- set_wallpaper ----------------------------------------------------------------------------

QString SetWallpaperTool::summary() {
    static const QString text = [] {
        QStringList presets;
        for (const NamedBackground& preset : Background::presets()) presets.append(preset.name);
        return QStringLiteral("Use a wallpaper or background by name: ") + Wallpaper::catalogueSummary() +
               QStringLiteral(", or a preset (") + presets.join(QStringLiteral(", ")) + QStringLiteral(").");
    }();
    return text;
}

const std::vector<NiloParameter>& SetWallpaperTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("name"), Kind::text(), true, QStringLiteral("The wallpaper's name")},
    };
    return list;
}

SetWallpaperTool::SetWallpaperTool(const NiloArguments& arguments)
    : name_(arguments.text(QStringLiteral("name")).value_or(QString())) {}

QString SetWallpaperTool::title() const {
    const auto match = NiloTools::background(name_);
    return NiloL10n::text("Use the %1 wallpaper").arg(NiloL10n::term(match ? match->name : name_));
}

NiloStepResult SetWallpaperTool::run(Project& project, const NiloContext&) const {
    const auto match = NiloTools::background(name_);
    if (!match) {
        QStringList names;
        for (const Wallpaper& wallpaper : Wallpaper::all()) {
            if (names.size() == 5) break;
            names.append(NiloL10n::term(wallpaper.name));
        }
        throw NiloToolError::badArgument(
            NiloL10n::text("There's no wallpaper called “%1”. Try %2.").arg(name_, NiloL10n::joinedList(names)));
    }
    const QString shown = NiloL10n::term(match->name);
    if (project.look().background == match->background)
        throw NiloToolError::nothingToDo(NiloL10n::text("It already uses %1.").arg(shown));
    project.updateLook([&](Look& look) { look.background = match->background; });
    if (project.look().edgeToEdge)
        return NiloStepResult::changed(
            NiloL10n::text("Uses the %1 wallpaper (it shows once the screen isn't edge to edge).").arg(shown));
    return NiloStepResult::changed(NiloL10n::text("Uses the %1 wallpaper.").arg(shown));
}

// ---- set_shadow -------------------------------------------------------------------------------

QString SetShadowTool::summary() { return QStringLiteral("Change the screen's shadow: none, soft, floating or hard."); }

const std::vector<NiloParameter>& SetShadowTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("style"), Kind::choice(choiceOptions<ShadowStyle>()), true, QStringLiteral("none, soft, floating or hard")},
    };
    return list;
}

SetShadowTool::SetShadowTool(const NiloArguments& arguments)
    : style_(requiredChoice<ShadowStyle>(arguments, QStringLiteral("style"),
                                         NiloL10n::marked("set_shadow needs a style."))) {}

QString SetShadowTool::title() const {
    if (style_ == ShadowStyle::none) return NiloL10n::text("Remove the shadow");
    return NiloL10n::text("Use a %1 shadow").arg(shadowWord(style_));
}

NiloStepResult SetShadowTool::run(Project& project, const NiloContext&) const {
    const QString phrase = style_ == ShadowStyle::none ? NiloL10n::text("no shadow")
                                                       : NiloL10n::text("a %1 shadow").arg(shadowWord(style_));
    return setLookField(project, [](Look& look) -> ShadowStyle& { return look.shadowStyle; }, style_, phrase, title());
}

// ---- set_device_frame -------------------------------------------------------------------------

QString SetDeviceFrameTool::summary() {
    return QStringLiteral("Draw a device around the screen: none, a MacBook or a browser window.");
}

const std::vector<NiloParameter>& SetDeviceFrameTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("frame"), Kind::choice(choiceOptions<DeviceFrame>()), true, QStringLiteral("none, macBook or browser")},
    };
    return list;
}

SetDeviceFrameTool::SetDeviceFrameTool(const NiloArguments& arguments)
    : frame_(requiredChoice<DeviceFrame>(arguments, QStringLiteral("frame"),
                                         NiloL10n::marked("set_device_frame needs a frame."))) {}

QString SetDeviceFrameTool::title() const {
    if (frame_ == DeviceFrame::none) return NiloL10n::text("Remove the device frame");
    return NiloL10n::text("Put the screen in a %1 frame").arg(frameWord(frame_));
}

NiloStepResult SetDeviceFrameTool::run(Project& project, const NiloContext&) const {
    const QString phrase = frame_ == DeviceFrame::none ? NiloL10n::text("no device frame")
                                                       : NiloL10n::text("the %1 frame").arg(frameWord(frame_));
    return setLookField(project, [](Look& look) -> DeviceFrame& { return look.deviceFrame; }, frame_, phrase, title());
}

// ---- set_click_effect -------------------------------------------------------------------------

QString SetClickEffectTool::summary() {
    static const QString text =
        QStringLiteral("How clicks show: ") + choiceOptions<CursorStyle::ClickEffect>().join(QStringLiteral(", ")) + QLatin1Char('.');
    return text;
}

const std::vector<NiloParameter>& SetClickEffectTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("effect"), Kind::choice(choiceOptions<CursorStyle::ClickEffect>()), true, QStringLiteral("The click effect")},
    };
    return list;
}

SetClickEffectTool::SetClickEffectTool(const NiloArguments& arguments)
    : effect_(requiredChoice<CursorStyle::ClickEffect>(
          arguments, QStringLiteral("effect"), NiloL10n::marked("set_click_effect needs an effect."))) {}

QString SetClickEffectTool::title() const {
    if (effect_ == CursorStyle::ClickEffect::none) return NiloL10n::text("Hide click effects");
    return NiloL10n::text("Show clicks as %1").arg(effectWord(effect_));
}

NiloStepResult SetClickEffectTool::run(Project& project, const NiloContext&) const {
    const QString phrase = effect_ == CursorStyle::ClickEffect::none
                               ? NiloL10n::text("no click effect")
                               : NiloL10n::text("the %1 click effect").arg(effectWord(effect_));
    return setLookField(project, [](Look& look) -> CursorStyle::ClickEffect& { return look.cursor.clickEffect; }, effect_,
                        phrase, title());
}

// ---- set_cursor -------------------------------------------------------------------------------

QString SetCursorTool::summary() {
    static const QString text = QStringLiteral("Change the pointer: its theme (") + choiceOptions<CursorTheme>().join(QStringLiteral(", ")) +
                                QStringLiteral("), its size (1 is the system size) or whether it shows.");
    return text;
}

const std::vector<NiloParameter>& SetCursorTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("theme"), Kind::choice(choiceOptions<CursorTheme>()), false, QStringLiteral("The pointer artwork")},
        {QStringLiteral("size"), Kind::number(0.5, 4), false, QStringLiteral("Size, 1 = the system cursor")},
        {QStringLiteral("visible"), Kind::flag(), false, QStringLiteral("Show the pointer")},
    };
    return list;
}

SetCursorTool::SetCursorTool(const NiloArguments& arguments)
    : theme_(arguments.choice<CursorTheme>(QStringLiteral("theme"))), size_(arguments.number(QStringLiteral("size"))),
      visible_(arguments.flag(QStringLiteral("visible"))) {
    if (!visible_ && !theme_ && !size_)
        throw NiloToolError::badArgument(NiloL10n::text("set_cursor needs a theme, a size or visible."));
}

QString SetCursorTool::title() const {
    if (visible_ == false) return NiloL10n::text("Hide the pointer");
    const auto sizeText = [&] { return NiloL10n::locale().toString(*size_, 'f', 1) + QStringLiteral("×"); };
    if (size_ && !theme_) return NiloL10n::text("Use a %1 pointer").arg(sizeText());
    if (size_) return NiloL10n::text("Use the %1 pointer at a %2 pointer").arg(NiloL10n::cursorThemeName(*theme_), sizeText());
    if (theme_) return NiloL10n::text("Use the %1 pointer").arg(NiloL10n::cursorThemeName(*theme_));
    return NiloL10n::text("Show the pointer");
}

NiloStepResult SetCursorTool::run(Project& project, const NiloContext&) const {
    const CursorStyle before = project.look().cursor;
    if (theme_) project.updateLook([&](Look& look) { look.cursor.theme = *theme_; });
    if (size_) project.updateLook([&](Look& look) { look.cursor.size = *size_; });
    if (visible_) project.updateLook([&](Look& look) { look.cursor.visible = *visible_; });
    if (project.look().cursor == before)
        throw NiloToolError::nothingToDo(NiloL10n::text("The pointer already looks like that."));
    return NiloStepResult::changed(title() + NiloL10n::fullStop());
}

} // namespace vistrel
