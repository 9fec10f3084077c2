#include "VistrelCore/assistant/NiloService.h"

#include "VistrelCore/assistant/NiloL10n.h"

namespace vistrel {

QString NiloServices::title(NiloService service) {
    static constexpr std::array titles = {NiloL10n::marked("Transcribe on this computer"),
                                          NiloL10n::marked("Read the narration's loudness"),
                                          NiloL10n::marked("Scan the screen for private info"),
                                          NiloL10n::marked("Look for it on screen"),
                                          NiloL10n::marked("Write the title and scenes"),
                                          NiloL10n::marked("Polish the guide's wording"),
                                          NiloL10n::marked("Open the voiceover script"),
                                          NiloL10n::marked("Find short clips")};
    return NiloL10n::text(titles[static_cast<std::size_t>(service)]);
}

} // namespace vistrel
