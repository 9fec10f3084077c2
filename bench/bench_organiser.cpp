// The background organiser over a library of 200 new items: 100 recordings, each with a
// transcript and a short screen video showing a few lines of text, and 100 shots with text on
// their pictures, all with the date-based names the system gives new items. The organiser reads
// them one at a time on its own thread at the lowest priority, with the system's text recognizer
// and the built-in rules, writes each record and gives each item its smart name. Printed: the time
// for the whole library and items a minute, first at the organiser's own pace (its rest between
// jobs included), then without the rest (the work alone, on one core), and the job times as
// min / median / p95 / max.
//
// Then a 1920 × 1080 take at 60 frames a second on a private X server whose whole picture moves,
// `runs` times: once with the organiser idle, once while it works through the library in this
// process on its lowest-priority thread (told of no take, so it does not hold back as it does
// in the application: the worst case). Printed for each: the frames in the file against the rate,
// the writer's dropped frames, the recorder's share of a core (the process's CPU time less that of
// its threads at the lowest priority) and the organiser's, the jobs it finished meanwhile, and
// the load.
//
//     build/bench/bench_organiser [runs] [seconds]

#include "Render/media/MediaWriter.h"
#include "Render/platform/TextRecognizer.h"
#include "Vistrel/library/OrganizeJob.h"
#include "Vistrel/library/Organizer.h"
#include "Vistrel/support/DateTimeText.h"
#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "bench/support/ScreenTake.h"
#include "tests/support/DesktopRig.h"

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
    shot.title = ShotStore::defaultTitle(shotTime(shot.created.addSecs(i)));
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

std::vector<OrganizeJob> libraryJobs(const QString& projects, const QString& shots) {
    std::vector<OrganizeJob> jobs;
    for (const QString& name : QDir(projects).entryList({QStringLiteral("*.vistrel")}, QDir::Dirs))
        jobs.push_back({OrganizeJob::Kind::recording, QDir(projects).filePath(name),
                        ProjectPackage(QDir(projects).filePath(name)).load().createdAt});
    for (const QString& name : QDir(shots).entryList({QStringLiteral("*.vistrelshot")}, QDir::Dirs))
        jobs.push_back({OrganizeJob::Kind::shot, QDir(shots).filePath(name),
                        ShotStore::read(ShotPackage(QDir(shots).filePath(name))).created});
    return jobs;
}

// The records go, so every item is organised afresh (the names given stay).
void forgetRecords(const QString& projects, const QString& shots) {
    for (const QString& folder : {projects, shots})
        for (const QString& name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QFile::remove(QDir(QDir(folder).filePath(name)).filePath(QStringLiteral("organize.json")));
}

Pass organiseAll(const QString& projects, const QString& shots, int restMilliseconds) {
    std::vector<OrganizeJob> jobs = libraryJobs(projects, shots);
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

struct TakeFigures {
    int frames = 0;
    int grabbed = 0;
    int dropped = 0;
    double recorder = 0;  // share of a core
    double organiser = 0; // share of a core
    int jobs = 0;         // the organiser finished while the take recorded
};

TakeFigures take(const QString& display, const QString& path, double seconds, const Organizer* organizer) {
    const double lowBefore = bench::lowestPriorityThreadSeconds();
    const int doneBefore = organizer ? organizer->done() : 0;
    const bench::ScreenTakeOutcome outcome = bench::recordScreenTake(display, path, seconds, 60);
    const double low = bench::lowestPriorityThreadSeconds() - lowBefore;
    TakeFigures figures;
    figures.frames = bench::framesIn(path);
    figures.grabbed = outcome.framesReceived;
    figures.dropped = outcome.videoDropped;
    figures.recorder = outcome.wall > 0 ? (outcome.cpu - low) / outcome.wall : 0;
    figures.organiser = outcome.wall > 0 ? low / outcome.wall : 0;
    figures.jobs = organizer ? organizer->done() - doneBefore : 0;
    QFile::remove(path);
    return figures;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Answers whether every take kept every frame.
bool takesBesideTheOrganiser(const QString& projects, const QString& shots, int runs, double seconds) {
    DesktopRig rig(DesktopRig::Options{.sound = false});
    const bench::MovingPicture picture(rig.display());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("take.mov"));
    const int expected = int(60 * seconds);
    std::printf("\n1920x1080 @60 fps, H.264 ultrafast, %.0f s, %d runs, alone and while the organiser works; "
                "load %s\n",
                seconds, runs, bench::loadAverage().constData());
    int shortAlone = 0, shortBusy = 0, droppedAlone = 0, droppedBusy = 0;
    std::vector<double> alone, busy, organiser;
    for (int run = 0; run < runs; ++run) {
        const TakeFigures quiet = take(rig.display(), path, seconds, nullptr);
        forgetRecords(projects, shots);
        Organizer working;
        working.setRecognizer(&TextRecognizer::system);
        working.setLibrary(libraryJobs(projects, shots), {});
        while (working.done() == 0) // under way: its thread has read and written an item
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const TakeFigures beside = take(rig.display(), path, seconds, &working);
        working.pause(); // the job under way ends as the organiser goes
        std::printf(
            "  run %d: alone %d of %d frames (%d grabbed), %d dropped, recorder %.2f core; organiser "
            "busy %d of %d frames (%d grabbed), %d dropped, recorder %.2f core, organiser %.2f core, %d "
            "jobs done; load %s\n",
            run + 1, quiet.frames, expected, quiet.grabbed, quiet.dropped, quiet.recorder, beside.frames,
            expected, beside.grabbed, beside.dropped, beside.recorder, beside.organiser, beside.jobs,
            bench::loadAverage().constData());
        shortAlone += std::max(0, expected - quiet.frames);
        shortBusy += std::max(0, expected - beside.frames);
        droppedAlone += quiet.dropped;
        droppedBusy += beside.dropped;
        alone.push_back(quiet.recorder);
        busy.push_back(beside.recorder);
        organiser.push_back(beside.organiser);
    }
    std::printf(
        "  in all: alone %d frames short, %d dropped; organiser busy %d frames short, %d dropped (goal 0). "
        "Median recorder %.2f core alone, %.2f with the organiser busy (organiser %.2f core); load %s\n",
        shortAlone, droppedAlone, shortBusy, droppedBusy, median(alone), median(busy), median(organiser),
        bench::loadAverage().constData());
    return shortBusy == 0 && droppedBusy == 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 10.0;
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
    forgetRecords(projects, shots);
    const Pass work = organiseAll(projects, shots, 0);
    report("the work alone", work, kRecordings + kShots);
    const bool takesWhole = takesBesideTheOrganiser(projects, shots, runs, seconds);
    return paced.renamed == kRecordings + kShots && takesWhole ? 0 : 1;
}
