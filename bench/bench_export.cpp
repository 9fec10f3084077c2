// Exporting a styled movie against the bare re-encode of the same clip, in one run on one machine.
//
// The recording is 60 s of 1080p60 H.264 (made with ffmpeg, or the peer script's fixture, or the
// file named with --recording); --height=2160 makes and exports a 2160p60 one instead, --seconds
// shortens it. Every scenario exports at that size and 60 frames a second, and x264 alone makes
// the same size and rate, so both encoders are handed as many pixels. Each export runs in a
// child process of its own, so its peak resident memory is its own:
//   bare       the recording decoded and encoded again with the exporter's encoder settings,
//              through our own writer (its pictures converted to RGB and back on one thread);
//   x264 alone ffmpeg re-encoding the recording with the same preset and quality, nothing else;
//   fixture    the default look (padding, rounded corners, soft shadow) and two 1.6x zooms;
//   realistic  a recording whose cursor moves through the whole clip and clicks every three
//              seconds, with the automatic zooms those clicks make, motion blur, the default
//              look and burnt-in captions;
//   still      the sample take (a form being filled in, 1920 x 1200 at 30 frames a second, most
//              frames unchanged) repeated to the clip's length with its own input log, zooms and
//              look; x264 alone scales that recording to the clip's size and rate.
//   take       a take of a working desktop recorded once by the real recorder on the test rig
//              (bench-desktop-take: commands typed into a terminal whose output scrolls, sentences
//              typed into an editor, a long document scrolled by the wheel, windows dragged and
//              raised; --take-seconds long, 180 unless told, 1920 x 1080 at 60 frames a second),
//              exported whole as the recorder left the project (its own input log, the zooms its
//              clicks made, the default look and cursor); x264 alone takes the recording at the
//              clip's size and rate. --take=PACKAGE exports a take recorded before instead.
// Beside each export the limits it can come to are measured on the same cores: x264 alone on the
// export's own frames (the very pictures its encoder was handed, drawn again and kept without
// loss, decoded by another process and piped raw, encoded with the settings x264 wrote into the
// export: preset, quality, key-frame interval, threads), since zooms and a moving pointer cost
// x264 more than a still recording; and that with the recording decoded at the same time, with
// the export's decoding threads, as an export decodes while it encodes. Against each, the export's wall and CPU are printed
// side by side, per round and as medians with the cores and the load (run it under taskset to
// see how it scales with the cores).
// With --peer=SCRIPT (or VISTREL_PEER_EXPORT) the peer script's ffmpeg styled export runs too,
// on the same recording: the script once to make its fixtures, then its styled command alone in
// every round after our exports, its CPU and wall time beside ours. It draws the fixture's look
// alone (no cursor, motion blur or captions), and its lines say so. With --rounds=N, x264 alone
// and the styled exports take turns N times and
// each scenario's median ratio to x264 alone closes the report: on a shared machine the ratio of
// a single run moves by a tenth with the other processes' load.
//
// Usage: bench_export [--scenario=fixture|realistic|still|take|both|all, or a list: realistic,take]
//                     [--recording=PATH] [--peer=SCRIPT] [--height=1080|2160] [--seconds=N] [--rounds=N]
//                     [--take-seconds=N] [--take=PACKAGE]

#include "Render/composition/SourceFrameReader.h"
#include "Render/export/MovieFrames.h"
#include "Render/export/Exporter.h"
#include "Render/export/VideoExporter.h"
#include "Render/media/MediaWriter.h"
#include "Render/media/VideoDecoder.h"
#include "VistrelCore/engine/ZoomEngine.h"

#include "Render/sample/SampleVideo.h"

#include "support/ChildProcess.h"
#include "support/RepeatedSample.h"
#include "support/RoundFigures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
}

using namespace vistrel;

namespace {

constexpr int kRate = 60;
// A few minutes of a desktop being worked at, unless told otherwise.
constexpr double kTakeSeconds = 180;

// The clip every run of this program works on (children get the same arguments).
struct Clip {
    double seconds = 60;
    int height = 1080;
    int width() const { return height * 16 / 9; }
};
Clip clip;

QString argument(const QStringList& arguments, const QString& name) {
    const QString prefix = QStringLiteral("--%1=").arg(name);
    for (const QString& a : arguments)
        if (a.startsWith(prefix)) return a.mid(prefix.size());
    return {};
}

bool makeRecording(const QString& path) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-nostdin", "-y", "-f", "lavfi", "-i",
                            QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=%4")
                                .arg(clip.width())
                                .arg(clip.height)
                                .arg(kRate)
                                .arg(clip.seconds),
                            "-c:v", "libx264", "-preset", "veryfast", "-crf", "12", "-pix_fmt", "yuv420p",
                            "-g", "120", path});
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

