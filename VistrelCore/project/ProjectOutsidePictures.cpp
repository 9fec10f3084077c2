// Dropping the pictures a project names outside its package.

#include "VistrelCore/project/Project.h"

namespace vistrel {
namespace {

bool isOutside(const std::optional<QString>& reference) { return reference && reference->startsWith(u'/'); }

bool namesOutsidePicture(const Background& background) {
    const auto* image = std::get_if<Background::Image>(&background.value);
    return image && image->path.startsWith(u'/');
}

} // namespace

Project Project::droppingOutsidePictures() const {
    Project copy = *this;
    if (copy.cards && isOutside(copy.cards->design.logo)) copy.cards->design.logo.reset();
    copy.updateLook([](Look& look) {
        if (isOutside(look.brand.logo)) look.brand.logo.reset();
        if (namesOutsidePicture(look.background)) look.background = Look().background;
    });
    for (LookSegment& segment : copy.timeline.looks)
        if (segment.background && namesOutsidePicture(*segment.background)) segment.background.reset();
    return copy;
}

} // namespace vistrel
