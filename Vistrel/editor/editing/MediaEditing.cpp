#include "Vistrel/editor/editing/MediaEditing.h"

#include "Vistrel/editor/EditorModel.h"

#include "Render/frame/PackageImage.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/library/Wallpaper.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/look/LayoutTemplate.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>

namespace vistrel {

QString MediaEditing::copiedFileName(const QString& source, const QString& kind, const QString& bareSuffix) {
    const QString suffix = QFileInfo(source).suffix();
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8);
    return QStringLiteral("%1-%2.%3").arg(kind, uuid, suffix.isEmpty() ? bareSuffix : suffix);
}

void MediaEditing::copyIntoPackage(const QString& source, const QString& kind, CopyDone done, CopyCheck check,
                                   const QString& bareSuffix) {
    const QString name = copiedFileName(source, kind, bareSuffix);
    const QString destination = QDir(document().package().url).filePath(name);
    const QPointer<EditorModel> owner(&model());
    model().environment().threadPool().start([owner, source, destination, name, done = std::move(done),
                                              check = std::move(check)] {
        std::optional<QString> failure;
        try {
            if (!QFileInfo(source).isFile())
                throw UserFacingError(tr("The file “%1” can't be read.").arg(source));
            if (check) check(source);
            FileOperations::copyItem(source, destination);
        } catch (const UserFacingError& error) {
            failure = error.description();
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [owner, name, failure, done] {
                if (owner)
                    done(*owner, failure ? std::nullopt : std::optional(name), failure.value_or(QString()));
            },
            Qt::QueuedConnection);
    });
}

void MediaEditing::setMusic(const std::optional<QString>& file) {
    if (!file) {
        document().edit(tr("Remove music"), EditorDocument::retime,
                        [](Project& project) { project.media.music.reset(); });
        return;
    }
    if (refusedWhileBlocked()) return;
    copyIntoPackage(*file, QStringLiteral("music"),
                    [](EditorModel& model, std::optional<QString> name, QString error) {
                        if (!name) {
                            model.session().setMessage(tr("Couldn't add the music: %1").arg(error));
                            return;
                        }
                        model.document().edit(tr("Add music"), EditorDocument::retime,
                                              [&name](Project& project) { project.media.music = name; });
                    });
}

void MediaEditing::setBackgroundImage(const QString& file) {
    if (refusedWhileBlocked()) return;
    copyIntoPackage(file, QStringLiteral("background"),
                    [](EditorModel& model, std::optional<QString> name, QString error) {
                        if (!name) {
                            model.session().setMessage(tr("Couldn't use that image: %1").arg(error));
                            return;
                        }
                        model.edits().editLook(tr("Change look"), [&name](Look& look) {
                            look.background = Background::image(*name);
                        });
                    });
}

void MediaEditing::setLogo(const QString& file) {
    if (refusedWhileBlocked()) return;
    const quint64 import = ++logoImports_;
    // Decoded once, within the limits the renderer reads logos with, so what is kept will show.
    const CopyCheck picture = [](const QString& source) {
        if (!PackageImage::loadFile(source))
            throw UserFacingError(tr("“%1” isn't a picture that can be read here.").arg(QFileInfo(source).fileName()));
    };
    copyIntoPackage(
        file, QStringLiteral("logo"),
        [import](EditorModel& model, std::optional<QString> name, QString error) {
            // A later import replaces this one; its copy stays in the package like any replaced logo.
            if (import != model.media().logoImports_) return;
            if (!name) {
                model.session().setMessage(tr("Couldn't use that logo: %1").arg(error));
                return;
            }
            model.edits().editLook(tr("Change look"), [&name](Look& look) { look.brand.logo = *name; });
        },
        picture, QStringLiteral("png"));
}

void MediaEditing::applyBrandKit(const BrandPreset& kit, const BrandStore& store, BrandKitStep step) {
    if (refusedWhileBlocked()) return;
    if (step.name.isEmpty()) step.name = QStringLiteral("Apply brand “%1”").arg(kit.name);
    const QString packageDir = document().package().url;
    const QPointer<EditorModel> owner(&model());
    model().environment().threadPool().start([owner, kit, store, packageDir, step] {
        // The kit's logo as the copy in the package that applying it makes; a reference that is
        // still a path is one that could not be copied.
        Project applied;
        applied.applyBrand(kit, kit.logo);
        applied = applied.copyingLogos(packageDir, store);
        std::optional<QString> logo = applied.cards ? applied.cards->design.logo : std::nullopt;
        if (logo && !isSinglePathComponent(*logo)) logo.reset();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [owner, kit, logo, step] {
                if (!owner) return;
                const bool applied = owner->document().edit(step.name, [&](Project& project) {
                    project.applyBrand(kit, logo);
                    if (step.alsoChange) step.alsoChange(project);
                });
                if (applied && step.announce)
                    owner->session().setMessage(tr("Applied the “%1” brand kit.").arg(kit.name));
            },
            Qt::QueuedConnection);
    });
}

void MediaEditing::useDefaultWallpaper(Project& project) {
    Look look = project.look();
    look.background = Background::wallpaper(Wallpaper::all().front().id);
    project.setLook(look);
}

void MediaEditing::useDefaultGradient(Project& project) {
    Look look = project.look();
    look.background = Background::presets().front().background;
    project.setLook(look);
}

void MediaEditing::locateRecording(const QString& file) {
    if (refusedWhileBlocked()) return;
    const QFileInfo chosen(file);
    if (PackageSync::canonicalFolder(chosen.absolutePath()) ==
        PackageSync::canonicalFolder(document().package().url)) {
        const QString name = chosen.fileName();
        document().edit(tr("Locate recording"), EditorDocument::retime,
                        [&name](Project& project) { project.media.screen = name; });
        return;
    }
    jobs().showBusy(tr("Copying the recording…"));
    copyIntoPackage(
        file, QStringLiteral("screen"), [](EditorModel& model, std::optional<QString> name, QString error) {
            if (name)
                model.document().edit(tr("Locate recording"), EditorDocument::retime,
                                      [&name](Project& project) { project.media.screen = *name; });
            else
                model.session().setMessage(tr("Couldn't use that file: %1").arg(error));
            model.jobs().clearBusy();
        });
}

} // namespace vistrel
