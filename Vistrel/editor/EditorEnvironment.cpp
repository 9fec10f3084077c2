#include "Vistrel/editor/EditorEnvironment.h"

#include "Vistrel/editor/EditorPreview.h"
#include "Vistrel/editor/NarrationLevels.h"
#include "Vistrel/support/EditorClock.h"

#include "Render/platform/Transcriber.h"

#include <QThreadPool>

namespace vistrel {

EditorEnvironment EditorEnvironment::withDefaults(EditorEnvironment environment) {
    if (!environment.clock) environment.clock = EditorClock::system();
    if (!environment.preview) environment.preview = EditorPreview::none();
    if (!environment.narrationLevels) environment.narrationLevels = NarrationLevels::memoized();
    if (!environment.transcriber) environment.transcriber = Transcriber::system();
    return environment;
}

QThreadPool& EditorEnvironment::threadPool() const {
    return pool ? *pool : *QThreadPool::globalInstance();
}

} // namespace vistrel
