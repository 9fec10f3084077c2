#include "Render/frame/DrawnArt.h"

#include "Render/frame/Artwork.h"
#include "Render/frame/ImageCache.h"
#include "Render/frame/ScaledPicture.h"
#include "Render/frame/WallpaperRenderer.h"

namespace vistrel {

void dropDrawnArt() {
    ImageCache::frames().clear();
    Artwork::shared().cache().clear();
    WallpaperRenderer::cache().clear();
    forgetReducedPictures();
}

} // namespace vistrel
