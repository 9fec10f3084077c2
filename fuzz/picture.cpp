// A picture a user picks as a logo or a background, or a package names: decoded the way the
// renderer reads package pictures, whatever type its bytes say it is.

#include "FuzzSupport.h"

#include "Render/frame/PackageImage.h"

#include <QFile>
#include <QTemporaryDir>

using namespace vistrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("picture")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(fuzz::bytes(data, size));
    file.close();
    PackageImage::load(folder.path(), QStringLiteral("picture"));
    return 0;
}