Project baseProject() {
    Project project(QStringLiteral("Bench"));
    project.sourceDuration = clip.seconds;
    project.capture.pixelWidth = clip.width();
    project.capture.pixelHeight = clip.height;
    project.capture.frameRate = kRate;
    return project;
}

Project fixtureProject() {
    Project project = baseProject();
    const auto focus = ZoomSegment::Focus::fixed({0.625, 0.37});
    project.timeline.zooms = {ZoomSegment({10, 21.5}, 1.6, focus, ZoomSegment::Source::manual),
                              ZoomSegment({35, 46.5}, 1.6, focus, ZoomSegment::Source::manual)};
    return project;
}

// A pointer that wanders over the whole screen at 120 samples a second and clicks every three
// seconds where it is.
InputLog wanderingPointer() {
    InputLog log;
    for (int i = 0; i <= int(clip.seconds * 120); ++i) {
        const double t = i / 120.0;
        log.cursor.push_back(
            {t, 0.5 + 0.4 * std::sin(t * 1.3) * std::cos(t * 0.31), 0.5 + 0.4 * std::sin(t * 0.9 + 1), 0});
    }
    for (double t = 1.5; t < clip.seconds; t += 3) {
        ClickEvent click;
        click.t = t;
        const NPoint at = *log.cursorPosition(t);
        click.x = at.x;
        click.y = at.y;
        log.clicks.push_back(click);
    }
    return log;
}

Project realisticProject(const InputLog& log) {
    Project project = baseProject();
    project.updateLook([](Look& look) { look.motionBlur = true; });
    project.timeline.zooms = ZoomEngine::plan(log, project.autoZoom, clip.seconds);
    Transcript transcript;
    transcript.language = QStringLiteral("en-US");
    const QStringList words =
        QStringLiteral("open the settings and choose a new theme for the editor then save").split(' ');
    for (int i = 0; double(i) * 0.4 + 0.4 < clip.seconds; ++i)
        transcript.words.emplace_back(words[i % words.size()], i * 0.4, i * 0.4 + 0.35);
    project.transcript = transcript;
    project.captions.burnIn = true;
    return project;
}

// The sample take repeated to the clip's length (ffmpeg copies its stream).
bool makeStillRecording(const QString& path) {
    const QString sample = QFileInfo(path).dir().filePath(QStringLiteral("sample.mov"));
    writeSampleVideo(sample);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-nostdin", "-y", "-stream_loop", "-1", "-i", sample, "-t",
                            QString::number(clip.seconds), "-c", "copy", path});
    return ffmpeg.waitForFinished(-1) && ffmpeg.exitCode() == 0;
}

// Where a child writes its export: --output, or a folder of its own.
QString outputPath(const QStringList& arguments, const QTemporaryDir& folder) {
    const QString output = argument(arguments, QStringLiteral("output"));
    return output.isEmpty() ? QDir(folder.path()).filePath("styled.mp4") : output;
}

// The recording as the package's screen.mov: a package reads no media through a link that leaves
// it, so a hard link (the same file, no copy) or else a copy.
bool placeRecording(const QString& recording, const QString& folder) {
    const QString media = QDir(folder).filePath(QStringLiteral("screen.mov"));
    return ::link(QFile::encodeName(recording).constData(), QFile::encodeName(media).constData()) == 0 || QFile::copy(recording, media);
}

// The pictures the export hands its encoder, drawn by the export's own drawing, written raw
// (4:2:0, rows without padding) to `path` in order.
int writeExportFrames(const Project& project, const ProjectPackage& package, const ExportSettings& settings,
                      const QString& path) {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return 1;
    Exporter::MovieFrames frames(project, package, settings, std::nullopt);
    frames.startDrawing();
    while (const std::optional<ComposedFrame> frame = frames.next()) {
        const AVFrame& picture = *frame->picture.frame();
        for (int plane = 0; plane < 3; ++plane) {
            const int width = plane == 0 ? picture.width : picture.width / 2;
            const int height = plane == 0 ? picture.height : picture.height / 2;
            for (int y = 0; y < height; ++y)
                if (out.write(reinterpret_cast<const char*>(picture.data[plane] + qsizetype(y) * picture.linesize[plane]),
                              width) != width)
                    return 1;
        }
    }
    return 0;
}

