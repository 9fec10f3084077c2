#include "VistrelCore/planner/NiloDiff.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/assistant/NiloTime.h"
#include "VistrelCore/engine/PauseFinder.h"
#include "VistrelCore/engine/TimeMap.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/AngleResolver.h"
#include "VistrelCore/look/Background.h"
#include "VistrelCore/look/VideoCards.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

TimeMap mapOf(const Project& project) {
    return TimeMap(project.timeline, project.cardHoldRequests(), project.sourceDuration);
}

// The parts of `range` that none of `kept` covers.
std::vector<TimeRange> uncovered(const TimeRange& range, const std::vector<TimeRange>& kept) {
    std::vector<TimeRange> pieces{range};
    for (const TimeRange& cover : kept) {
        std::vector<TimeRange> next;
        for (const TimeRange& piece : pieces) {
            if (cover.end <= piece.start || cover.start >= piece.end) {
                next.push_back(piece);
                continue;
            }
            if (cover.start > piece.start) next.push_back({piece.start, cover.start});
            if (cover.end < piece.end) next.push_back({cover.end, piece.end});
        }
        pieces = std::move(next);
    }
    return pieces;
}

// The display name lowercased whole in English, as it stands in other languages.
QString lowerInEnglish(const QString& name) { return NiloL10n::isEnglish() ? name.toLower() : name; }

QUuid shownVersionID(const Project& project) { return project.storedCurrentVersionID.value_or(project.id); }

int percent(double fraction) { return static_cast<int>(std::round(fraction * 100)); }

std::optional<QString> versionLine(const Project& before, const Project& after) {
    const auto beforeVersions = before.versions();
    const auto afterVersions = after.versions();
    if (afterVersions.size() > beforeVersions.size()) {
        QSet<QUuid> known;
        for (const OutputVersion& version : beforeVersions) known.insert(version.id);
        QStringList names;
        for (const OutputVersion& version : afterVersions)
            if (!known.contains(version.id)) names << version.name.value_or(enumText(version.aspect));
        if (names.size() == 1) return NiloL10n::text("New %1 version").arg(names.front());
        return NiloL10n::text("New %1 versions").arg(NiloL10n::andList(names));
    }
    if (shownVersionID(before) != shownVersionID(after))
        return NiloL10n::text("Shows the %1 version").arg(after.currentVersion().displayName());
    return std::nullopt;
}

QString angleLine(const Project& after, bool settingsDiffer, std::size_t angledCount) {
    if (!after.hasZoomAngles()) return NiloL10n::text("Angles: flat");
    const AngleSettings& settings = after.look().angles;
    if (settingsDiffer && settings.angle
        && ((settings.angle->depth >= 0.001 && settings.angle->position != AnglePosition::flat) || settings.vary)) {
        QStringList parts;
        parts << (settings.vary ? NiloL10n::text("varied") : lowerInEnglish(NiloL10n::anglePositionName(settings.angle->position)));
        parts << lowerInEnglish(NiloL10n::angleMotionName(settings.angle->motion));
        parts << NiloL10n::text("%1% deep").arg(percent(settings.angle->depth));
        if (settings.scope == AngleScope::wholeVideo) parts << NiloL10n::text("whole video");
        return NiloL10n::text("Angles: %1").arg(NiloL10n::joinedList(parts));
    }
    return NiloL10n::counted("Angles: %n zooms", static_cast<qint64>(angledCount));
}

QString onOff(bool on, const char* whenOn, const char* whenOff) { return NiloL10n::text(on ? whenOn : whenOff); }

} // namespace

std::vector<TimeRange> NiloDiff::merged(std::vector<TimeRange> ranges) {
    std::sort(ranges.begin(), ranges.end(), [](const TimeRange& a, const TimeRange& b) { return a.start < b.start; });
    std::vector<TimeRange> result;
    for (const TimeRange& range : ranges) {
        if (!result.empty() && range.start <= result.back().end + 0.0005) result.back().end = std::max(result.back().end, range.end);
        else result.push_back(range);
    }
    return result;
}

