#include "Vistrel/brands/BrandLibrary.h"

#include "Vistrel/editor/EditorModel.h"

#include "Render/frame/FontMap.h"
#include "VistrelCore/support/TolerantDecoding.h"
#include "VistrelCore/support/UserFacingError.h"

#include "VistrelCore/look/EndCardText.h"
#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace vistrel {

BrandLibrary::BrandLibrary(BrandStore store, QObject* parent) : QObject(parent), store_(std::move(store)) {
    reload();
    if (store_.brandsFileDamaged()) error_ = BrandStoreError(BrandStoreError::Kind::unreadable).description();
}

BrandLibrary& BrandLibrary::shared() {
    // Parented to the application so it goes before the application object does.
    static BrandLibrary* library =
        new BrandLibrary(BrandStore::inSupportFolder(), QCoreApplication::instance());
    return *library;
}

BrandPreset BrandLibrary::defaultKit() const {
    if (const std::optional<BrandPreset> found = kit(defaultID_)) return *found;
    return kits_.empty() ? BrandPreset::builtInDefault() : kits_.front();
}

std::optional<BrandPreset> BrandLibrary::kit(const std::optional<QString>& id) const {
    if (!id) return std::nullopt;
    const auto found =
        std::find_if(kits_.begin(), kits_.end(), [&](const BrandPreset& kit) { return kit.id == *id; });
    if (found == kits_.end()) return std::nullopt;
    return *found;
}

QString BrandLibrary::uniqueName(const QString& name) const {
    QSet<QString> taken;
    for (const BrandPreset& kit : kits_)
        taken.insert(kit.name.toLower());
    if (!taken.contains(name.toLower())) return name;
    for (int n = 2;; ++n) {
        const QString candidate = name + QLatin1Char(' ') + QString::number(n);
        if (!taken.contains(candidate.toLower())) return candidate;
    }
}

BrandPreset BrandLibrary::newKit(const std::optional<BrandPreset>& source) {
    const QString id = uuidText(newId());
    BrandPreset kit = source ? *source : BrandPreset(id, uniqueName(tr("My brand")));
    if (source) kit.name = tr("%1 copy").arg(source->name);
    else kit.endHeadline = shownEndHeadline();
    kit.id = id;
    save(kit);
    return kit;
}

bool BrandLibrary::save(const BrandPreset& kit) {
    try {
        store_.save(kit);
    } catch (const std::exception& failure) {
        fail(describe(failure));
        return false;
    }
    succeed();
    return true;
}

void BrandLibrary::remove(const BrandPreset& kit) {
    emit removing(kit.id);
    try {
        store_.remove(kit.id);
    } catch (const std::exception& failure) {
        fail(describe(failure));
        return;
    }
    succeed();
}

std::optional<QString> BrandLibrary::importLogo(const QString& file) {
    try {
        return store_.importLogo(file);
    } catch (const std::exception& failure) {
        fail(tr("Couldn't use that logo: %1").arg(describe(failure)));
        return std::nullopt;
    }
}

bool BrandLibrary::makeDefault(const QString& id) {
    try {
        store_.setDefaultBrandID(id);
    } catch (const std::exception& failure) {
        fail(describe(failure));
        return false;
    }
    succeed();
    return true;
}

void BrandLibrary::reload() {
    kits_ = store_.brands();
    defaultID_ = store_.defaultBrandID();
    emit changed();
}

void BrandLibrary::succeed() {
    // What a failed change said no longer holds once a change goes through.
    error_.reset();
    reload();
}

void BrandLibrary::fail(const QString& message) {
    error_ = message;
    emit changed();
}

void BrandLibrary::apply(const BrandPreset& kit, EditorModel& model) const {
    model.media().applyBrandKit(kit, store_);
}

const QStringList& BrandLibrary::installedFontFamilies() {
    static const QStringList families = [] {
        QStringList list;
        for (const FontMap::Face face : {FontMap::Face::sans, FontMap::Face::display, FontMap::Face::rounded,
                                         FontMap::Face::serif, FontMap::Face::mono})
            for (const QString& family : FontMap::families(face))
                if (!family.startsWith(QLatin1Char('.')) && !list.contains(family) &&
                    family != QLatin1String("Noto Color Emoji"))
                    list.append(family);
        std::sort(list.begin(), list.end(),
                  [](const QString& a, const QString& b) { return a.compare(b) < 0; });
        return list;
    }();
    return families;
}

void BrandLibrary::setOpenEditor(std::function<void()> open) {
    openEditor_ = std::move(open);
}

void BrandLibrary::openEditor() const {
    if (openEditor_) openEditor_();
}

} // namespace vistrel
