#include "Vistrel/hub/HubReply.h"

#include "Vistrel/brands/CatalogNames.h"

#include "VistrelCore/support/TolerantDecoding.h"

#include <algorithm>

namespace vistrel {

std::optional<ProjectType> HubReply::type(const HubIntent& intent, const std::vector<ProjectType>& types) {
    const auto found = std::find_if(types.begin(), types.end(), [&](const ProjectType& t) { return t.id == intent.typeID; });
    return found == types.end() ? std::nullopt : std::optional(*found);
}

QString HubReply::shortSummary(const ProjectType& type) {
    const ProjectType::Output main = type.outputs.empty() ? ProjectType::Output::landscape : type.outputs.front();
    const QString first = tr("a %1 video").arg(enumText(main));
    if (type.outputs.size() < 2) return first;
    QStringList extras;
    for (size_t i = 1; i < type.outputs.size(); ++i)
        extras << enumText(type.outputs[i]);
    return tr("%1 with a %2 version").arg(first, extras.join(QStringLiteral(", ")));
}

std::vector<HubReply::Run> HubReply::runs(const HubIntent& intent, const std::vector<ProjectType>& types,
                                          const std::function<RecordingPreset(const QString&)>& preset,
                                          const std::optional<QString>& draftNote) {
    const std::optional<ProjectType> found = type(intent, types);
    if (!found) return {{tr("I couldn't find a project type for that."), false}};
    const QString look = preset ? CatalogNames::localizedName(preset(found->presetID)) : QString();
    std::vector<Run> runs{{tr("I'd use "), false}, {CatalogNames::localizedName(*found), true}};
    if (!intent.camera) runs.push_back({tr(", the "), false});
    else if (*intent.camera) runs.push_back({tr(" with your camera, the "), false});
    else runs.push_back({tr(" without the camera, the "), false});
    runs.push_back({look, true});
    runs.push_back({tr(" look and %1.").arg(shortSummary(*found)), false});
    const bool vertical = !found->outputs.empty() && found->outputs.front() == ProjectType::Output::vertical;
    QString tail;
    if (intent.vertical && !vertical) tail += u' ' + tr("It's set up as 16:9; change it with Preset if you want 9:16.");
    if (intent.title) tail += u' ' + tr("I'll call it “%1”.").arg(*intent.title);
    if (draftNote) tail += u' ' + *draftNote;
    if (!tail.isEmpty()) runs.push_back({tail, false});
    return runs;
}

QString HubReply::plainText(const std::vector<Run>& runs) {
    QString text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

} // namespace vistrel