// What a child does with its scenario's project: exports it to `output`, or with --frames=PATH
// writes the pictures that export would encode to PATH instead.
int deliver(const Project& project, const ProjectPackage& package, const QString& output, const QStringList& arguments) {
    const ExportSettings settings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, clip.height, kRate);
    if (const QString frames = argument(arguments, QStringLiteral("frames")); !frames.isEmpty())
        return writeExportFrames(project, package, settings, frames);
    ExportProgress progress;
    Exporter::exportProject(project, package, settings, output, progress);
    return 0;
}

int exportStill(const QString& recording, const QString& output, const QStringList& arguments) {
    QTemporaryDir folder;
    if (!placeRecording(recording, folder.path())) return 1;
    const ProjectPackage package(folder.path());
    const SampleProject::Contents take = bench::repeatedSample(clip.seconds);
    package.saveInputLog(take.log, take.project);
    return deliver(take.project, package, output, arguments);
}

// The desktop take's project as the recorder left it, exported whole.
int exportTake(const QString& packageFolder, const QString& output, const QStringList& arguments) {
    const ProjectPackage package(packageFolder);
    return deliver(package.load(), package, output, arguments);
}

int exportStyled(const QString& recording, const QString& scenario, const QStringList& arguments) {
    QTemporaryDir folder;
    const QString output = outputPath(arguments, folder);
    if (scenario == QLatin1String("still")) return exportStill(recording, output, arguments);
    if (scenario == QLatin1String("take")) return exportTake(argument(arguments, QStringLiteral("package")), output, arguments);
    if (!placeRecording(recording, folder.path())) return 1;
    const ProjectPackage package(folder.path());
    Project project = fixtureProject();
    if (scenario == QLatin1String("realistic")) {
        const InputLog log = wanderingPointer();
        project = realisticProject(log);
        package.saveInputLog(log, project);
    }
    return deliver(project, package, output, arguments);
}

// Decoding and encoding alone, with the exporter's encoder settings.
int exportBare(const QString& recording) {
    QTemporaryDir folder;
    VideoDecoder decoder(recording);
    MediaWriter::Settings output;
    MediaWriter::VideoSettings video;
    video.width = clip.width();
    video.height = clip.height;
    video.frameRate = kRate;
    output.video = video;
    MediaWriter writer(QDir(folder.path()).filePath("bare.mp4"), output);
    for (std::int64_t frame = 0; frame < std::int64_t(clip.seconds * kRate); ++frame) {
        const MediaTime time = *MediaTime::fromSeconds(double(frame) / kRate);
        writer.writeVideoFrame(decoder.frameAt(time)->image(), time);
    }
    writer.finish();
    return 0;
}

// Runs this program again with `arguments`.
std::optional<bench::ChildRun> runChild(const QStringList& arguments) {
    return bench::runChildProcess(QCoreApplication::applicationFilePath(), arguments);
}

// x264 alone: ffmpeg re-encoding the recording with the exporter's preset and quality at the
// clip's size and rate, with x264's own thread count. A recording of that size and rate goes to
// the encoder as it is; another one (the still and take scenarios') is scaled and its frames
// repeated or dropped to the clip's rate.
std::optional<bench::ChildRun> runFfmpegBare(const QString& recording, const QString& folder, double seconds,
                                             bool scaled) {
    QStringList arguments = {"-v", "error", "-nostdin", "-y", "-i", recording, "-t", QString::number(seconds)};
    if (scaled)
        arguments << "-vf" << QStringLiteral("scale=%1:%2,fps=%3").arg(clip.width()).arg(clip.height).arg(kRate);
    arguments << "-c:v" << "libx264" << "-preset" << "veryfast" << "-crf" << "20" << "-pix_fmt" << "yuv420p" << "-an"
              << QDir(folder).filePath(QStringLiteral("x264.mp4"));
    return bench::runChildProcess(QStringLiteral("ffmpeg"), arguments);
}