QString NiloDiff::backgroundName(const Background& background) {
    if (std::holds_alternative<Background::Image>(background.value)) return NiloL10n::text("your image");
    if (std::holds_alternative<Background::None>(background.value)) return NiloL10n::text("none");
    if (const auto id = background.wallpaperID()) {
        if (const Wallpaper* wallpaper = Wallpaper::withID(*id)) return NiloL10n::term(wallpaper->name);
        return *id;
    }
    for (const NamedBackground& preset : Background::presets())
        if (preset.background == background) return NiloL10n::term(preset.name);
    return NiloL10n::text("colour");
}

NiloDiff NiloDiff::describe(const Project& before, const Project& after, const TimeMap& map) {
    NiloDiff diff;

    const auto keptAfter = PauseFinder::keptSourceRanges(mapOf(after));
    std::vector<TimeRange> pieces;
    for (const TimeRange& range : PauseFinder::keptSourceRanges(mapOf(before)))
        for (const TimeRange& piece : uncovered(range, keptAfter))
            if (piece.end - piece.start > 0.01) pieces.push_back(piece);
    diff.cuts = merged(std::move(pieces));
    std::vector<TimeRange> shown;
    for (const TimeRange& cut : diff.cuts) {
        const double start = map.outputTime(cut.start);
        const double end = std::max(start, map.outputTime(cut.end));
        if (end - start > 0.005) shown.push_back({start, end});
    }
    diff.shownCuts = merged(std::move(shown));

    QHash<QUuid, const ZoomSegment*> beforeZooms, afterZooms;
    for (const ZoomSegment& zoom : before.timeline.zooms) beforeZooms.insert(zoom.id, &zoom);
    for (const ZoomSegment& zoom : after.timeline.zooms) afterZooms.insert(zoom.id, &zoom);
    for (const ZoomSegment& zoom : before.timeline.zooms)
        if (!afterZooms.contains(zoom.id)) diff.zoomsRemoved.push_back(zoom);
    const auto beforeAngles = AngleResolver::angles(before.timeline.zooms, before.look().angles);
    const auto afterAngles = AngleResolver::angles(after.timeline.zooms, after.look().angles);
    for (const ZoomSegment& zoom : after.timeline.zooms) {
        const ZoomSegment* old = beforeZooms.value(zoom.id);
        if (!old) {
            diff.zoomsAdded.push_back(zoom);
            continue;
        }
        ZoomSegment compared = *old;
        compared.angle = zoom.angle;
        compared.source = zoom.source;
        if (!(compared == zoom)) diff.zoomsChanged.push_back(zoom);
        const auto a = beforeAngles.constFind(zoom.id), b = afterAngles.constFind(zoom.id);
        const bool inBefore = a != beforeAngles.constEnd(), inAfter = b != afterAngles.constEnd();
        if (inBefore != inAfter || (inBefore && !(*a == *b))) diff.zoomsAngled.push_back(zoom);
    }

    diff.versionChange = versionLine(before, after);
    const bool noVersionLine = !diff.versionChange;
    const Look& was = before.look();
    const Look& now = after.look();
    QStringList& lines = diff.changes;
    if (!(was.background == now.background)) lines << NiloL10n::text("Background: %1").arg(backgroundName(now.background));
    if (was.shadowStyle != now.shadowStyle) lines << NiloL10n::text("Shadow: %1").arg(NiloL10n::shadowName(now.shadowStyle));
    if (was.deviceFrame != now.deviceFrame)
        lines << NiloL10n::text("Device frame: %1").arg(NiloL10n::deviceFrameName(now.deviceFrame));
    if (noVersionLine && was.edgeToEdge != now.edgeToEdge)
        lines << onOff(now.edgeToEdge, NiloL10n::marked("Edge to edge: on"),
                       NiloL10n::marked("Edge to edge: off"));
    if (was.cursor.theme != now.cursor.theme) lines << NiloL10n::text("Pointer: %1").arg(NiloL10n::cursorThemeName(now.cursor.theme));
    if (was.cursor.size != now.cursor.size)
        lines << NiloL10n::text("Pointer size: %1×").arg(NiloL10n::locale().toString(now.cursor.size, 'f', 1));
    if (was.cursor.visible != now.cursor.visible)
        lines << onOff(now.cursor.visible, NiloL10n::marked("Pointer: shown"),
                       NiloL10n::marked("Pointer: hidden"));
    if (was.cursor.clickEffect != now.cursor.clickEffect)
        lines << NiloL10n::text("Click effect: %1").arg(NiloL10n::clickEffectName(now.cursor.clickEffect));
    const bool anglesDiffer = !(was.angles == now.angles);
    if (anglesDiffer || !diff.zoomsAngled.empty()) lines << angleLine(after, anglesDiffer, diff.zoomsAngled.size());
    if (noVersionLine) {
        if (was.camera.anchor != now.camera.anchor || (was.camera.customCenter && !now.camera.customCenter))
            lines << NiloL10n::text("Camera: %1").arg(lowerInEnglish(NiloL10n::anchorName(now.camera.anchor)));
        if (was.camera.size != now.camera.size) lines << NiloL10n::text("Camera size: %1%").arg(percent(now.camera.size));
        if (was.camera.shape != now.camera.shape)
            lines << NiloL10n::text("Camera shape: %1").arg(NiloL10n::cameraShapeName(now.camera.shape));
        if (was.camera.defaultLayout != now.camera.defaultLayout)
            lines << NiloL10n::text("Layout: %1").arg(lowerInEnglish(NiloL10n::layoutName(now.camera.defaultLayout)));
    }
    QSet<QUuid> oldLayouts;
    for (const LayoutSegment& segment : before.timeline.layouts) oldLayouts.insert(segment.id);
    int layoutLines = 0;
    for (const LayoutSegment& segment : after.timeline.layouts) {
        if (layoutLines == 3) break;
        if (oldLayouts.contains(segment.id)) continue;
        ++layoutLines;
        lines << NiloL10n::text("Layout: %1 from %2")
                     .arg(lowerInEnglish(NiloL10n::layoutName(segment.layout)), NiloTime::text(map.outputTime(segment.range.start)));
    }
    if (!(before.captions == after.captions)) {
        if (!after.captions.burnIn) lines << NiloL10n::text("Captions: off");
        else if (after.captions.style == CaptionSettings::Style::karaoke) lines << NiloL10n::text("Captions: on, word by word");
        else lines << NiloL10n::text("Captions: on");
    }
    if (after.timeline.masks.size() > before.timeline.masks.size())
        lines << NiloL10n::counted("Blur: %n new", static_cast<qint64>(after.timeline.masks.size() - before.timeline.masks.size()));
    if (!(before.timeline.speeds == after.timeline.speeds)) {
        QStringList speeds;
        for (const SpeedRange& range : after.timeline.speeds) speeds << NiloL10n::locale().toString(range.speed) + QStringLiteral("×");
        lines << (speeds.isEmpty() ? NiloL10n::text("Speed: normal") : NiloL10n::text("Speed: %1").arg(speeds.join(QStringLiteral(", "))));
    }
    if (before.meta.title != after.meta.title && !after.meta.title.isEmpty())
        lines << NiloL10n::text("Title: “%1”").arg(after.meta.title);
    if (!(before.meta.chapters == after.meta.chapters))
        lines << NiloL10n::counted("Scenes: %n", static_cast<qint64>(after.meta.chapters.size()));
    if (!before.transcript && after.transcript)
        lines << NiloL10n::counted("Transcript: %n words", static_cast<qint64>(after.transcript->words.size()));
    if (!(before.guide == after.guide)) lines << NiloL10n::text("Guide: reworded");
    const VideoCards oldCards = before.cards.value_or(VideoCards::defaults());
    const VideoCards newCards = after.cards.value_or(VideoCards::defaults());
    if ((oldCards.design.kitID != newCards.design.kitID || !(oldCards.design.primary == newCards.design.primary))
        && newCards.design.kitName)
        lines << NiloL10n::text("Brand: %1").arg(*newCards.design.kitName);
    if (oldCards.title.enabled != newCards.title.enabled)
        lines << onOff(newCards.title.enabled, NiloL10n::marked("Title card: on"),
                       NiloL10n::marked("Title card: off"));
    const auto oldChapters = before.chaptersWithCards().size(), newChapters = after.chaptersWithCards().size();
    if (oldChapters != newChapters)
        lines << (newChapters > 0 ? NiloL10n::counted("Chapter cards: %n", static_cast<qint64>(newChapters))
                                  : NiloL10n::text("Chapter cards: off"));
    if (oldCards.end.enabled != newCards.end.enabled)
        lines << onOff(newCards.end.enabled, NiloL10n::marked("End card: on"),
                       NiloL10n::marked("End card: off"));
    return diff;
}

} // namespace vistrel
