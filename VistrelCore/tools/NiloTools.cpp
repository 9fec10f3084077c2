#include "VistrelCore/tools/NiloTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/tools/CameraTools.h"
#include "VistrelCore/tools/CaptionsTool.h"
#include "VistrelCore/tools/CardTools.h"
#include "VistrelCore/tools/LookTools.h"
#include "VistrelCore/tools/PropTools.h"
#include "VistrelCore/tools/ServiceTools.h"
#include "VistrelCore/tools/TrimTools.h"
#include "VistrelCore/tools/VersionTools.h"
#include "VistrelCore/tools/ZoomTools.h"

#include <cmath>

namespace vistrel {

const std::vector<NiloToolType>& NiloTools::all() {
    static const std::vector<NiloToolType> types = {
        niloToolType<TrimEdgesTool>(),     niloToolType<TrimToTool>(),         niloToolType<RemovePausesTool>(),
        niloToolType<RemoveFillersTool>(), niloToolType<CutRangeTool>(),       niloToolType<SetSpeedTool>(),
        niloToolType<AddZoomTool>(),       niloToolType<ZoomClicksTool>(),     niloToolType<RemoveZoomsTool>(),
        niloToolType<RebuildZoomsTool>(),  niloToolType<SetVersionTool>(),     niloToolType<SetLayoutTool>(),
        niloToolType<CaptionsTool>(),      niloToolType<SetWallpaperTool>(),   niloToolType<SetShadowTool>(),
        niloToolType<SetDeviceFrameTool>(), niloToolType<SetCursorTool>(),     niloToolType<SetClickEffectTool>(),
        niloToolType<MoveCameraTool>(),    niloToolType<ResizeCameraTool>(),   niloToolType<CameraShapeTool>(),
        niloToolType<PrivacyBlurTool>(),   niloToolType<TranscribeTool>(),     niloToolType<WriteTitleTool>(),
        niloToolType<PolishGuideTool>(),   niloToolType<VoiceoverTool>(),      niloToolType<ShortClipsTool>(),
        niloToolType<ApplyBrandTool>(),    niloToolType<AddTitleCardTool>(),   niloToolType<AddChapterCardsTool>(),
        niloToolType<AddEndCardTool>(),    niloToolType<RemoveCardsTool>(),    niloToolType<EnsureVersionsTool>(),
        niloToolType<SetZoomAngleTool>(),  niloToolType<AddPropTool>(),        niloToolType<NumberClicksTool>(),
        niloToolType<RingClicksTool>(),
    };
    return types;
}

const NiloToolType* NiloTools::type(const QString& name) {
    for (const NiloToolType& type : all())
        if (type.name == name) return &type;
    return nullptr;
}

NiloCall NiloTools::checkedCall(const NiloCall& call) {
    const NiloToolType* found = type(call.tool);
    if (!found) throw NiloToolError::unknownTool(call.tool);
    const std::vector<NiloParameter>& parameters = found->parameters();
    NiloCall checked{call.tool, {}};
    for (const auto& [argumentName, raw] : call.arguments) {
        const QString& name = argumentName;  // a plain reference, so the lambda below may capture it
        const auto parameter = std::find_if(parameters.begin(), parameters.end(),
                                            [&](const NiloParameter& p) { return p.name == name; });
        if (parameter == parameters.end())
            throw NiloToolError::badArgument(NiloL10n::text("%1 has no “%2” argument.").arg(call.tool, name));
        checked.arguments[name] = parameter->value(raw, call.tool);
    }
    for (const NiloParameter& parameter : parameters)
        if (parameter.required && !checked.arguments.contains(parameter.name))
            throw NiloToolError::badArgument(NiloL10n::text("%1 needs “%2”.").arg(call.tool, parameter.name));
    return checked;
}

std::unique_ptr<NiloTool> NiloTools::makeTool(const NiloCall& call) {
    const NiloCall checked = checkedCall(call);
    return type(checked.tool)->make(NiloArguments{checked.arguments});
}

QString NiloTools::title(const NiloCall& call) {
    try {
        return makeTool(call)->title();
    } catch (const NiloToolError&) {
        return call.tool;
    }
}

const QSet<QString>& NiloTools::jobTools() {
    static const QSet<QString> names = {QStringLiteral("transcribe"), QStringLiteral("remove_fillers"),
                                        QStringLiteral("write_title"), QStringLiteral("polish_guide"),
                                        QStringLiteral("voiceover")};
    return names;
}

QString NiloTools::joinSentences(const QStringList& sentences) {
    QStringList kept;
    for (const QString& sentence : sentences)
        if (!sentence.isEmpty()) kept.append(sentence);
    return kept.join(NiloL10n::isEnglish() ? QStringLiteral(" ") : QString());
}

QString NiloTools::durationText(double seconds) {
    const double value = std::isfinite(seconds) ? std::clamp(seconds, 0.0, NiloParameter::maxSeconds) : 0.0;
    if (value >= 60) {
        const auto whole = static_cast<qint64>(value);
        return NiloL10n::text("%1 min %2 s").arg(QString::number(whole / 60), QString::number(whole % 60));
    }
    if (value >= 10) return NiloL10n::text("%1 s").arg(QString::number(static_cast<qint64>(std::round(value))));
    return NiloL10n::text("%1 s").arg(QString::asprintf("%.1f", value));
}

QString NiloTools::nameKey(const QString& name) {
    QString key;
    for (const QChar c : name.toLower())
        if (c.isLetterOrNumber()) key.append(c);
    return key;
}

std::optional<NiloTools::NamedBackgroundMatch> NiloTools::background(const QString& name) {
    QString stripped = name;
    stripped.remove(QStringLiteral("wallpaper"), Qt::CaseInsensitive);
    const QString key = nameKey(stripped);
    if (key.isEmpty()) return std::nullopt;
    for (const Wallpaper& wallpaper : Wallpaper::all())
        if (nameKey(wallpaper.name) == key || nameKey(wallpaper.id) == key)
            return NamedBackgroundMatch{wallpaper.name, Background::wallpaper(wallpaper.id)};
    for (const NamedBackground& preset : Background::presets())
        if (nameKey(preset.name) == key) return NamedBackgroundMatch{preset.name, preset.background};
    static const std::array<std::pair<const char*, Wallpaper::Family>, 9> families = {{
        {"Aurora", Wallpaper::Family::aurora},
        {"Gradient", Wallpaper::Family::gradient},
        {"Mesh", Wallpaper::Family::mesh},
        {"Solid", Wallpaper::Family::solid},
        {"Pastel", Wallpaper::Family::pastel},
        {"Dark", Wallpaper::Family::dark},
        {"Paper & texture", Wallpaper::Family::paper},
        {"Geometric", Wallpaper::Family::geometric},
        {"Sunset & warm", Wallpaper::Family::sunset},
    }};
    for (const auto& [display, family] : families) {
        if (nameKey(QString::fromUtf8(display)) != key && nameKey(enumText(family)) != key) continue;
        for (const Wallpaper& wallpaper : Wallpaper::all())
            if (wallpaper.family == family)
                return NamedBackgroundMatch{wallpaper.name, Background::wallpaper(wallpaper.id)};
        return std::nullopt;
    }
    return std::nullopt;
}

QString NiloTools::cleanTarget(const QString& target) {
    static const QString quotes = QStringLiteral("“”\"'");
    QString text = target;
    while (!text.isEmpty() && (text.front().isSpace() || quotes.contains(text.front()))) text.remove(0, 1);
    while (!text.isEmpty() && (text.back().isSpace() || quotes.contains(text.back()))) text.chop(1);
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QStringList articles = {QStringLiteral("the"), QStringLiteral("a"), QStringLiteral("an"),
                                         QStringLiteral("my")};
    while (!words.isEmpty() && articles.contains(words.front().toLower())) words.removeFirst();
    QString joined = words.join(QLatin1Char(' '));
    if (!joined.isEmpty()) joined[0] = joined.at(0).toUpper();
    return joined;
}

} // namespace vistrel