// Decoding alone: ffmpeg reading the recording (scaled to the clip's size and rate, as x264 alone
// takes it, for the still and take scenarios') and throwing the pictures away, with as many frame
// threads as the export's decoder: its own count, one more than the cores, cost a sixth more
// processor time on 15 cores.
std::optional<bench::ChildRun> runDecodeAlone(const QString& recording, double seconds, bool scaled) {
    QStringList arguments = {"-v", "error", "-nostdin", "-threads", QString::number(SourceFrameReader::kDefaultDecoderThreads),
                             "-i", recording, "-t", QString::number(seconds)};
    if (scaled)
        arguments << "-vf" << QStringLiteral("scale=%1:%2,fps=%3").arg(clip.width()).arg(clip.height).arg(kRate);
    arguments << "-an" << "-f" << "null" << "-";
    return bench::runChildProcess(QStringLiteral("ffmpeg"), arguments);
}

// The encoder settings x264 wrote into the export's own stream ("threads=6 ... keyint=120 ..."),
// so that x264 alone on our frames is set as the export's encoder was.
QStringList x264SettingsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(4 << 20);
    const qsizetype at = head.indexOf("x264 - core");
    if (at < 0) return {};
    const QString options = QString::fromLatin1(head.mid(at, head.indexOf('\0', at) - at));
    const auto value = [&](const char* name) {
        return QRegularExpression(QStringLiteral("\\b%1=([0-9.]+)").arg(QLatin1String(name))).match(options).captured(1);
    };
    const QString threads = value("threads"), lookahead = value("lookahead_threads"), sync = value("sync_lookahead"),
                  keyint = value("keyint"), crf = value("crf");
    if (threads.isEmpty() || keyint.isEmpty() || crf.isEmpty()) return {};
    QString parameters = QStringLiteral("keyint=%1").arg(keyint);
    if (!lookahead.isEmpty()) parameters += QStringLiteral(":lookahead-threads=%1").arg(lookahead);
    if (!sync.isEmpty()) parameters += QStringLiteral(":sync-lookahead=%1").arg(sync);
    return {"-preset", "veryfast", "-crf", crf, "-threads", threads, "-x264-params", parameters};
}

// A scenario's recording: how long x264 alone and the decoding read of it, and whether they
// bring it to the clip's size and rate first; for the take, its package.
struct Source {
    QString recording;
    double seconds = 0;
    bool conformed = false;
    QString package;
};

// The pictures a scenario's export hands its encoder, kept without loss in `kept`: drawn again by
// a child with the export's own drawing (--frames) and piped raw into x264 at quantiser 0, which
// keeps 8-bit 4:2:0 exactly. Decoding the export instead gives x264 a second generation of them,
// which it codes cheaper (3 % less processor time, a file 13 % smaller, on the realistic clip).
// Not measured. False when a process fails.
bool keepOwnFrames(const QString& name, const Source& from, const QString& kept, const QString& folder,
                   const QStringList& clipArguments) {
    const QString pipe = QDir(folder).filePath(QStringLiteral("drawn.yuv"));
    QFile::remove(pipe);
    if (mkfifo(pipe.toLocal8Bit().constData(), 0600) != 0) return false;
    QProcess encoder;
    encoder.start(QStringLiteral("ffmpeg"),
                  {"-v", "error", "-nostdin", "-y", "-f", "rawvideo", "-pix_fmt", "yuv420p", "-s",
                   QStringLiteral("%1x%2").arg(clip.width()).arg(clip.height), "-r", QString::number(kRate), "-i", pipe,
                   "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", kept});
    const std::optional<bench::ChildRun> drawn = bench::runChildProcess(
        QCoreApplication::applicationFilePath(),
        QStringList{QStringLiteral("--run=") + name, QStringLiteral("--recording=") + from.recording,
                    QStringLiteral("--package=") + from.package, QStringLiteral("--frames=") + pipe} +
            clipArguments);
    // An encoder still waiting for a writer that never came would wait for ever.
    if (!drawn) encoder.kill();
    const bool coded = encoder.waitForFinished(-1) && encoder.exitStatus() == QProcess::NormalExit && encoder.exitCode() == 0;
    QFile::remove(pipe);
    return drawn && coded;
}

