#include "VistrelCore/tools/VersionTools.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/assistant/NiloToolError.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/EnumCases.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

using Kind = NiloParameter::Kind;

QString T(double seconds) { return NiloTime::text(seconds); }

QStringList labels(const std::vector<AspectRatio>& formats) {
    QStringList list;
    for (const AspectRatio format : formats) list.append(enumText(format));
    return list;
}

} // namespace

// ---- set_version ------------------------------------------------------------------------------

QString SetVersionTool::summary() {
    return QStringLiteral("Switch to the version in a format (9:16 vertical, 1:1 square, 16:9 landscape, 4:5, 4:3), "
                          "making one if there's none. The other versions stay as they are.");
}

const std::vector<NiloParameter>& SetVersionTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("format"),
         Kind::choice({QStringLiteral("9:16"), QStringLiteral("1:1"), QStringLiteral("16:9"), QStringLiteral("4:5"),
                       QStringLiteral("4:3")}),
         true, QStringLiteral("The format")},
        {QStringLiteral("new"), Kind::flag(), false,
         QStringLiteral("Always add a new version, even if one in this format exists")},
    };
    return list;
}

SetVersionTool::SetVersionTool(const NiloArguments& arguments) : new_(arguments.flag(QStringLiteral("new")).value_or(false)) {
    const auto format = arguments.choice<AspectRatio>(QStringLiteral("format"));
    if (!format) throw NiloToolError::badArgument(NiloL10n::text("set_version needs a format."));
    format_ = *format;
}

QString SetVersionTool::formatName(AspectRatio format) {
    switch (format) {
    case AspectRatio::r16x9: return NiloL10n::text("landscape (16:9)");
    case AspectRatio::r9x16: return NiloL10n::text("vertical (9:16)");
    case AspectRatio::r1x1: return NiloL10n::text("square (1:1)");
    case AspectRatio::source: return NiloL10n::text("the recording's shape");
    case AspectRatio::r4x5:
    case AspectRatio::r4x3: break;
    }
    return enumText(format);
}

QString SetVersionTool::title() const {
    if (new_) return NiloL10n::text("Add a %1 version").arg(enumText(format_));
    return NiloL10n::text("Make it %1").arg(formatName(format_));
}

NiloStepResult SetVersionTool::run(Project& project, const NiloContext&) const {
    const OutputVersion current = project.currentVersion();
    if (!new_) {
        if (current.aspect == format_)
            throw NiloToolError::nothingToDo(NiloL10n::text("This is already the %1 version.").arg(current.displayName()));
        for (const OutputVersion& version : project.versions()) {
            if (version.aspect != format_) continue;
            project.selectVersion(version.id);
            NiloStepResult result =
                NiloStepResult::changed(NiloL10n::text("Shows the %1 version you already have.").arg(version.displayName()));
            result.versionChange = NiloL10n::text("Shows the %1 version").arg(version.displayName());
            return result;
        }
    }
    project.addVersion(format_, Project::VersionSelection::selectNew);
    const bool vertical = format_ == AspectRatio::r9x16 || format_ == AspectRatio::r4x5;
    const bool camera = project.media.camera.has_value() && project.look().camera.visible;
    const QString raw = enumText(format_);
    QString summary;
    if (vertical && camera)
        summary = NiloL10n::text("Creates a %1 version that follows the cursor, with the camera at the bottom centre. %2 "
                                 "stays as it is.");
    else if (vertical)
        summary = NiloL10n::text("Creates a %1 version that follows the cursor. %2 stays as it is.");
    else
        summary = NiloL10n::text("Creates a %1 version. %2 stays as it is.");
    NiloStepResult result = NiloStepResult::changed(summary.arg(raw, current.displayName()));
    result.versionChange = NiloL10n::text("New %1 version").arg(raw);
    return result;
}

// ---- set_layout -------------------------------------------------------------------------------

QString SetLayoutTool::summary() {
    return QStringLiteral("Arrange the screen and camera: picture in picture, side by side, camera only or screen only, "
                          "for the whole video or from a moment; or edge to edge (the screen fills the frame).");
}

const std::vector<NiloParameter>& SetLayoutTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("layout"), Kind::choice(choiceOptions<Choice>()), true, QStringLiteral("The arrangement")},
        {QStringLiteral("start"), Kind::time(), false, QStringLiteral("From here (default the whole video)")},
        {QStringLiteral("end"), Kind::time(), false, QStringLiteral("Until here (default the end)")},
    };
    return list;
}

SetLayoutTool::SetLayoutTool(const NiloArguments& arguments)
    : start_(arguments.number(QStringLiteral("start"))), end_(arguments.number(QStringLiteral("end"))) {
    const auto layout = arguments.choice<Choice>(QStringLiteral("layout"));
    if (!layout) throw NiloToolError::badArgument(NiloL10n::text("set_layout needs a layout."));
    layout_ = *layout;
    if (start_ && end_ && *end_ - *start_ < 0.1)
        throw NiloToolError::badArgument(NiloL10n::text("The stretch must end after it starts."));
}

QString SetLayoutTool::displayName(Choice choice) {
    static constexpr std::array names = {NiloL10n::marked("picture in picture"),
                                         NiloL10n::marked("side by side"), NiloL10n::marked("camera only"),
                                         NiloL10n::marked("screen only"), NiloL10n::marked("edge to edge")};
    return NiloL10n::text(names[static_cast<std::size_t>(choice)]);
}

