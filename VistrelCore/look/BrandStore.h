#pragma once

#include "VistrelCore/look/BrandPreset.h"
#include "VistrelCore/look/BrandStoreError.h"

#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

// The user's brand kits, kept in one support folder apart from any project: "brands.json" (the
// kits), "default-brand.txt" (the default kit's id) and the "Brand Logos" folder. Nothing is held
// in memory: every call reads or writes the files at once, so hand edits are seen by the next
// call. Calls do their file work on the caller's thread; each write replaces a whole file
// atomically. Refused changes throw BrandStoreError, failed file operations FileSystemError.
class BrandStore {
public:
    static QString brandsFileName() { return QStringLiteral("brands.json"); }
    // The file a save keeps of a brands file whose kits the new list may lose.
    static QString brandsBackupFileName() { return QStringLiteral("brands.json.bak"); }
    static QString defaultBrandFileName() { return QStringLiteral("default-brand.txt"); }
    static QString logosFolderName() { return QStringLiteral("Brand Logos"); }

    // Lower-case extensions a logo may have.
    static const QSet<QString>& pictureExtensions();

    explicit BrandStore(const QString& supportFolder);
    // The store in the application's support folder.
    static BrandStore inSupportFolder();

    const QString& supportFolder() const { return supportFolder_; }

    // Every kit, with the built-in kit first unless a stored kit has its id. Logos that are not
    // usable stored logos are left out. A missing or damaged brands file lists the built-in kit
    // alone; never fails.
    std::vector<BrandPreset> brands() const;
    // The first listed kit whose id equals `id` exactly.
    std::optional<BrandPreset> brand(const QString& id) const;
    // The first listed kit whose id or name equals `text`, trimmed, ignoring letter case.
    std::optional<BrandPreset> brandMatching(const QString& text) const;

    // True when the brands file exists but cannot be read or decoded. Its bytes are then kept
    // aside once (StoreFile::backupPath), so the kits in it survive whatever the user does next.
    bool brandsFileDamaged() const;

    // The stored default id when a kit has it, else the built-in id.
    QString defaultBrandID() const;
    // Stores `id` unchecked. Throws FileSystemError when it cannot be written.
    void setDefaultBrandID(const QString& id) const;
    BrandPreset defaultBrand() const;

    // Adds `preset`, or replaces the first kit with its id, and writes the list.
    void save(const BrandPreset& preset) const;
    // Removes every kit with this id and writes the list; the default falls back to the built-in
    // kit when it named the removed kit.
    void remove(const QString& id) const;
    // Replaces the brands file with exactly `presets`. Refuses (unreadable) to replace a file
    // that exists but cannot be read or decoded, leaving it untouched and kept aside; keeps a backup first
    // when the new list may lose stored kits: the file holds kits that no longer decode or
    // several kits of one id, or the new list lacks the id of a stored kit.
    void write(const std::vector<BrandPreset>& presets) const;

    // The "Brand Logos" folder, created when missing (a failure to create it is ignored).
    QString logosFolder() const;
    // Copies a picture into the logos folder as "logo-XXXXXXXX.ext" and returns its absolute path.
    QString importLogo(const QString& sourcePath) const;
    // `path` unchanged when it is absolute, has a picture extension and lies directly in the
    // logos folder once links are resolved (a link pointing out of the folder fails); else absent.
    // Whether the file exists is not checked.
    std::optional<QString> validLogoPath(const QString& path) const;

private:
    QString filePath(const QString& name) const;
    // The kits as stored (logos unchecked), first of each id, the built-in kit added in front.
    std::vector<BrandPreset> storedBrands() const;
    // Replaces one file of the support folder atomically, creating the folder when missing.
    void writeFile(const QString& name, const QByteArray& data) const;

    QString supportFolder_;
};

} // namespace vistrel
