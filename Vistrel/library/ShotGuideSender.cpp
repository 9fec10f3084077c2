#include "Vistrel/library/ShotGuideSender.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/support/BackgroundTask.h"

#include "Render/shotimaging/ShotImaging.h"
#include "Render/shotimaging/ShotRenderer.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/shots/ShotGuide.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/UserFacingError.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vistrel {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("vistrel::ShotGuideSender", text); }

// Draws and writes each shot's picture in turn; the first problem ends it.
std::optional<QString> writePictures(const std::vector<std::pair<Shot, QImage>>& shots, const QString& folder) {
    for (const auto& [shot, image] : shots) {
        ShotRenderer::Options options;
        options.includesSteps = false;
        options.appliesLook = false;
        const std::optional<ShotRenderer::Result> drawn = ShotRenderer::draw(shot, image, options);
        if (!drawn) return QCoreApplication::translate("vistrel::ShotGuideSender", "The shot couldn't be drawn.");
        const QString path = folder + u'/' + ShotGuide::imagePath(shot);
        try {
            FileOperations::createFolders(QFileInfo(path).path());
            const std::optional<QByteArray> png = ShotImaging::encode(drawn->image, ShotImaging::Format::png, shot.capture.scale);
            if (!png) return QCoreApplication::translate("vistrel::ShotGuideSender", "The picture couldn't be encoded.");
            FileOperations::writeFileAtomically(path, *png);
        } catch (const std::exception& error) {
            return describe(error);
        }
    }
    return std::nullopt;
}

ShotGuideSender::Outcome addSteps(const std::vector<std::pair<Shot, QImage>>& shots, const QString& folder) {
    const auto addAll = [&shots](Project& project) {
        int added = 0;
        for (const auto& pair : shots) added += ShotGuide::addSteps(pair.first, ShotGuide::imagePath(pair.first), project);
        return added;
    };
    if (EditorModel* open = EditorModel::openModel(folder)) {
        // Whether the change ran at all is told by the change itself: a change that only
        // replaced old steps still ran and recorded its step, and is no failure.
        bool ran = false;
        int added = 0;
        open->document().edit(shots.size() == 1 ? tr("Add steps from a shot") : tr("Add steps from shots"),
                              [&](Project& project) {
                                  ran = true;
                                  added = addAll(project);
                              });
        if (!ran) return {0, tr("The project can't be changed right now.")};
        return {added, std::nullopt};
    }
    try {
        const ProjectPackage package(folder);
        Project project = package.load();
        const int added = addAll(project);
        package.save(project);
        return {added, std::nullopt};
    } catch (const std::exception& error) {
        return {0, describe(error)};
    }
}

} // namespace

void ShotGuideSender::send(std::vector<std::pair<Shot, QImage>> shots, const QString& projectFolder, QObject* context,
                           std::function<void(Outcome)> done) {
    runInBackground<std::optional<QString>>(
        context, [shots, projectFolder] { return writePictures(shots, projectFolder); },
        [shots, projectFolder, done = std::move(done)](std::optional<QString> problem) {
            if (problem) {
                done({0, problem});
                return;
            }
            done(addSteps(shots, projectFolder));
        });
}

} // namespace vistrel
