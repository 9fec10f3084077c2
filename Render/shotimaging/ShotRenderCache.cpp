#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotRenderer.h"

#include "VistrelCore/shots/ShotBrandKits.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>

#include <memory>
#include <mutex>

namespace vistrel::ShotImaging {
namespace {

// Bumped whenever the renderer draws differently, so old renders are made again.
constexpr int kRendererVersion = 1;
constexpr int kThumbnailQuality = 80;

std::mutex& packageLock(const QString& path) {
    static std::mutex guard;
    static QHash<QString, std::shared_ptr<std::mutex>> locks;
    std::lock_guard lock(guard);
    auto& entry = locks[path];
    if (!entry) entry = std::make_shared<std::mutex>();
    return *entry;
}

// The original's size and date, so a replaced picture also makes the render stale.
QString originalStamp(const ShotPackage& package) {
    const QFileInfo info(package.originalURL());
    return QString::number(info.size()) + u'-' + QString::number(info.lastModified().toMSecsSinceEpoch());
}

QString readKey(const ShotPackage& package) {
    try {
        return QString::fromUtf8(FileOperations::readFile(package.renderKeyURL())).trimmed();
    } catch (const FileSystemError&) {
        return {};
    }
}

// The kit a watermark is drawn from, so that editing the kit makes the render stale.
QJsonValue watermarkKit(const std::optional<ShotLook>& look) {
    if (!look || !look->watermark) return {};
    const ShotBrandKits kits = ShotBrandKits::installed();
    const BrandPreset* kit = look->watermark->brand(kits.kits, kits.defaultID);
    return kit ? QJsonValue(kit->toJson()) : QJsonValue();
}

} // namespace

QString renderKey(const Shot& shot, const Shot::LookLookup& presetLook) {
    QJsonArray marks;
    for (const ShotAnnotation& mark : shot.annotations) marks.append(mark.toJson());
    const std::optional<ShotLook> look = shot.effectiveLook(presetLook);
    const QJsonObject drawn{{QStringLiteral("version"), kRendererVersion},
                            {QStringLiteral("scale"), shot.capture.scale},
                            {QStringLiteral("crop"), shot.crop ? QJsonValue(shot.crop->toJson()) : QJsonValue()},
                            {QStringLiteral("marks"), marks},
                            {QStringLiteral("look"), look ? QJsonValue(look->toJson()) : QJsonValue()},
                            {QStringLiteral("brand"), watermarkKit(look)}};
    return QString::fromLatin1(
        QCryptographicHash::hash(JsonCoding::encodeSanitized(drawn), QCryptographicHash::Sha256).toHex());
}

bool writeRender(const ShotPackage& package, const Shot& shot, const QImage& render, int thumbnailSide,
                 const Shot::LookLookup& presetLook) {
    const std::optional<QByteArray> png = encode(render, Format::png, shot.capture.scale);
    const std::optional<QByteArray> thumb =
        encode(downscaled(render, std::max(16, thumbnailSide)), Format::jpeg, 1, kThumbnailQuality);
    if (!png || !thumb) return false;
    try {
        FileOperations::writeFileAtomically(package.renderURL(), *png);
        FileOperations::writeFileAtomically(package.thumbnailURL(), *thumb);
        FileOperations::writeFileAtomically(package.renderKeyURL(),
                                            (renderKey(shot, presetLook) + u' ' + originalStamp(package)).toUtf8());
    } catch (const FileSystemError&) {
        return false;
    }
    return true;
}

std::optional<QString> cachedRender(const ShotPackage& package, const Shot& shot, int thumbnailSide,
                                    const Shot::LookLookup& presetLook) {
    std::lock_guard lock(packageLock(QFileInfo(package.url).absoluteFilePath()));
    const QString key = renderKey(shot, presetLook) + u' ' + originalStamp(package);
    if (readKey(package) == key && QFileInfo(package.renderURL()).isFile() && QFileInfo(package.thumbnailURL()).isFile())
        return package.renderURL();
    const std::optional<QImage> original = loadImage(package.originalURL());
    if (!original) return std::nullopt;
    QImage render = *original;
    if (shot.needsRender(presetLook)) {
        ShotRenderer::Options options;
        options.directory = package.url;
        options.presetLook = presetLook;
        ShotBrandKits kits = ShotBrandKits::installed();
        options.brandKits = std::move(kits.kits);
        options.defaultBrandID = kits.defaultID;
        const auto drawn = ShotRenderer::draw(shot, *original, options);
        if (!drawn) return std::nullopt;
        render = drawn->image;
    }
    if (!writeRender(package, shot, render, thumbnailSide, presetLook)) return std::nullopt;
    return package.renderURL();
}

} // namespace vistrel::ShotImaging
