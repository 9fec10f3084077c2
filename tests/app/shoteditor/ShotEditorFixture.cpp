#include "ShotEditorFixture.h"

#include "Vistrel/platform/linux/inotify/InotifyFolderWatcher.h"

#include "Render/shotimaging/ShotImaging.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"

#include <QDir>
#include <QPainter>
#include <QThreadPool>

namespace vistrel {

QImage drawnScreen(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#F4F5F8"));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width(), size.height() / 10), QColor("#2B2F3A"));
    for (int row = 0; row < 6; ++row)
        painter.fillRect(QRect(size.width() / 12, size.height() / 5 + row * size.height() / 10, size.width() / 2 - row * 8,
                               size.height() / 30),
                         QColor("#9AA0AE"));
    painter.fillRect(QRect(size.width() * 2 / 3, size.height() / 4, size.width() / 4, size.height() / 2), QColor("#4A7BD8"));
    return image;
}

ShotEditorFixture::ShotEditorFixture(QImage picture) : picture(picture.isNull() ? drawnScreen({400, 250}) : picture) {
    Shot shot;
    shot.title = QStringLiteral("Settings page");
    shot.created = QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc());
    shot.capture.mode = ShotCaptureMode::area;
    shot.capture.scale = 1;
    shot.capture.pixelWidth = this->picture.width();
    shot.capture.pixelHeight = this->picture.height();
    const std::optional<QByteArray> png = ShotImaging::encode(this->picture, ShotImaging::Format::png, 1);
    package = ShotStore::create(*png, shot, temp.path() + QStringLiteral("/Shots")).url;
    exportFolder = temp.path() + QStringLiteral("/Exports");
    projectsFolder = temp.path() + QStringLiteral("/Projects");
}

ShotEditorFixture::~ShotEditorFixture() { QThreadPool::globalInstance()->waitForDone(); }

ShotEditorServices ShotEditorFixture::services() {
    ShotEditorServices services;
    services.clock = clock;
    services.watcher = std::make_shared<InotifyFolderWatcher>();
    services.settings = settings;
    services.findPrivateData = [this](const QImage&, const PIIDetector::Kinds& kinds) {
        std::vector<ImageFinding> asked;
        for (const ImageFinding& finding : findings)
            if (kinds.contains(finding.kind)) asked.push_back(finding);
        return asked;
    };
    services.readText = [this](const QImage&, const std::optional<NRect>&) { return text; };
    services.readTextLines = [this](const QImage&) { return textLines; };
    services.copyImage = [this](const QImage& image, const QString&) {
        copiedImages.push_back(image);
        return true;
    };
    services.copyPlainText = [this](const QString& copied) { copiedTexts.append(copied); };
    services.exportPath = [this](const QString& name, ShotImaging::ExportFormat) {
        QDir().mkpath(exportFolder);
        return std::optional(QDir(exportFolder).filePath(name));
    };
    services.presetLooks = presetLooks;
    services.projectsFolder = projectsFolder;
    services.brands = brands;
    return services;
}

std::unique_ptr<ShotEditorModel> ShotEditorFixture::open(const QString& packagePath) {
    auto model = std::make_unique<ShotEditorModel>(packagePath.isEmpty() ? package : packagePath, services());
    pumpUntil([&] { return model->loadError() || (model->preview() && !model->isRendering() && model->privacy()); });
    return model;
}

QByteArray ShotEditorFixture::shotBytes() const { return FileOperations::readFile(shotFile()); }

} // namespace vistrel
