#include "Render/media/VideoLibraries.h"

#include "Render/media/MediaError.h"
#include "Render/media/detail/FFmpegLog.h"
#include "VistrelCore/lazy/LibraryCheck.h"

namespace vistrel {

bool videoLibrariesUsable() {
    if (!libraryProblemsFor(LibraryUse::video).empty()) return false;
    media_detail::routeFFmpegLog();
    return true;
}

void requireVideoLibraries() {
    if (const std::optional<std::string> message = libraryUnavailableMessage(LibraryUse::video))
        throw MediaError(QString::fromStdString(*message));
    media_detail::routeFFmpegLog();
}

} // namespace vistrel
