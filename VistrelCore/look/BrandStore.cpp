#include "VistrelCore/look/BrandStore.h"

#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/support/EncodingError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/JsonCoding.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/StoreFile.h"
#include "VistrelCore/support/TolerantDecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QStringDecoder>

#include <algorithm>

namespace vistrel {
namespace {

bool isPictureExtension(const QString& extension) {
    return BrandStore::pictureExtensions().contains(extension.toLower());
}

// The whole file, or nothing when it cannot be read (missing, no permission, not a regular
// file, too large).
std::optional<QByteArray> readWholeFile(const QString& path) {
    try {
        return FileOperations::readFile(path);
    } catch (const FileSystemError&) {
        return std::nullopt;
    }
}

// The brands file's kits, or nothing when the data is not a JSON array.
std::optional<LossyList<BrandPreset>> decodeBrands(const QByteArray& data) {
    const JsonCoding::DecodeResult decoded = JsonCoding::decode(data);
    if (!decoded.value) return std::nullopt;
    return decodeLossyList<BrandPreset>(*decoded.value);
}

} // namespace

const QSet<QString>& BrandStore::pictureExtensions() {
    static const QSet<QString> extensions{"png", "jpg",  "jpeg", "heic", "heif",
                                          "tif", "tiff", "gif",  "webp", "bmp"};
    return extensions;
}

BrandStore::BrandStore(const QString& supportFolder) : supportFolder_(QDir(supportFolder).absolutePath()) {}

BrandStore BrandStore::inSupportFolder() {
    return BrandStore(ProjectStore::supportFolder());
}

QString BrandStore::filePath(const QString& name) const {
    return supportFolder_ + QLatin1Char('/') + name;
}

std::vector<BrandPreset> BrandStore::storedBrands() const {
    std::vector<BrandPreset> presets;
    if (const auto data = readWholeFile(filePath(brandsFileName())))
        if (auto decoded = decodeBrands(*data)) presets = std::move(decoded->items);

    std::vector<BrandPreset> unique;
    for (BrandPreset& preset : presets) {
        const bool seen = std::any_of(unique.begin(), unique.end(),
                                      [&](const BrandPreset& kept) { return kept.id == preset.id; });
        if (!seen) unique.push_back(std::move(preset));
    }
    const bool hasBuiltIn = std::any_of(unique.begin(), unique.end(),
                                        [](const BrandPreset& preset) { return preset.isBuiltIn(); });
    if (!hasBuiltIn) unique.insert(unique.begin(), BrandPreset::builtInDefault());
    return unique;
}

std::vector<BrandPreset> BrandStore::brands() const {
    std::vector<BrandPreset> presets = storedBrands();
    for (BrandPreset& preset : presets)
        if (preset.logo) preset.logo = validLogoPath(*preset.logo);
    return presets;
}

std::optional<BrandPreset> BrandStore::brand(const QString& id) const {
    for (BrandPreset& preset : brands())
        if (preset.id == id) return std::move(preset);
    return std::nullopt;
}

std::optional<BrandPreset> BrandStore::brandMatching(const QString& text) const {
    const QString wanted = text.trimmed();
    for (BrandPreset& preset : brands()) {
        if (preset.id.compare(wanted, Qt::CaseInsensitive) == 0 ||
            preset.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return std::move(preset);
    }
    return std::nullopt;
}

bool BrandStore::brandsFileDamaged() const {
    const QString path = filePath(brandsFileName());
    const std::optional<QByteArray> data = readWholeFile(path);
    const bool damaged = data ? !decodeBrands(*data) : QFileInfo::exists(path);
    if (damaged) StoreFile::backUpCurrentFile(path);
    return damaged;
}

QString BrandStore::defaultBrandID() const {
    const auto data = readWholeFile(filePath(defaultBrandFileName()));
    if (!data) return BrandPreset::builtInID();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = QString(utf8.decode(*data)).trimmed();
    if (utf8.hasError()) return BrandPreset::builtInID();
    return brand(text) ? text : BrandPreset::builtInID();
}

void BrandStore::writeFile(const QString& name, const QByteArray& data) const {
    QDir().mkpath(supportFolder_);
    FileOperations::writeFileAtomically(filePath(name), data);
}

void BrandStore::setDefaultBrandID(const QString& id) const {
    writeFile(defaultBrandFileName(), id.toUtf8());
}

BrandPreset BrandStore::defaultBrand() const {
    return brand(defaultBrandID()).value_or(BrandPreset::builtInDefault());
}

// Saving and removing work on the kits as stored: the logo check of the listing depends on
// where the support folder is now, and must not erase the logos of kits the caller never touched.
void BrandStore::save(const BrandPreset& preset) const {
    std::vector<BrandPreset> presets = storedBrands();
    const auto same = std::find_if(presets.begin(), presets.end(),
                                   [&](const BrandPreset& stored) { return stored.id == preset.id; });
    if (same != presets.end())
        *same = preset;
    else
        presets.push_back(preset);
    write(presets);
}

void BrandStore::remove(const QString& id) const {
    std::vector<BrandPreset> presets = storedBrands();
    std::erase_if(presets, [&](const BrandPreset& preset) { return preset.id == id; });
    write(presets);
    if (defaultBrandID() == id || !QFileInfo::exists(filePath(defaultBrandFileName()))) {
        try {
            setDefaultBrandID(BrandPreset::builtInID());
        } catch (const FileSystemError&) {
            // Either way defaultBrandID() already reads as the built-in id: the kits were
            // removed and nothing the caller could notice is left undone.
        }
    }
}

void BrandStore::write(const std::vector<BrandPreset>& presets) const {
    const QString path = filePath(brandsFileName());
    if (brandsFileDamaged()) throw BrandStoreError(BrandStoreError::Kind::unreadable);
    const std::optional<QByteArray> current = readWholeFile(path);
    bool keepsBackup = false;
    if (current) {
        const auto decoded = decodeBrands(*current);
        if (!decoded) throw BrandStoreError(BrandStoreError::Kind::unreadable);
        // The new list may lose stored kits: kits that no longer decode, all but the first of
        // kits sharing an id, and kits whose id the new list lacks.
        QSet<QString> stored;
        for (const BrandPreset& preset : decoded->items)
            stored.insert(preset.id);
        QSet<QString> kept;
        for (const BrandPreset& preset : presets)
            kept.insert(preset.id);
        const bool hidesDuplicates = qsizetype(stored.size()) < qsizetype(decoded->items.size());
        keepsBackup = decoded->dropped > 0 || hidesDuplicates || !kept.contains(stored);
    }

    const std::optional<QByteArray> data = JsonCoding::encode(encodeElements(presets));
    if (!data) throw EncodingError();
    if (keepsBackup)
        FileOperations::writeFileAtomically(path, *data, {.path = filePath(brandsBackupFileName())});
    else
        writeFile(brandsFileName(), *data);
}

QString BrandStore::logosFolder() const {
    const QString path = filePath(logosFolderName());
    QDir().mkpath(path);
    return path;
}

QString BrandStore::importLogo(const QString& sourcePath) const {
    QString extension = QFileInfo(sourcePath).suffix().toLower();
    if (extension.isEmpty()) extension = QStringLiteral("png");
    if (!isPictureExtension(extension)) throw BrandStoreError(BrandStoreError::Kind::notAPicture);

    const QString destination =
        logosFolder() + QStringLiteral("/logo-") + uuidText(newId()).left(8) + QLatin1Char('.') + extension;
    // A copy of the content: a link copied as a link could point out of the folder.
    if (!QFile::copy(sourcePath, destination)) throw FileSystemError::copying(sourcePath, destination);
    return QFileInfo(destination).absoluteFilePath();
}

std::optional<QString> BrandStore::validLogoPath(const QString& path) const {
    if (!path.startsWith(QLatin1Char('/'))) return std::nullopt;
    if (!isPictureExtension(QFileInfo(QDir::cleanPath(path)).suffix())) return std::nullopt;
    const QString folder = QFileInfo(logosFolder()).canonicalFilePath();
    if (folder.isEmpty()) return std::nullopt;
    const QFileInfo resolved(resolvedPath(QDir::cleanPath(path)));
    if (resolved.absolutePath() != folder || !isPictureExtension(resolved.suffix())) return std::nullopt;
    return path;
}

} // namespace vistrel