QString SetLayoutTool::title() const {
    if (layout_ == Choice::edgeToEdge) return NiloL10n::text("Show the screen edge to edge");
    if (!start_) return NiloL10n::text("Use %1 for the whole video").arg(displayName(layout_));
    if (!end_) return NiloL10n::text("Use %1 from %2").arg(displayName(layout_), T(*start_));
    return NiloL10n::text("Use %1 %2–%3").arg(displayName(layout_), T(*start_), T(*end_));
}

NiloStepResult SetLayoutTool::run(Project& project, const NiloContext& context) const {
    if (layout_ == Choice::edgeToEdge) {
        if (project.look().edgeToEdge) throw NiloToolError::nothingToDo(NiloL10n::text("The screen is already edge to edge."));
        project.updateLook([](Look& look) { look.edgeToEdge = true; });
        return NiloStepResult::changed(NiloL10n::text("Shows the screen edge to edge: no padding, background or frame."));
    }
    const LayoutSegment::Layout layout = *enumFromText<LayoutSegment::Layout>(enumText(layout_));
    if (layout != LayoutSegment::Layout::screenOnly && !project.media.camera)
        throw NiloToolError::unavailable(NiloL10n::text("This recording has no camera."));
    if (!start_) {
        if (layout == project.look().camera.defaultLayout && project.timeline.layouts.empty())
            throw NiloToolError::nothingToDo(NiloL10n::text("It's already %1.").arg(displayName(layout_)));
        project.updateLook([&](Look& look) { look.camera.defaultLayout = layout; });
        project.timeline.layouts.clear();
        return NiloStepResult::changed(NiloL10n::text("Uses %1 for the whole video.").arg(displayName(layout_)));
    }
    const double e = end_ ? context.sourceTime(*end_) : project.timeline.trimEnd.value_or(project.sourceDuration);
    const double s = context.sourceTime(*start_);
    if (std::max(s, e) - s <= 0.1) throw NiloToolError::badArgument(NiloL10n::text("That's too close to the end."));
    project.timeline.layouts.emplace_back(TimeRange(s, std::max(s, e)), layout, LayoutSegment::Transition::morph);
    return NiloStepResult::changed(title() + NiloL10n::fullStop());
}

// ---- ensure_versions --------------------------------------------------------------------------

QString EnsureVersionsTool::summary() {
    return QStringLiteral("Make sure there's a version in every format the brand kit lists (16:9 and 9:16 unless set), or "
                          "in the formats given (\"16:9, 9:16, 1:1\"). The version you're on stays current.");
}

const std::vector<NiloParameter>& EnsureVersionsTool::parameters() {
    static const std::vector<NiloParameter> list = {
        {QStringLiteral("formats"), Kind::text(), false, QStringLiteral("Formats, comma separated (default: the brand kit's)")},
    };
    return list;
}

std::vector<AspectRatio> EnsureVersionsTool::parseFormats(const QString& text) {
    std::vector<AspectRatio> formats;
    static const QRegularExpression separators(QStringLiteral("[, ;]"));
    for (QString piece : text.split(separators, Qt::SkipEmptyParts)) {
        piece = piece.trimmed().toLower().replace(QLatin1Char('x'), QLatin1Char(':'));
        if (piece == QLatin1String("vertical") || piece == QLatin1String("portrait")) formats.push_back(AspectRatio::r9x16);
        else if (piece == QLatin1String("square")) formats.push_back(AspectRatio::r1x1);
        else if (piece == QLatin1String("landscape") || piece == QLatin1String("horizontal") ||
                 piece == QLatin1String("widescreen"))
            formats.push_back(AspectRatio::r16x9);
        else if (const auto aspect = enumFromText<AspectRatio>(piece); aspect && *aspect != AspectRatio::source)
            formats.push_back(*aspect);
    }
    return formats;
}

EnsureVersionsTool::EnsureVersionsTool(const NiloArguments& arguments) {
    const auto text = arguments.text(QStringLiteral("formats"));
    if (!text) return;
    formats_ = parseFormats(*text);
    if (formats_->empty())
        throw NiloToolError::badArgument(NiloL10n::text("ensure_versions needs formats like “16:9, 9:16” (got “%1”).").arg(*text));
}

QString EnsureVersionsTool::title() const {
    if (!formats_) return NiloL10n::text("Make every version");
    return NiloL10n::text("Make the %1 versions").arg(NiloL10n::andList(labels(*formats_)));
}

NiloStepResult EnsureVersionsTool::run(Project& project, const NiloContext& context) const {
    std::vector<AspectRatio> wanted = formats_ ? *formats_ : context.defaultBrandKit().formats;
    if (wanted.empty()) wanted = {AspectRatio::r16x9, AspectRatio::r9x16};
    const std::vector<AspectRatio> added = project.ensureVersions(wanted);
    if (added.empty())
        throw NiloToolError::nothingToDo(
            NiloL10n::text("There's already a version in %1.").arg(NiloL10n::andList(labels(wanted))));
    const QString list = NiloL10n::andList(labels(added));
    const bool one = added.size() == 1;
    NiloStepResult result = NiloStepResult::changed(
        (one ? NiloL10n::text("Adds the %1 version, each with its own framing; the cards adapt to each.")
             : NiloL10n::text("Adds the %1 versions, each with its own framing; the cards adapt to each."))
            .arg(list));
    result.versionChange = (one ? NiloL10n::text("New %1 version") : NiloL10n::text("New %1 versions")).arg(list);
    return result;
}

} // namespace vistrel
