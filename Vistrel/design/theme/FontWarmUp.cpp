#include "Vistrel/design/theme/FontWarmUp.h"

#include "Render/frame/FontMap.h"

#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <future>

namespace vistrel {
namespace {

// Held to the end of the program, so the thread is never left running at exit.
std::shared_future<void>& configurationRead() {
    static std::shared_future<void> read;
    return read;
}

} // namespace

void readFontConfigurationEarly() {
    configurationRead() = std::async(std::launch::async, [] { FcInit(); }).share();
}

void readInstalledFontsOnPool() {
    // The font database is shared by all threads and locked while it fills; the face lists that
    // the interface's fonts name are made with it. Qt's own FcInit would read the configuration
    // a second time beside the first: the list waits for it instead.
    QThreadPool::globalInstance()->start([read = configurationRead()] {
        if (read.valid()) read.wait();
        FontMap::families(FontMap::Face::sans);
    });
}

} // namespace vistrel
