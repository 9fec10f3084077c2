#pragma once

// The user's brand kits as every window shows them: the kits and the default kit's id as the
// brand store last listed them, and the last trouble with them. Changes go through the store and
// are followed by a fresh listing, never patched in, so what is shown is always what is stored.
// A damaged brands file is kept aside by the store; the library then lists the built-in kit and
// says why from the start. Main thread only.

#include "VistrelCore/look/BrandStore.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace vistrel {

class EditorModel;

class BrandLibrary final : public QObject {
    Q_OBJECT
public:
    explicit BrandLibrary(BrandStore store, QObject* parent = nullptr);
    // The application's library over the support folder's store, made on first use.
    static BrandLibrary& shared();

    const BrandStore& store() const { return store_; }
    const std::vector<BrandPreset>& kits() const { return kits_; }
    const QString& defaultID() const { return defaultID_; }
    // The last failed save, delete, default or logo import; a later failure replaces it, and a
    // later save, delete or default that goes through clears it.
    const std::optional<QString>& error() const { return error_; }

    // The default kit, else the first kit, else the built-in kit.
    BrandPreset defaultKit() const;
    std::optional<BrandPreset> kit(const std::optional<QString>& id) const;
    // `name` when no kit has it (ignoring letter case), else `name` followed by " 2", " 3", ….
    QString uniqueName(const QString& name) const;

    // A new kit ("My brand", made unique) or a copy of `source` ("<name> copy", same logo file),
    // with a fresh id, saved at once. Answered also when the save failed.
    BrandPreset newKit(const std::optional<BrandPreset>& source = std::nullopt);
    bool save(const BrandPreset& kit);
    // Removes the kit with this id; for the built-in kit that restores its factory values.
    void remove(const BrandPreset& kit);
    // Copies a picture into the logos folder; the copy's path, or nothing and the error.
    std::optional<QString> importLogo(const QString& file);
    // Makes `id` the default kit; false, with the old default kept and the error set, when it
    // cannot be stored.
    bool makeDefault(const QString& id);
    // Lists the store again.
    void reload();

    // Brings the kit into the editor's project as one step, its logo copied into the package.
    void apply(const BrandPreset& kit, EditorModel& model) const;

    // The families the card typeface picker offers: those the renderer draws cards with here,
    // sorted by character code. Built once.
    static const QStringList& installedFontFamilies();

    // How the Studio reaches the kit editor in the settings window; none hides its way there.
    void setOpenEditor(std::function<void()> open);
    bool canOpenEditor() const { return static_cast<bool>(openEditor_); }
    void openEditor() const;

signals:
    // The kits, the default or the error changed.
    void changed();
    // The kit with this id is about to be removed: an editor of it drops its pending save.
    void removing(const QString& id);

private:
    void succeed();
    void fail(const QString& message);

    BrandStore store_;
    std::vector<BrandPreset> kits_;
    QString defaultID_;
    std::optional<QString> error_;
    std::function<void()> openEditor_;
};

} // namespace vistrel
