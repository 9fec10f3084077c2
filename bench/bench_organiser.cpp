// The background organiser over a library of 200 new items: 100 recordings, each with a
// transcript and a short screen video showing a few lines of text, and 100 shots with text on
// their pictures, all with the date-based names the system gives new items. The organiser reads
// them one at a time on its own thread at the lowest priority, with the system's text recognizer
// and the built-in rules, writes each record and gives each item its smart name. Printed: the time
// for the whole library and items a minute, first at the organiser's own pace (its rest between
// jobs included), then without the rest (the work alone, on one core), and the job times as
// min / median / p95 / max.

#include "Render/media/MediaWriter.h"
#include "Render/platform/TextRecognizer.h"
#include "Vistrel/hub/OrganizeJob.h"
#include "Vistrel/hub/Organizer.h"
#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace vistrel;

namespace {

constexpr int kRecordings = 100;
constexpr int kShots = 100;

const QStringList kScreens[] = {
    {"Billing settings", "Invoice history", "Payment method: card ending"},
    {"Sign in to your account", "Email address", "Forgot password?"},
    {"Sales dashboard", "Revenue this quarter", "Active customers"},
    {"Calendar", "Team stand-up at 9:30", "Quarterly review"},
};
const QStringList kSpoken{"so",     "here",  "we",      "open",    "the",     "billing", "page",
                          "and",    "check", "the",     "invoice", "history", "then",    "we",
                          "update", "the",   "payment", "method",  "and",     "save"};

QImage screenPicture(int i, QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    const QStringList& lines = kScreens[i % std::size(kScreens)];
    for (int line = 0; line < lines.size(); ++line) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(line == 0 ? size.height() / 9 : size.height() / 16);
        painter.setFont(font);
        painter.drawText(QPointF(size.width() * 0.06, size.height() * (0.18 + 0.2 * line)), lines[line]);
    }
    return picture;
}

QString defaultName(int i) {
    return QDateTime(QDate(2026, 12, 1), QTime(9, 0))
        .addSecs(i * 61)
        .toString(QStringLiteral("'Recording' d MMM yyyy HH:mm:ss"));
}

void makeRecording(int i, const QString& projects) {
    const ProjectPackage package(ProjectStore::createPackage(defaultName(i), projects));
    Project project(defaultName(i));
    project.createdAt = QDateTime::currentDateTimeUtc().addSecs(-2 * i);
    project.sourceDuration = 1;
    Transcript transcript;
    for (int w = 0; w < 120; ++w)
        transcript.words.emplace_back(kSpoken[(w + i) % kSpoken.size()], w * 0.4, w * 0.4 + 0.3);
    project.transcript = transcript;
    MediaWriter::Settings settings;
    settings.container = MediaWriter::Container::quickTime;
    settings.video = MediaWriter::VideoSettings{.width = 960, .height = 540};
    MediaWriter writer(QDir(package.url).filePath(project.media.screen), settings);
    const QImage frame = screenPicture(i, QSize(960, 540));
    for (int f = 0; f < 30; ++f)
        writer.writeVideoFrame(frame, MediaTime::fromTicks(f * 200));
    writer.finish();
    package.save(project);
}

void makeShot(int i, const QString& shots) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    screenPicture(i + 1, QSize(1280, 800)).save(&buffer, "PNG");
    Shot shot;
    shot.created = QDateTime::currentDateTimeUtc().addSecs(-2 * i - 1);
    shot.title = ShotStore::defaultTitle(shot.created.addSecs(i));
    shot.capture.pixelWidth = 1280;
    shot.capture.pixelHeight = 800;
    shot.capture.appName = QStringLiteral("Firefox");
    ShotStore::create(png, shot, shots);
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

struct Pass {
    double seconds = 0;
    std::vector<double> jobs;
    int renamed = 0;
};

Pass organiseAll(const QString& projects, const QString& shots, int restMilliseconds) {
    std::vector<OrganizeJob> jobs;
    for (const QString& name : QDir(projects).entryList({QStringLiteral("*.vistrel")}, QDir::Dirs))
        jobs.push_back({OrganizeJob::Kind::recording, QDir(projects).filePath(name),
                        ProjectPackage(QDir(projects).filePath(name)).load().createdAt});
    for (const QString& name : QDir(shots).entryList({QStringLiteral("*.vistrelshot")}, QDir::Dirs))
        jobs.push_back({OrganizeJob::Kind::shot, QDir(shots).filePath(name),
                        ShotStore::read(ShotPackage(QDir(shots).filePath(name))).created});
    Organizer organizer;
    organizer.setRestMilliseconds(restMilliseconds);
    organizer.setRecognizer(&TextRecognizer::system);
    Pass pass;
    QElapsedTimer all;
    // A job's time: from the end of the one before (and its rest) to its own end.
    double previousEnd = -restMilliseconds;
    QObject::connect(&organizer, &Organizer::jobEnded, [&] {
        const double now = double(all.nsecsElapsed()) / 1e6;
        pass.jobs.push_back(now - previousEnd - restMilliseconds);
        previousEnd = now;
    });
    QObject::connect(&organizer, &Organizer::smartNamed, [&] { ++pass.renamed; });
    all.start();
    organizer.setLibrary(std::move(jobs), {});
    while (organizer.phase() != Organizer::Phase::idle)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    pass.seconds = double(all.elapsed()) / 1000;
    return pass;
}

void report(const char* what, const Pass& pass, int items) {
    std::printf("%s: %d items in %.1f s = %.0f items a minute; %d smart names; a job min %.0f / median %.0f "
                "/ p95 %.0f "
                "/ max %.0f ms\n",
                what, items, pass.seconds, items / pass.seconds * 60, pass.renamed, percentile(pass.jobs, 0),
                percentile(pass.jobs, 0.5), percentile(pass.jobs, 0.95), percentile(pass.jobs, 1));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installStandardSettingsSuite(std::make_shared<InMemorySettingsSuite>());
    if (!TextRecognizer::system())
        std::printf("note: no text recognizer on this machine, so no text is read\n");
    QTemporaryDir root;
    const QString projects = root.filePath(QStringLiteral("Projects"));
    const QString shots = root.filePath(QStringLiteral("Projects/Shots"));
    QDir().mkpath(shots);
    QElapsedTimer making;
    making.start();
    for (int i = 0; i < kRecordings; ++i)
        makeRecording(i, projects);
    for (int i = 0; i < kShots; ++i)
        makeShot(i, shots);
    std::printf(
        "made %d recordings (transcript and a 960x540 screen video with text) and %d shots (1280x800 with "
        "text) in %.1f s\n",
        kRecordings, kShots, double(making.elapsed()) / 1000);

    const Pass paced = organiseAll(projects, shots, Organizer::kRestMilliseconds);
    report("at the organiser's pace", paced, kRecordings + kShots);
    // Again from scratch: the records go, the names were already given.
    for (const QString& folder : {projects, shots})
        for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::remove(QDir(QDir(folder).filePath(name)).filePath(QStringLiteral("organize.json")));
    const Pass work = organiseAll(projects, shots, 0);
    report("the work alone", work, kRecordings + kShots);
    return paced.renamed == kRecordings + kShots ? 0 : 1;
}
