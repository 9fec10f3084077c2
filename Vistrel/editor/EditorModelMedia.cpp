// Media the editor makes or brings into the package: the enhanced narration, copied music,
// background images and a relocated screen recording; presets and renaming.

#include "Vistrel/editor/EditorModel.h"

#include "Render/audio/VoiceEnhancer.h"
#include "VistrelCore/library/RecordingPreset.h"
#include "VistrelCore/library/Wallpaper.h"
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

void EditorModel::enhanceVoice(bool automatic) {
    if (!project_.media.microphone) {
        setMessage(tr("This recording has no microphone track."));
        return;
    }
    // The name comes from the document: only a file inside the package is read.
    const std::optional<QString> input = resolvePackageFile(package_.url, *project_.media.microphone);
    const QString output = QDir(package_.url).filePath(enhancedMicrophoneName);
    const QString title = automatic ? tr("Levelling your voice…") : tr("Enhancing voice…");
    startJob(title, [input, output, automatic](const JobControl& control) -> JobCommit {
        if (!input) throw UserFacingError(tr("The microphone recording is missing from this project."));
        VoiceEnhancer::enhance(
            *input, output, [&control](double fraction) { control.reportProgress(fraction); },
            control.stopToken());
        control.throwIfCancelled();
        return [automatic](EditorModel& model) {
            const bool committed = model.edit(tr("Enhance voice"), retime, [](Project& project) {
                project.media.microphoneEnhanced = enhancedMicrophoneName;
                project.audio.useEnhancedMic = true;
                project.media.enhancePending.reset();
            });
            if (committed && automatic) model.save();
        };
    });
}

QString EditorModel::copiedFileName(const QString& source, const QString& kind) {
    const QString suffix = QFileInfo(source).suffix();
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().left(8);
    return QStringLiteral("%1-%2.%3").arg(kind, uuid, suffix.isEmpty() ? QStringLiteral("dat") : suffix);
}

void EditorModel::copyIntoPackage(const QString& source, const QString& kind, CopyDone done) {
    const QString name = copiedFileName(source, kind);
    const QString destination = QDir(package_.url).filePath(name);
    const QPointer<EditorModel> model(this);
    QThreadPool* pool = environment_.pool ? environment_.pool : QThreadPool::globalInstance();
    pool->start([model, source, destination, name, done = std::move(done)] {
        std::optional<QString> failure;
        try {
            if (!QFileInfo(source).isFile())
                throw UserFacingError(tr("The file “%1” can't be read.").arg(source));
            FileOperations::copyItem(source, destination);
        } catch (const UserFacingError& error) {
            failure = error.description();
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [model, name, failure, done] {
                if (model)
                    done(*model, failure ? std::nullopt : std::optional(name), failure.value_or(QString()));
            },
            Qt::QueuedConnection);
    });
}

void EditorModel::setMusic(const std::optional<QString>& file) {
    if (!file) {
        edit(tr("Remove music"), retime, [](Project& project) { project.media.music.reset(); });
        return;
    }
    if (const std::optional<QString> reason = editingBlockedReason()) {
        setMessage(reason);
        return;
    }
    copyIntoPackage(
        *file, QStringLiteral("music"), [](EditorModel& model, std::optional<QString> name, QString error) {
            if (!name) {
                model.setMessage(tr("Couldn't add the music: %1").arg(error));
                return;
            }
            model.edit(tr("Add music"), retime, [&name](Project& project) { project.media.music = name; });
        });
}

void EditorModel::setBackgroundImage(const QString& file) {
    if (const std::optional<QString> reason = editingBlockedReason()) {
        setMessage(reason);
        return;
    }
    copyIntoPackage(file, QStringLiteral("background"),
                    [](EditorModel& model, std::optional<QString> name, QString error) {
                        if (!name) {
                            model.setMessage(tr("Couldn't use that image: %1").arg(error));
                            return;
                        }
                        model.editLook(tr("Change look"),
                                       [&name](Look& look) { look.background = Background::image(*name); });
                    });
}

void EditorModel::useDefaultWallpaper(Project& project) {
    Look look = project.look();
    look.background = Background::wallpaper(Wallpaper::all().front().id);
    project.setLook(look);
}

void EditorModel::useDefaultGradient(Project& project) {
    Look look = project.look();
    look.background = Background::presets().front().background;
    project.setLook(look);
}

void EditorModel::locateRecording(const QString& file) {
    if (const std::optional<QString> reason = editingBlockedReason()) {
        setMessage(reason);
        return;
    }
    const QFileInfo chosen(file);
    if (canonicalFolder(chosen.absolutePath()) == canonicalFolder(package_.url)) {
        const QString name = chosen.fileName();
        edit(tr("Locate recording"), retime, [&name](Project& project) { project.media.screen = name; });
        return;
    }
    busy_ = tr("Copying the recording…");
    markChanged();
    copyIntoPackage(file, QStringLiteral("screen"),
                    [](EditorModel& model, std::optional<QString> name, QString error) {
                        if (name)
                            model.edit(tr("Locate recording"), retime,
                                       [&name](Project& project) { project.media.screen = *name; });
                        else
                            model.setMessage(tr("Couldn't use that file: %1").arg(error));
                        model.clearBusyUnlessJob();
                    });
}

void EditorModel::clearBusyUnlessJob() {
    // A running job owns the busy text.
    if (jobToken_ || !busy_) return;
    busy_.reset();
    markChanged();
}

} // namespace vistrel