// x264 alone on our own rendered frames: the pictures the export encoded (`kept`, see
// keepOwnFrames) decoded by another process and piped raw through a named pipe into ffmpeg
// encoding them with the export's own x264 settings, read from `output`; only the encoding
// process is measured. Nothing when the settings cannot be read or either process fails.
std::optional<bench::ChildRun> runX264OnOwnFrames(const QString& output, const QString& kept, const QString& folder) {
    const QStringList settings = x264SettingsOf(output);
    if (settings.isEmpty()) return std::nullopt;
    const QString pipe = QDir(folder).filePath(QStringLiteral("frames.yuv"));
    QFile::remove(pipe);
    if (mkfifo(pipe.toLocal8Bit().constData(), 0600) != 0) return std::nullopt;
    QProcess decoder;
    decoder.start(QStringLiteral("ffmpeg"), {"-v", "error", "-nostdin", "-y", "-i", kept, "-an", "-f", "rawvideo", "-pix_fmt",
                                             "yuv420p", pipe});
    const QStringList arguments = QStringList{"-v", "error", "-nostdin", "-y", "-f", "rawvideo", "-pix_fmt", "yuv420p", "-s",
                                              QStringLiteral("%1x%2").arg(clip.width()).arg(clip.height), "-r",
                                              QString::number(kRate), "-i", pipe, "-c:v", "libx264"} +
                                  settings + QStringList{"-pix_fmt", "yuv420p", "-an", QDir(folder).filePath(QStringLiteral("own-frames.mp4"))};
    const std::optional<bench::ChildRun> encoded = bench::runChildProcess(QStringLiteral("ffmpeg"), arguments);
    const bool decoded = decoder.waitForFinished(-1) && decoder.exitCode() == 0;
    QFile::remove(pipe);
    QFile::remove(QDir(folder).filePath(QStringLiteral("own-frames.mp4")));
    return decoded ? encoded : std::nullopt;
}

// Decoding the recording and x264 alone on our own frames at once, on the same cores, as an
// export decodes and encodes at once: the wall until both have ended, and both CPU times.
std::optional<bench::ChildRun> runDecodeAndX264OnOwnFrames(const Source& from, const QString& output,
                                                           const QString& kept, const QString& folder) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<bench::ChildRun> decode;
    std::thread decoding([&] { decode = runDecodeAlone(from.recording, from.seconds, from.conformed); });
    const std::optional<bench::ChildRun> own = runX264OnOwnFrames(output, kept, folder);
    decoding.join();
    if (!decode || !own) return std::nullopt;
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return bench::ChildRun{elapsed.count(), decode->cpuSeconds + own->cpuSeconds, std::max(decode->peakMiB, own->peakMiB)};
}

struct PeerTimes {
    double bare = 0;
    double styled = 0;
    QString recording;
};

std::optional<PeerTimes> runPeer(const QString& script, const QString& folder) {
    QProcess peer;
    peer.start(QStringLiteral("bash"), {script, folder});
    if (!peer.waitForFinished(-1) || peer.exitCode() != 0) return std::nullopt;
    const QString text = QString::fromLocal8Bit(peer.readAllStandardOutput());
    const auto number = [&](const QString& label) -> std::optional<double> {
        const auto match = QRegularExpression(label + QStringLiteral(": ([0-9.]+) s")).match(text);
        if (!match.hasMatch()) return std::nullopt;
        return match.captured(1).toDouble();
    };
    const auto bare = number(QStringLiteral("bare re-encode"));
    const auto styled = number(QStringLiteral("ffmpeg styled export"));
    if (!bare || !styled) return std::nullopt;
    return PeerTimes{*bare, *styled, QDir(folder).filePath(QStringLiteral("screen1080p60.mp4"))};
}

// What the peer script's styled export draws, and what our realistic export draws besides.
constexpr const char* kPeerDraws =
    "the fixture's look only: the window on a gradient, rounded corners, a soft shadow and two zooms; no cursor, "
    "motion blur or captions";
constexpr const char* kRealisticDrawsMore = " (which also draws the cursor, motion blur and captions)";

// The peer script's styled export, run as the script runs it on the fixtures it made in `folder`
// (its command, measured alone so that its CPU time is its own).
std::optional<bench::ChildRun> runPeerStyled(const QString& folder) {
    const QDir in(folder);
    return bench::runChildProcess(
        QStringLiteral("ffmpeg"),
        {"-v", "error", "-y", "-i", in.filePath("screen1080p60.mp4"), "-i", in.filePath("mask.png"), "-i",
         in.filePath("shadow_rgba.png"), "-i", in.filePath("bg.png"), "-filter_complex_script", in.filePath("styled.txt"), "-map",
         "[out]", "-t", "60", "-c:v", "libx264", "-preset", "veryfast", "-crf", "20", "-pix_fmt", "yuv420p",
         in.filePath("styled.mp4")});
}

