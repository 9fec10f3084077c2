#include "Vistrel/shoteditor/ShotEditorServices.h"

#include "Vistrel/design/theme/ThemedFileDialog.h"
#include "Vistrel/design/theme/UITesting.h"
#include "Vistrel/shots/ShotClipboard.h"

#include "Render/platform/FaceDetector.h"
#include "VistrelCore/look/BrandStore.h"
#include "Render/platform/TextRecognizer.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace vistrel {

namespace {

QString joinedText(const QImage& image, const std::optional<NRect>& region) {
    QStringList lines;
    for (const TextRecognizer::Line& line : ShotImaging::recognizeText(image, region)) lines.append(line.text);
    return lines.join(u'\n');
}

std::vector<ShotTextLine> textLines(const QImage& image) {
    const auto rect = [](const QRectF& box) { return NRect{box.x(), box.y(), box.width(), box.height()}; };
    std::vector<ShotTextLine> lines;
    for (const TextRecognizer::Line& line : ShotImaging::recognizeText(image, std::nullopt)) {
        ShotTextLine read{line.text, rect(line.box), {}};
        for (const TextRecognizer::Word& word : line.words) read.words.push_back({word.text, rect(word.box)});
        lines.push_back(std::move(read));
    }
    return lines;
}

std::optional<QString> askExportPath(const QString& name, ShotImaging::ExportFormat format) {
    const QString folder = qEnvironmentVariable("VISTREL_EXPORT_DIR");
    // Under the user-interface tests the export goes straight to the folder they name.
    if (isUITesting() && !folder.isEmpty()) {
        QDir().mkpath(folder);
        return QDir(folder).filePath(name);
    }
    const QString extension = ShotImaging::fileExtension(format);
    const QString start = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(name);
    const QString filter = QCoreApplication::translate("ShotEditor", "%1 picture (*.%2)").arg(extension.toUpper(), extension);
    const QString path = ThemedFileDialog::saveFileName(QApplication::activeWindow(),
                                                        QCoreApplication::translate("ShotEditor", "Export shot"), start, filter);
    if (path.isEmpty()) return std::nullopt;
    return path.endsWith(u'.' + extension, Qt::CaseInsensitive) ? path : path + u'.' + extension;
}

} // namespace

ShotEditorServices ShotEditorServices::system(std::shared_ptr<FolderChangeWatcher> watcher) {
    ShotEditorServices services;
    services.clock = EditorClock::system();
    services.watcher = std::move(watcher);
    services.settings = standardSettingsSuite();
    services.findPrivateData = [](const QImage& image, const PIIDetector::Kinds& kinds) {
        return ShotImaging::detectPrivateData(ShotImaging::downscaled(image, 3200), kinds);
    };
    services.readText = joinedText;
    services.readTextLines = textLines;
    services.copyImage = [](const QImage& image, const QString& path) { return ShotClipboard::copy(image, path); };
    services.copyPlainText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    services.exportPath = askExportPath;
    services.brands = std::make_shared<BrandStore>(BrandStore::inSupportFolder());
    return services;
}

} // namespace vistrel
