#include "Vistrel/shotlibrary/ShotLibraryActions.h"

#include "Vistrel/library/ProjectTrash.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/shotlibrary/PrivateTempFolder.h"
#include "Vistrel/shotlibrary/ShotLibrary.h"
#include "Vistrel/shots/ShotSettings.h"
#include "Vistrel/support/BackgroundTask.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotFileError.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <exception>
#include <optional>

namespace vistrel {

namespace {

// Why a background step failed, if it did.
using Failure = std::optional<QString>;

Failure attempt(const std::function<void()>& step) {
    try {
        step();
        return std::nullopt;
    } catch (const std::exception& error) {
        return describe(error);
    }
}

// The shot as it is on disk now, else as it was listed.
std::optional<Shot> currentShot(const ShotListing& listing) {
    try {
        return ShotStore::read(listing.package);
    } catch (const std::exception&) {
        return listing.shot;
    }
}

} // namespace

ShotLibraryActions::ShotLibraryActions(ShotLibrary& library, AppState& state, Hooks hooks, QObject* parent)
    : QObject(parent), library_(library), state_(state), hooks_(std::move(hooks)) {
    // Without a format of its own, copies follow the Shots settings as they are at each copy.
    if (!hooks_.format)
        hooks_.format = [] {
            return ShotSettings::stored().format == ShotSettings::Format::jpeg ? ShotImaging::Format::jpeg
                                                                              : ShotImaging::Format::png;
        };
}

QString ShotLibraryActions::packageName(const ShotPackage& package) { return QFileInfo(package.url).completeBaseName(); }

QString ShotLibraryActions::fileTitle(const QString& title) {
    const QString name = ShotStore::fileTitle(title);
    return name.isEmpty() ? tr("Shot") : name;
}

QString ShotLibraryActions::extension(ShotImaging::Format format) {
    return format == ShotImaging::Format::jpeg ? QStringLiteral("jpg") : QStringLiteral("png");
}

QByteArray ShotLibraryActions::renderBytes(const ShotPackage& package, const Shot& shot, ShotImaging::Format format) {
    const std::optional<QString> render = ShotImaging::cachedRender(package, shot);
    if (!render) throw ShotFileError::missingFile(ShotPackage::originalFileName);
    if (format == ShotImaging::Format::png) return FileOperations::readFile(*render, qint64(1) << 30);
    const std::optional<QImage> image = ShotImaging::loadImage(*render);
    if (!image) throw ShotFileError::missingFile(ShotPackage::renderFileName);
    const std::optional<QByteArray> bytes = ShotImaging::encode(*image, format, shot.capture.scale, 90);
    if (!bytes) throw ShotFileError::writeFailed(tr("the picture couldn't be encoded"));
    return *bytes;
}

std::optional<QString> ShotLibraryActions::modify(const ShotPackage& package, Change kind,
                                                  const std::function<void()>& change) {
    std::optional<QString> told;
    if (const Failure failure = attempt(change)) {
        const QString name = packageName(package);
        told = kind == Change::rename ? tr("Couldn't rename “%1”: %2").arg(name, *failure)
                                      : tr("Couldn't change the tags of “%1”: %2").arg(name, *failure);
    }
    library_.reload();
    return told;
}

void ShotLibraryActions::tell(const std::optional<QString>& failure) {
    if (failure) state_.setNotice(*failure);
}

void ShotLibraryActions::beginRename(const ShotListing& listing) {
    library_.setNewName(listing.shot ? listing.shot->title : packageName(listing.package));
    library_.setRenaming(listing);
}

std::optional<QString> ShotLibraryActions::commitRename() {
    const std::optional<ShotListing> listing = library_.renaming();
    // The sheet stays open with the name typed, so that nothing the user typed is lost.
    if (listing)
        if (std::optional<QString> failure = renamed(*listing, library_.newName())) return failure;
    library_.setRenaming(std::nullopt);
    return std::nullopt;
}

void ShotLibraryActions::rename(const ShotListing& listing, const QString& title) { tell(renamed(listing, title)); }

std::optional<QString> ShotLibraryActions::renamed(const ShotListing& listing, const QString& title) {
    const QString name = title.trimmed();
    if (name.isEmpty()) return std::nullopt;
    const ShotPackage package = listing.package;
    return modify(package, Change::rename, [&] { ShotStore::rename(package, name); });
}

void ShotLibraryActions::beginTagging(const ShotListing& listing) {
    library_.setNewTag(QString());
    library_.setTagging(listing);
}

void ShotLibraryActions::commitTags() {
    const std::optional<ShotListing> listing = library_.tagging();
    library_.setTagging(std::nullopt);
    if (!listing || listing->isDamaged()) return;
    QStringList pieces;
    for (const QString& piece : library_.newTag().split(u',', Qt::SkipEmptyParts))
        if (!piece.trimmed().isEmpty()) pieces << piece.trimmed();
    if (pieces.isEmpty()) return;
    QStringList tags = listing->shot->tags;
    for (const QString& piece : pieces)
        if (!listing->shot->tags.contains(piece, Qt::CaseInsensitive)) tags << piece;
    const ShotPackage package = listing->package;
    tell(modify(package, Change::tags, [&] { ShotStore::setTags(package, tags); }));
}

void ShotLibraryActions::toggleTag(const QString& tag, const ShotListing& listing) {
    if (listing.isDamaged()) return;
    QStringList tags = listing.shot->tags;
    if (!tags.removeOne(tag)) tags << tag;
    const ShotPackage package = listing.package;
    tell(modify(package, Change::tags, [&] { ShotStore::setTags(package, tags); }));
}

void ShotLibraryActions::duplicate(const ShotListing& listing) {
    const ShotPackage package = listing.package;
    runInBackground<Failure>(
        this, [package] { return attempt([&] { ShotStore::duplicate(package); }); },
        [this](Failure failure) {
            if (failure) state_.setNotice(tr("Couldn't duplicate the shot: %1").arg(*failure));
            library_.reload();
        });
}

void ShotLibraryActions::moveToTrash(const ShotListing& listing) {
    // The pin goes even when the move then fails: a pin of a shot on its way out is no use.
    if (listing.shot && hooks_.unpin && library_.hasPin(listing.shot->id)) hooks_.unpin(listing.shot->id);
    const QString path = listing.package.url;
    runInBackground<Failure>(
        this, [path] { return attempt([&] { ProjectTrash::moveToTrash(path); }); },
        [this](Failure failure) {
            if (failure) state_.setNotice(tr("Couldn't move the shot to the Trash: %1").arg(*failure));
            library_.reload();
        });
}

void ShotLibraryActions::copy(const ShotListing& listing) {
    if (!hooks_.copy) return;
    runInBackground<std::optional<QString>>(
        this,
        [listing]() -> std::optional<QString> {
            const std::optional<Shot> shot = currentShot(listing);
            if (!shot) return std::nullopt;
            return ShotImaging::cachedRender(listing.package, *shot).value_or(QString());
        },
        [this, listing](std::optional<QString> render) {
            if (!render) return; // a damaged package that still cannot be read: nothing to copy
            const std::optional<QImage> image = render->isEmpty() ? std::nullopt : ShotImaging::loadImage(*render);
            if (!image || !hooks_.copy(*image, *render)) state_.setNotice(tr("The shot couldn't be copied."));
        });
}

void ShotLibraryActions::saveCopy(const ShotListing& listing, const QString& destination) {
    const std::optional<Shot> shot = currentShot(listing);
    if (!shot) return;
    const QString suffix = QFileInfo(destination).suffix().toLower();
    const ShotImaging::Format format =
        suffix == u"jpg" || suffix == u"jpeg" ? ShotImaging::Format::jpeg : ShotImaging::Format::png;
    if (const Failure failure = attempt([&] {
            FileOperations::writeFileAtomically(destination, renderBytes(listing.package, *shot, format));
        }))
        state_.setNotice(tr("Couldn't save the shot: %1").arg(*failure));
}

void ShotLibraryActions::exportZip(const ShotListing& listing, const QString& destination) {
    const ShotPackage package = listing.package;
    runInBackground<Failure>(
        this,
        [package, destination] {
            return attempt([&] {
                // The organiser's record is this computer's reading of the shot: it stays behind.
                // The archive is packed from a copy without it, in a private folder.
                const QString staging =
                    PrivateTempFolder::folder(QStringLiteral("zip-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
                const QString copy = staging + u'/' + QFileInfo(package.url).fileName();
                const auto cleanUp = [&staging] { QDir(staging).removeRecursively(); };
                try {
                    FileOperations::copyItem(package.url, copy);
                    QFile::remove(copy + u'/' + ShotPackage::organizeFileName);
                    ProjectStore::exportArchive(ProjectPackage(copy), destination);
                } catch (...) {
                    cleanUp();
                    throw;
                }
                cleanUp();
            });
        },
        [this](Failure failure) {
            if (failure) state_.setNotice(tr("Couldn't export the shot: %1").arg(*failure));
        });
}

QString ShotLibraryActions::dragFile(const ShotListing& listing) const {
    const std::optional<Shot> shot = currentShot(listing);
    if (!shot) throw ShotFileError::missingFile(ShotPackage::shotFileName);
    const ShotImaging::Format format = hooks_.format ? hooks_.format() : ShotImaging::Format::png;
    const QString folder = PrivateTempFolder::folder(shot->id.toString(QUuid::WithoutBraces).toUpper());
    return PrivateTempFolder::writeFile(folder, fileTitle(shot->title) + u'.' + extension(format),
                                        renderBytes(listing.package, *shot, format));
}

void ShotLibraryActions::reveal(const ShotListing& listing) {
    if (hooks_.reveal) hooks_.reveal(listing.package.url);
}

void ShotLibraryActions::open(const ShotListing& listing) {
    if (hooks_.open) hooks_.open(listing.package.url);
}

void ShotLibraryActions::togglePin(const ShotListing& listing) {
    if (!listing.shot || !hooks_.pin || !hooks_.unpin) return;
    if (library_.hasPin(listing.shot->id)) hooks_.unpin(listing.shot->id);
    else hooks_.pin(listing.package, *listing.shot);
}

} // namespace vistrel
