#include "Vistrel/shoteditor/ShotOutput.h"

#include "Render/shotimaging/ShotRenderer.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>

namespace vistrel::ShotOutput {

namespace {
QString tr(const char* text) { return QCoreApplication::translate("vistrel::ShotOutput", text); }
} // namespace

std::optional<QImage> render(const Shot& shot, const QImage& original, const QString& folder,
                             std::optional<double> scale, const LookSources& looks) {
    ShotRenderer::Options options;
    options.scale = scale;
    options.directory = folder;
    options.brandKits = looks.brands.kits;
    options.defaultBrandID = looks.brands.defaultID;
    options.presetLook = looks.presetLook;
    const std::optional<ShotRenderer::Result> result = ShotRenderer::draw(shot, original, options);
    if (!result) return std::nullopt;
    return result->image;
}

std::optional<QString> exportFile(const ShotPackage& package, const Shot& shot, const QImage& original,
                                  ShotImaging::ExportFormat format, double scale, const QString& path,
                                  const LookSources& looks) {
    const std::optional<QImage> image = render(shot, original, package.url, scale, looks);
    if (!image) return tr("The shot couldn't be drawn.");
    const std::optional<QByteArray> bytes = ShotImaging::exportImage(*image, format, scale);
    if (!bytes) return tr("The picture couldn't be encoded.");
    try {
        FileOperations::writeFileAtomically(path, *bytes);
    } catch (const std::exception& error) {
        return describe(error);
    }
    return std::nullopt;
}

} // namespace vistrel::ShotOutput
