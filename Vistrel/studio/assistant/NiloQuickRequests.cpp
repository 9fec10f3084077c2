#include "Vistrel/studio/assistant/NiloQuickRequests.h"

#include "Vistrel/design/controls/ClockText.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vistrel::NiloQuickRequests {
namespace {

QString tr(const char* text, int count = -1) {
    return QCoreApplication::translate("vistrel::NiloQuickRequests", text, nullptr, count);
}

} // namespace

std::vector<Quick> quickRequests(const Project& project, const InputLog& log) {
    const bool transcribed = project.transcript.has_value();
    const bool burnedIn = project.captions.burnIn;
    std::vector<Quick> rows = {
        {QStringLiteral("tidy"), tr("Cut pauses and fillers"), QStringLiteral("scissors"),
         // The long pauses, as the tidy suggestion beside it counts them: one figure either way.
         transcribed ? QStringLiteral("cut the long pauses and fillers") : QStringLiteral("cut the long pauses")},
        {QStringLiteral("trim"), tr("Trim start and end"), QStringLiteral("arrow.left.and.right"),
         QStringLiteral("trim the start and end")},
        {QStringLiteral("zooms"), tr("Rebuild zooms"), QStringLiteral("plus.magnifyingglass"),
         QStringLiteral("rebuild the zooms")},
        {QStringLiteral("vertical"), tr("Make it vertical"), QStringLiteral("rectangle.portrait"),
         QStringLiteral("make it vertical")},
        {QStringLiteral("transcribe"), transcribed ? tr("Transcribe again") : tr("Transcribe"),
         QStringLiteral("waveform"), QStringLiteral("transcribe")},
        {QStringLiteral("captions"), burnedIn ? tr("Captions off") : tr("Captions on"),
         QStringLiteral("captions.bubble"), burnedIn ? QStringLiteral("captions off") : QStringLiteral("captions on")},
        {QStringLiteral("privacy"), tr("Blur anything private"), QStringLiteral("eye.slash"),
         QStringLiteral("blur anything private")},
        {QStringLiteral("polish"), tr("Polish this video"), QStringLiteral("wand.and.stars"),
         QStringLiteral("polish this video")},
        {QStringLiteral("clips"), tr("Short clips"), QStringLiteral("rectangle.split.3x1"),
         QStringLiteral("find short clips")},
        {QStringLiteral("voiceover"), tr("AI voiceover"), QStringLiteral("mic"), QStringLiteral("make an AI voiceover")},
        {QStringLiteral("title"), tr("Write title and scenes"), QStringLiteral("sparkles"),
         QStringLiteral("write the title and scenes")},
        {QStringLiteral("guide"), tr("Polish the guide wording"), QStringLiteral("doc.text"),
         QStringLiteral("polish the guide")},
    };
    if (log.clicks.empty()) std::erase_if(rows, [](const Quick& quick) { return quick.id == QLatin1String("zooms"); });
    return rows;
}

QString takeSummary(const Project& project, const InputLog& log, const TimeMap& timeMap) {
    QStringList fragments;
    const std::vector<ZoomSegment>& zooms = project.timeline.zooms;
    const auto automatic = std::count_if(zooms.begin(), zooms.end(), [](const ZoomSegment& zoom) {
        return zoom.source != ZoomSegment::Source::manual;
    });
    const auto total = static_cast<int>(zooms.size());
    if (total > 0)
        fragments << (automatic == total && !log.clicks.empty() ? tr("%n zooms on your clicks", total)
                                                                 : tr("%n zooms", total));
    const QString title = project.meta.title.trimmed();
    if (!title.isEmpty()) fragments << tr("the title “%1”").arg(title);
    if (!project.meta.chapters.empty())
        fragments << tr("%n scenes", static_cast<int>(project.meta.chapters.size()));
    const std::vector<PrivacyMask>& masks = project.timeline.masks;
    if (masks.size() == 1) {
        const PrivacyMask& mask = masks.front();
        if (!mask.label || mask.label->isEmpty()) {
            fragments << tr("a blur");
        } else {
            fragments << tr("a blur over the %1 at %2")
                             .arg(mask.label->toLower(), clockText(timeMap.outputTime(mask.range.start)));
        }
    } else if (masks.size() > 1) {
        fragments << tr("%n privacy blurs", static_cast<int>(masks.size()));
    }
    if (project.transcript) {
        const auto kept = std::count_if(project.transcript->words.begin(), project.transcript->words.end(),
                                        [](const auto& word) { return !word.deleted; });
        fragments << tr("%n transcribed words", static_cast<int>(kept));
    }
    if (fragments.isEmpty())
        return tr("Nothing's been added to this take yet. Pick a quick request below, or tell me what to change.");
    return tr("This take has %1.").arg(QLocale().createSeparatedList(fragments));
}

} // namespace vistrel::NiloQuickRequests
