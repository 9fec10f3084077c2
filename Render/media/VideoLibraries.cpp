#include "Render/media/VideoLibraries.h"

#include "Render/media/MediaError.h"
#include "VistrelCore/lazy/LibraryCheck.h"

namespace vistrel {

bool videoLibrariesUsable() { return libraryProblemsFor(LibraryUse::video).empty(); }

void requireVideoLibraries() {
    if (const std::optional<std::string> message = libraryUnavailableMessage(LibraryUse::video))
        throw MediaError(QString::fromStdString(*message));
}

} // namespace vistrel
