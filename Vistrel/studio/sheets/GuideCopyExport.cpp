#include "Vistrel/studio/sheets/GuideCopyExport.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/design/theme/UITesting.h"
#include "Vistrel/exporting/ExportAllBatch.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/studio/sheets/GuideSteps.h"

#include "VistrelCore/guides/GuideBuilder.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <map>

namespace vistrel {

namespace {

QString plainMarkdown(const Guide& guide) {
    return GuideBuilder::markdown(guide, [](int) { return std::optional<QString>(); });
}

} // namespace

GuideCopyExport::GuideCopyExport(EditorModel& model, ExportQueue* queue, ExportSheet::Dialogs dialogs)
    : model_(model), queue_(queue), dialogs_(std::move(dialogs)) {}

void GuideCopyExport::addStepAtPlayhead() {
    const double time = model_.document().sourceTime(model_.playback().playhead());
    const InputLog& log = model_.document().log();
    model_.edits().editGuide(tr("Edit guide"), [time, &log](Guide& guide) { GuideSteps::addStep(guide, time, log); });
}

void GuideCopyExport::copyMarkdown() {
    const std::optional<Guide>& guide = model_.document().project().guide;
    if (!guide) return;
    QGuiApplication::clipboard()->setText(plainMarkdown(*guide));
    model_.session().setMessage(tr("Guide copied as Markdown (without images — export a folder to include them)."));
}

void GuideCopyExport::copyRichHTML() {
    const std::optional<Guide> guide = model_.document().project().guide;
    if (!guide) return;
    using Pictures = std::map<int, GuideBuilder::ImageData>;
    auto* watcher = new QFutureWatcher<Pictures>();
    QPointer<EditorModel> model(&model_);
    QObject::connect(watcher, &QFutureWatcher<Pictures>::finished, watcher, [watcher, guide = *guide, model] {
        const Pictures pictures = watcher->result();
        watcher->deleteLater();
        auto* data = new QMimeData;
        data->setHtml(GuideBuilder::html(guide, [&pictures](int i) -> std::optional<GuideBuilder::ImageData> {
            const auto found = pictures.find(i);
            if (found == pictures.end()) return std::nullopt;
            return found->second;
        }));
        data->setText(plainMarkdown(guide));
        QGuiApplication::clipboard()->setMimeData(data);
        if (model) model->session().setMessage(tr("Guide copied as rich HTML with images."));
    });
    // A step whose picture cannot be made is left without one; the copy still completes.
    watcher->setFuture(QtConcurrent::run([steps = guide->steps, project = model_.document().project(),
                                          package = model_.document().package()] {
        Pictures pictures;
        for (int i = 0; i < int(steps.size()); ++i) {
            try {
                const QImage image = GuideRenderer::image(steps[size_t(i)], project, package, i + 1, false, 1000);
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                if (image.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 80))
                    pictures[i] = {bytes, QStringLiteral("image/jpeg"), image.size()};
            } catch (const std::exception&) {
            }
        }
        return pictures;
    }));
}

QString GuideCopyExport::baseName(const Guide& guide, const QString& projectName) {
    return guide.title.isEmpty() ? projectName : guide.title;
}

QString GuideCopyExport::proposedName(GuideRenderer::Format format, const QString& name) {
    switch (format) {
    case GuideRenderer::Format::markdown:
        return name;
    case GuideRenderer::Format::html:
        return name + QStringLiteral(".html");
    case GuideRenderer::Format::pdf:
        return name + QStringLiteral(".pdf");
    case GuideRenderer::Format::interactive:
        return tr("%1 demo").arg(name) + QStringLiteral(".html");
    }
    return name;
}

QString GuideCopyExport::jobTitle(GuideRenderer::Format format, const QString& name) {
    return tr("Guide — %1 (%2)").arg(name, enumText(format).toUpper());
}

QString GuideCopyExport::startFolder() {
    return ExportAllBatch::documentsFolder(isUITesting());
}

void GuideCopyExport::exportGuide(GuideRenderer::Format format, QWidget* parent) {
    const std::optional<Guide> guide = model_.document().project().guide;
    if (!guide || !queue_ || !dialogs_.chooseFile) return;
    const QString name = baseName(*guide, model_.document().project().name);
    ExportSheet::Dialogs::Save save;
    save.proposedName = proposedName(format, name);
    save.folder = startFolder();
    switch (format) {
    case GuideRenderer::Format::markdown:
        save.message = tr("Vistrel creates a folder with guide.md and images.");
        break;
    case GuideRenderer::Format::html:
        save.filter = tr("HTML page (*.html *.htm)");
        break;
    case GuideRenderer::Format::pdf:
        save.filter = tr("PDF (*.pdf)");
        break;
    case GuideRenderer::Format::interactive:
        save.filter = tr("HTML page (*.html *.htm)");
        save.message = tr("A click-through demo in one HTML file — embed it or send it to anyone.");
        break;
    }
    const std::optional<QString> chosen = dialogs_.chooseFile(parent, save);
    if (!chosen || chosen->isEmpty()) return;
    standardSettingsSuite()->setText(lastFolderKey, QFileInfo(*chosen).absolutePath());
    queue_->enqueueFile({jobTitle(format, name), std::nullopt, *chosen},
                        [guide = *guide, format, project = model_.document().project(),
                         package = model_.document().package(),
                         destination = *chosen](const ExportQueue::Progress& progress, std::stop_token stop) {
                            return GuideRenderer::exportGuide(guide, format, project, package, destination,
                                                              progress, stop);
                        });
    model_.session().setMessage(tr("Exporting the guide in the background."));
}

} // namespace vistrel
