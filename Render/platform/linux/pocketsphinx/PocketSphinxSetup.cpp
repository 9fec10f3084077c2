#include "Render/platform/linux/pocketsphinx/PocketSphinxSetup.h"

namespace vistrel {

std::mutex& pocketSphinxSetupMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace vistrel
