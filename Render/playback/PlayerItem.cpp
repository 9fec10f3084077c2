#include "Render/playback/PlayerItem.h"

#include "Render/composition/AudioMixBuild.h"

namespace vistrel {

std::shared_ptr<const PlayerItem> PlayerItem::make(BuiltComposition built, const Project& project) {
    auto item = std::make_shared<PlayerItem>();
    item->mix = CompositionBuilder::buildAudioMix(built, project);
    item->composition = std::move(built.composition);
    item->video = std::move(built.videoComposition);
    item->duration = built.total;
    return item;
}

} // namespace vistrel