// The desktop take: the one named with --take, or one recorded now on the test rig (in a child,
// so the recorder's memory stays out of this process and so out of the exports' peaks).
std::optional<Source> desktopTake(const QStringList& arguments, const QString& folder) {
    QString package = argument(arguments, QStringLiteral("take"));
    if (package.isEmpty()) {
        const double asked = argument(arguments, QStringLiteral("take-seconds")).toDouble();
        const double seconds = asked > 0 ? asked : kTakeSeconds;
        const QString projects = QDir(folder).filePath(QStringLiteral("takes"));
        const QString printed = QDir(folder).filePath(QStringLiteral("take.txt"));
        QDir().mkpath(projects);
        std::printf("recording a take of a working desktop on the test rig (%.0f s)\n", seconds);
        const std::optional<bench::ChildRun> recorded = bench::runChildProcess(
            QStringLiteral(VISTREL_DESKTOP_TAKE_EXECUTABLE), {projects, QString::number(seconds)}, printed);
        QFile text(printed);
        if (!recorded || !text.open(QIODevice::ReadOnly)) return std::nullopt;
        package = QString::fromLocal8Bit(text.readAll()).trimmed().split(u'\n').last();
    }
    const ProjectPackage take(package);
    const Project project = take.load();
    const InputLog log = take.loadInputLog(project);
    const double seconds = project.timeMap().outputDuration();
    std::printf("the desktop take %s: %.1f s, %zu clicks, %zu keys, %zu zooms\n", qPrintable(package), seconds,
                log.clicks.size(), log.keys.size(), project.timeline.zooms.size());
    return Source{take.fileURL(project.media.screen), seconds, true, package};
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure shows as soon as it is measured
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (const double seconds = argument(arguments, QStringLiteral("seconds")).toDouble(); seconds > 0)
        clip.seconds = seconds;
    if (const int height = argument(arguments, QStringLiteral("height")).toInt(); height > 0)
        clip.height = height;
    const QStringList clipArguments = {QStringLiteral("--seconds=%1").arg(clip.seconds),
                                       QStringLiteral("--height=%1").arg(clip.height)};
    QString recording = argument(arguments, QStringLiteral("recording"));
    const QString run = argument(arguments, QStringLiteral("run"));
    if (run == QLatin1String("bare")) return exportBare(recording);
    if (!run.isEmpty()) return exportStyled(recording, run, arguments);

    QTemporaryDir folder;
    QString peerScript = argument(arguments, QStringLiteral("peer"));
    if (peerScript.isEmpty()) peerScript = qEnvironmentVariable("VISTREL_PEER_EXPORT");
    std::optional<PeerTimes> peer;
    if (!peerScript.isEmpty()) {
        peer = runPeer(peerScript, QDir(folder.path()).filePath(QStringLiteral("peer")));
        if (!peer)
            std::fprintf(stderr, "the peer script failed: %s\n", qPrintable(peerScript));
        else if (recording.isEmpty())
            recording = peer->recording;
    }
    if (recording.isEmpty()) {
        recording = QDir(folder.path()).filePath(QStringLiteral("screen.mp4"));
        if (!makeRecording(recording)) {
            std::fprintf(stderr, "no recording to export\n");
            return 1;
        }
    }

    QString scenario = argument(arguments, QStringLiteral("scenario"));
    const QStringList scenarios =
        scenario.isEmpty() || scenario == QLatin1String("all")
            ? QStringList{QStringLiteral("fixture"), QStringLiteral("realistic"), QStringLiteral("still"),
                          QStringLiteral("take")}
        : scenario == QLatin1String("both") ? QStringList{QStringLiteral("fixture"), QStringLiteral("realistic")}
                                            : scenario.split(u',');
    // The still and take scenarios export recordings of their own, beside x264 alone on each.
    std::map<QString, Source> sources;
    for (const QString& name : scenarios)
        sources[name] = Source{recording, clip.seconds, false, {}};
    if (scenarios.contains(QStringLiteral("still"))) {
        const QString stillRecording = QDir(folder.path()).filePath(QStringLiteral("still.mov"));
        if (!makeStillRecording(stillRecording)) {
            std::fprintf(stderr, "no still recording\n");
            return 1;
        }
        sources[QStringLiteral("still")] = Source{stillRecording, clip.seconds, true, {}};
    }
    if (scenarios.contains(QStringLiteral("take"))) {
        const std::optional<Source> take = desktopTake(arguments, folder.path());
        if (!take) {
            std::fprintf(stderr, "no desktop take\n");
            return 1;
        }
        sources[QStringLiteral("take")] = *take;
    }
    const auto bare =
        runChild(QStringList{QStringLiteral("--run=bare"), QStringLiteral("--recording=") + recording} +
                 clipArguments);
    if (!bare) {
        std::fprintf(stderr, "the bare encode failed\n");
        return 1;
    }
    std::printf("bare encode of %.0f s at %dp%d: %.1f s, peak memory %.0f MiB\n", clip.seconds, clip.height,
                kRate, bare->seconds, bare->peakMiB);
    const int rounds = std::max(1, argument(arguments, QStringLiteral("rounds")).toInt());
    // Each scenario's ratios to x264 alone on its recording, per round: wall time and CPU time.
    std::map<QString, std::vector<double>> ratios, cpuRatios, peerRatios, peerCpuRatios;
    // Each scenario's export against a limit it can come to, per round: wall and CPU.
    struct AgainstLimit {
        std::vector<double> wall, cpu, ours, limit;
        void add(const bench::ChildRun& export_, const bench::ChildRun& alone) {
            wall.push_back(export_.seconds / alone.seconds);
            cpu.push_back(export_.cpuSeconds / alone.cpuSeconds);
            ours.push_back(export_.seconds);
            limit.push_back(alone.seconds);
        }
    };
    std::map<QString, AgainstLimit> ownFrames, decodingAndOwnFrames;
    std::vector<double> loads;
    int failures = 0;
    for (int round = 1; round <= rounds; ++round) {
        loads.push_back(bench::loadAverage());
        if (rounds > 1) std::printf("round %d of %d (load %.1f)\n", round, rounds, loads.back());
        std::map<QString, std::optional<bench::ChildRun>> x264;
        std::map<QString, bench::ChildRun> ours; // this round's run of each export the peer stands beside
        for (const QString& name : scenarios) {
            const Source& from = sources[name];
            const QString& source = from.recording;
            if (!x264.contains(source)) {
                x264[source] = runFfmpegBare(source, folder.path(), from.seconds, from.conformed);
                if (x264[source])
                    std::printf("ffmpeg's bare re-encode (x264 alone) of %s: %.1f s, %.1f CPU s, peak memory %.0f "
                                "MiB\n",
                                qPrintable(QFileInfo(source).fileName()), x264[source]->seconds,
                                x264[source]->cpuSeconds, x264[source]->peakMiB);
            }
            const QString output = QDir(folder.path()).filePath(name + QStringLiteral("-styled.mp4"));
            const auto styled = runChild(QStringList{QStringLiteral("--run=") + name,
                                                     QStringLiteral("--recording=") + source,
                                                     QStringLiteral("--package=") + from.package,
                                                     QStringLiteral("--output=") + output} +
                                         clipArguments);
            if (!styled) {
                std::fprintf(stderr, "the %s export failed\n", qPrintable(name));
                ++failures;
                continue;
            }
            std::printf("%s styled export: %.1f s, %.1f CPU s (%.2fx the bare encode), peak memory %.0f MiB (%.2fx "
                        "the bare encode's)\n",
                        qPrintable(name), styled->seconds, styled->cpuSeconds, styled->seconds / bare->seconds,
                        styled->peakMiB, styled->peakMiB / bare->peakMiB);
            if (const auto& alone = x264[source]) {
                std::printf("  %.2fx the time of x264 alone, %.2fx its CPU\n", styled->seconds / alone->seconds,
                            styled->cpuSeconds / alone->cpuSeconds);
                ratios[name].push_back(styled->seconds / alone->seconds);
                cpuRatios[name].push_back(styled->cpuSeconds / alone->cpuSeconds);
            }
            // The limit an export can come to, on the same cores: x264 alone on the frames the
            // look made, and that with the recording decoded at the same time.
            const QString kept = QDir(folder.path()).filePath(QStringLiteral("own-frames.mkv"));
            std::optional<bench::ChildRun> own, both;
            if (keepOwnFrames(name, from, kept, folder.path(), clipArguments)) {
                own = runX264OnOwnFrames(output, kept, folder.path());
                both = runDecodeAndX264OnOwnFrames(from, output, kept, folder.path());
            }
            QFile::remove(kept);
            if (own && both) {
                std::printf("  x264 alone on this export's own frames piped raw: %.1f s, %.1f CPU s (%.2fx its CPU on the "
                            "recording); %s: %.2fx its wall, %.2fx its CPU\n",
                            own->seconds, own->cpuSeconds, x264[source] ? own->cpuSeconds / x264[source]->cpuSeconds : 0.0,
                            qPrintable(name), styled->seconds / own->seconds, styled->cpuSeconds / own->cpuSeconds);
                std::printf("  decoding the recording and x264 on our frames at once: %.1f s, %.1f CPU s; %s: %.2fx its "
                            "wall, %.2fx its CPU\n",
                            both->seconds, both->cpuSeconds, qPrintable(name), styled->seconds / both->seconds,
                            styled->cpuSeconds / both->cpuSeconds);
                ownFrames[name].add(*styled, *own);
                decodingAndOwnFrames[name].add(*styled, *both);
            } else {
                std::fprintf(stderr, "x264 alone on the %s export's own frames failed\n", qPrintable(name));
            }
            QFile::remove(output);
            if (name == QLatin1String("fixture") || name == QLatin1String("realistic")) ours[name] = *styled;
        }
        if (peer && !ours.empty()) {
            // The peer's styled export draws the fixture's look alone; it stands beside both of ours,
            // and its lines say what it leaves out, which the realistic export draws on top.
            const double load = bench::loadAverage();
            if (const auto again = runPeerStyled(QDir(folder.path()).filePath(QStringLiteral("peer")))) {
                std::printf("  ffmpeg's styled export (peer script's command: %s; load %.1f): %.1f s, %.1f CPU s\n",
                            kPeerDraws, load, again->seconds, again->cpuSeconds);
                for (const auto& [name, run] : ours) {
                    std::printf("  ffmpeg's styled export took %.2fx the CPU and %.2fx the time of our %s export%s\n",
                                again->cpuSeconds / run.cpuSeconds, again->seconds / run.seconds, qPrintable(name),
                                name == QLatin1String("realistic") ? kRealisticDrawsMore : "");
                    peerRatios[name].push_back(again->seconds / run.seconds);
                    peerCpuRatios[name].push_back(again->cpuSeconds / run.cpuSeconds);
                }
            } else {
                std::fprintf(stderr, "the peer script failed: %s\n", qPrintable(peerScript));
            }
        }
    }
    using bench::median;
    const double lowLoad = *std::min_element(loads.begin(), loads.end()), highLoad = *std::max_element(loads.begin(), loads.end());
    for (auto& [name, each] : ratios) {
        std::printf("%s: median %.2fx the time of x264 alone, %.2fx its CPU, over %zu rounds (time %.2f-%.2f, load "
                    "%.1f-%.1f)\n",
                    qPrintable(name), median(each), median(cpuRatios[name]), each.size(),
                    *std::min_element(each.begin(), each.end()), *std::max_element(each.begin(), each.end()), lowLoad, highLoad);
    }
    // Our wall and CPU against x264 alone on our own frames (goal: wall at most 1.2x on the cores
    // there are) and against decoding and x264 on them at once (goal: CPU at most 1.12x).
    const auto range = [](const std::vector<double>& each, const char* what) {
        return QStringLiteral("%1x the %4 (%2-%3)")
            .arg(bench::median(each), 0, 'f', 2)
            .arg(*std::min_element(each.begin(), each.end()), 0, 'f', 2)
            .arg(*std::max_element(each.begin(), each.end()), 0, 'f', 2)
            .arg(QLatin1String(what));
    };
    const auto summarise = [&](const std::map<QString, AgainstLimit>& against, const char* limit) {
        for (const auto& [name, each] : against)
            std::printf("%s vs %s: median %s, %s (ours %.1f s, %s %.1f s) over %zu rounds on %d "
                        "cores, load %.1f-%.1f\n",
                        qPrintable(name), limit, qPrintable(range(each.wall, "wall")), qPrintable(range(each.cpu, "CPU")),
                        median(each.ours), limit, median(each.limit), each.wall.size(), QThread::idealThreadCount(),
                        lowLoad, highLoad);
    };
    summarise(ownFrames, "x264 alone on own frames");
    summarise(decodingAndOwnFrames, "decoding and x264 on own frames");
    // The peer against us (goals: at least 1.3x our CPU and 2x our time).
    for (const auto& [name, each] : peerRatios)
        std::printf("ffmpeg's styled export (%s): median %.2fx the CPU and %.2fx the time of our %s export%s over %zu "
                    "rounds\n",
                    kPeerDraws, median(peerCpuRatios[name]), median(each), qPrintable(name),
                    name == QLatin1String("realistic") ? kRealisticDrawsMore : "", each.size());
    return failures == 0 ? 0 : 1;
}
