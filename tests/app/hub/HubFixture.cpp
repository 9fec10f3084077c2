#include "HubFixture.h"

#include "Render/media/MediaWriter.h"

#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/hub/window/HubView.h"

#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "support/TestPaths.h"
#include "tests/app/editor/EditorFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>

namespace vistrel {

HubFixture::HubFixture()
    : oldProjects_(qgetenv("VISTREL_PROJECTS")), oldDataHome_(qgetenv("XDG_DATA_HOME")),
      oldSupport_(qgetenv("VISTREL_SUPPORT_DIR")) {
    QDir().mkpath(projects());
    qputenv("VISTREL_PROJECTS", projects().toUtf8());
    qputenv("VISTREL_SUPPORT_DIR", temp.filePath(QStringLiteral("support")).toUtf8());
    qputenv("XDG_DATA_HOME", temp.filePath(QStringLiteral("data")).toUtf8());
    installStandardSettingsSuite(settings);
    state = std::make_unique<AppState>(settings, true, nullptr);
}

HubFixture::~HubFixture() {
    state.reset();
    installStandardSettingsSuite(nullptr);
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("VISTREL_PROJECTS", oldProjects_);
    restore("XDG_DATA_HOME", oldDataHome_);
    restore("VISTREL_SUPPORT_DIR", oldSupport_);
}

QString HubFixture::makeProject(const NewProject& wanted) const {
    const ProjectPackage package(ProjectStore::createPackage(wanted.name, projects()));
    Project project(wanted.name);
    if (!wanted.createdAt) nextCreated_ = nextCreated_.addSecs(1);
    project.createdAt = wanted.createdAt.value_or(nextCreated_);
    project.tags = wanted.tags;
    project.state = wanted.state;
    project.sourceDuration = wanted.seconds;
    project.meta.title = wanted.title;
    project.capture.targetDescription = wanted.targetDescription;
    if (wanted.vertical) project.updateLook([](Look& look) { look.aspect = AspectRatio::r9x16; });
    if (wanted.guideSteps > 0) {
        project.guide = Guide();
        project.guide->steps.resize(size_t(wanted.guideSteps));
    }
    if (wanted.captions || !wanted.spoken.isEmpty()) project.transcript = Transcript();
    for (const QString& word : wanted.spoken.split(u' ', Qt::SkipEmptyParts)) {
        const double start = double(project.transcript->words.size());
        project.transcript->words.emplace_back(word, start, start + 0.8);
    }
    package.save(project);
    if (wanted.thumbnail) {
        QImage image(640, 360, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, 640, 360);
        gradient.setColorAt(0, wanted.thumbnail->first);
        gradient.setColorAt(1, wanted.thumbnail->second);
        painter.fillRect(image.rect(), gradient);
        painter.setPen(QColor(255, 255, 255, 200));
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40, QFont::Bold));
        painter.drawText(image.rect(), Qt::AlignCenter, wanted.name);
        painter.end();
        image.save(package.fileURL(QStringLiteral("thumbnail.jpg")), "JPEG", 85);
    }
    return package.url;
}

QString HubFixture::makeBroken(const QString& name, const std::optional<QByteArray>& projectJson) const {
    const QString folder = ProjectStore::createPackage(name, projects());
    if (projectJson) {
        QFile file(ProjectPackage(folder).projectFile());
        if (file.open(QIODevice::WriteOnly)) file.write(*projectJson);
    }
    return folder;
}

void typeSearch(HubView& view, const QString& text) {
    view.searchField()->lineEdit()->setText(text);
    EXPECT_TRUE(waitUntil([&] { return view.hub().search() == text; })) << text.toStdString();
}

bool waitUntil(const std::function<bool()>& done, int milliseconds) {
    return pumpUntil(done, milliseconds);
}

QString hubScreenshotFolder() {
    const QString folder = vistrel::testpaths::build(u"/screenshots/hub");
    QDir().mkpath(folder);
    return folder;
}

QStringList names(const std::vector<LibraryItemRef>& items) {
    QStringList shown;
    for (const LibraryItemRef& item : items)
        shown << item->project.name;
    return shown;
}

void writeScreenVideo(const QString& packageFolder, const QStringList& lines, const QStringList& typedLater) {
    const QSize size = lines.isEmpty() && typedLater.isEmpty() ? QSize(320, 180) : QSize(960, 540);
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::quickTime;
    settings.video = MediaWriter::VideoSettings{.width = size.width(), .height = size.height()};
    MediaWriter writer(QDir(packageFolder).filePath(QStringLiteral("screen.mov")), settings);
    const auto picture = [&size](const QStringList& shown) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(Qt::white);
        QPainter painter(&frame);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(44);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (int i = 0; i < shown.size(); ++i)
            painter.drawText(QPointF(60, 110 + 90 * i), shown[i]);
        return frame;
    };
    const QImage early = picture(lines);
    const QImage late = picture(lines + typedLater);
    // 15 frames of 1/30 s; what is typed later shows from the ninth on.
    for (int i = 0; i < 15; ++i)
        writer.writeVideoFrame(i < 8 ? early : late, MediaTime::fromTicks(i * 200));
    writer.finish();
}

} // namespace vistrel
