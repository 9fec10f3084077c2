#include "VistrelCore/platform/ArchiveTool.h"

#include "VistrelCore/platform/linux/libzip/LibzipArchiveTool.h"

#include <mutex>

namespace vistrel {
namespace {

std::mutex& toolMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const ArchiveTool>& installedTool() {
    static std::shared_ptr<const ArchiveTool> tool;
    return tool;
}

} // namespace

std::shared_ptr<const ArchiveTool> archiveTool() {
    const std::lock_guard lock(toolMutex());
    auto& tool = installedTool();
    if (!tool) tool = std::make_shared<LibzipArchiveTool>();
    return tool;
}

void installArchiveTool(std::shared_ptr<const ArchiveTool> tool) {
    const std::lock_guard lock(toolMutex());
    installedTool() = std::move(tool);
}

} // namespace vistrel
