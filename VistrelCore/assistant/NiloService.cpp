#include "VistrelCore/assistant/NiloService.h"

#include "VistrelCore/assistant/NiloL10n.h"

namespace vistrel {

QString NiloServices::title(NiloService service) {
    static constexpr std::array titles = {"Transcribe on this computer",     "Read the narration's loudness",
                                          "Scan the screen for private info", "Look for it on screen",
                                          "Write the title and scenes", "Polish the guide's wording",
                                          "Open the voiceover script",  "Find short clips"};
    return NiloL10n::text(titles[static_cast<std::size_t>(service)]);
}

} // namespace vistrel
