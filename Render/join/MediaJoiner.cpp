#include "Render/join/MediaJoiner.h"

#include "Render/join/JoinedMedia.h"
#include "Render/media/MediaInfo.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/FileOperations.h"
#include "VistrelCore/support/PackageFileResolver.h"
#include "VistrelCore/support/PartialFile.h"
#include "VistrelCore/support/VistrelError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>
#include <cmath>

namespace vistrel::MediaJoiner {

namespace {

constexpr double kShortestRecording = 0.05;
constexpr std::int64_t kWriterRoomBytes = 200'000'000;

QString joinTagFor(int number) { return QStringLiteral("joined-%1").arg(number); }

bool belongsToJoin(const QString& name, const QString& tag) {
    return name.contains(u'-' + tag + u'.') || name.startsWith(tag + u'-');
}

QStringList folderNames(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

std::int64_t pixelLength(double value) {
    if (!std::isfinite(value)) return 2;
    return std::max<std::int64_t>(2, std::llround(std::min(std::abs(value), 1e9)));
}

// Files the join writes: each under a hidden temporary name until all are complete.
class JoinFiles {
public:
    explicit JoinFiles(const ProjectPackage& package) : package_(package) {}
    JoinFiles(const JoinFiles&) = delete;
    JoinFiles& operator=(const JoinFiles&) = delete;
    ~JoinFiles() {
        if (!committed_)
            for (const QString& path : created_) FileOperations::removeQuietly(path);
    }

    // The temporary file to write `finalName` to, made empty, under a name of its own.
    QString add(const QString& finalName) {
        const QString temporary = PartialFile::createBeside(package_.fileURL(finalName));
        pending_.push_back({temporary, package_.fileURL(finalName)});
        created_.push_back(temporary);
        return temporary;
    }

    // Moves every file to its final name, never replacing anything.
    void commit() {
        for (const auto& [temporary, destination] : pending_) {
            if (!QFile::rename(temporary, destination))
                throw VistrelError::exportFailed(QStringLiteral("Couldn't join the recordings."));
            created_.push_back(destination);
        }
        committed_ = true;
    }

private:
    struct Move {
        QString temporary;
        QString destination;
    };
    const ProjectPackage& package_;
    std::vector<Move> pending_;
    std::vector<QString> created_;
    bool committed_ = false;
};

// Cursor image names that cannot collide: two different old images whose names end alike get
// distinct new names.
class CursorImageNames {
public:
    explicit CursorImageNames(QString tag) : tag_(std::move(tag)) {}

    QString operator()(const QString& oldName) {
        if (const auto known = byOld_.constFind(oldName); known != byOld_.cend()) return *known;
        QString name = renamedCursorImage(oldName, tag_);
        for (int k = 2; used_.contains(name); ++k)
            name = tag_ + u'-' + QString::number(k) + u'-' + QFileInfo(oldName).fileName();
        used_.insert(name);
        byOld_.insert(oldName, name);
        return name;
    }

private:
    QString tag_;
    QHash<QString, QString> byOld_;
    QSet<QString> used_;
};

struct Segments {
    Segment base;
    Segment other;
    ProjectJoiner::Placement placement;

    std::vector<Segment> with(std::optional<QString> baseFile, std::optional<QString> otherFile) const {
        Segment first = base;
        Segment second = other;
        first.url = std::move(baseFile);
        second.url = std::move(otherFile);
        if (placement == ProjectJoiner::Placement::after) return {first, second};
        return {second, first};
    }
};

Segments segmentsFor(const Project& base, const ProjectJoiner::Layout& layout, ProjectJoiner::Placement placement) {
    const double baseLength = base.sourceDuration > 0 ? base.sourceDuration : 0;
    Segment baseSegment{std::nullopt, TimeRange(0, baseLength), layout.baseShift, baseLength};
    Segment otherSegment{std::nullopt, layout.otherRange, layout.otherRange.start + layout.otherShift,
                         layout.otherRange.duration()};
    return {baseSegment, otherSegment, placement};
}

std::optional<QString> otherFile(const Input& other, const std::optional<QString>& name) {
    if (!name || !other.file) return std::nullopt;
    return other.file(*name);
}

void report(const Progress& progress, double value) {
    if (progress) progress(value);
}

} // namespace

Input Input::fromPackage(const ProjectPackage& package) {
    Input input;
    input.project = package.load();
    input.log = package.loadInputLog(input.project);
    const QString folder = package.url;
    input.file = [folder](const QString& name) { return packageFile(name, folder); };
    return input;
}

Input Input::fromVideo(const QString& path) {
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    const MediaInfo info = MediaInfo::probe(path);
    const auto videos = info.tracksOf(MediaKind::video);
    if (videos.empty()) throw VistrelError::missingMedia(fileName);
    MediaTime end;
    for (const MediaInfo::Track& track : info.tracks) end = std::max(end, track.timeRange.end());
    const double seconds = end.seconds();
    if (!(std::isfinite(seconds) && seconds > kShortestRecording)) throw VistrelError::missingMedia(fileName);

    const MediaInfo::Track& video = videos.front();
    const bool turned = video.rotationDegrees % 180 != 0;
    Input input;
    input.project = Project(file.completeBaseName());
    input.project.sourceDuration = seconds;
    input.project.capture.pixelWidth = pixelLength(turned ? video.naturalSize.height() : video.naturalSize.width());
    input.project.capture.pixelHeight = pixelLength(turned ? video.naturalSize.width() : video.naturalSize.height());
    input.project.capture.scale = 1.0;
    input.project.media.screen = fileName;
    input.log = InputLog::empty;
    const QString videoPath = file.absoluteFilePath();
    input.file = [videoPath, fileName](const QString& name) -> std::optional<QString> {
        if (name == fileName) return videoPath;
        return std::nullopt;
    };
    return input;
}

Result join(const Input& other, const Project& base, const InputLog& baseLog, const ProjectPackage& package,
            ProjectJoiner::Placement placement, JoinPoint::Transition transition, const FreeSpace& freeSpaceAt,
            const Progress& progress, std::stop_token stop) {
    if (other.project.id == base.id) throw Failure::sameProject();
    const ProjectJoiner::Layout layout = ProjectJoiner::layout(base, other.project, placement);
    if (!(layout.otherRange.duration() > kShortestRecording)) throw Failure::nothingToAdd();

    const QString folder = package.url;
    const MediaFiles& baseMedia = base.media;
    const MediaFiles& otherMedia = other.project.media;
    const std::vector<std::optional<QString>> sources = {
        existingFile(baseMedia.screen, folder),       existingFile(baseMedia.camera, folder),
        existingFile(baseMedia.microphone, folder),   existingFile(baseMedia.microphoneEnhanced, folder),
        existingFile(baseMedia.voiceover, folder),    otherFile(other, otherMedia.screen),
        otherFile(other, otherMedia.camera),          otherFile(other, otherMedia.microphone),
        otherFile(other, otherMedia.microphoneEnhanced), otherFile(other, otherMedia.voiceover),
    };
    const std::int64_t needed = neededSpace(sources);
    if (freeSpaceAt) {
        if (const auto available = freeSpaceAt(folder); available && *available < needed)
            throw Failure::notEnoughSpace(needed, *available);
    }

    const QString tag = joinTagFor(nextJoinNumber(folder));
    CursorImageNames cursorNames(tag);
    ProjectJoiner::Result merged = ProjectJoiner::join(base, baseLog, other.project, other.log, placement, transition,
                                                       [&](const QString& old) { return cursorNames(old); });
    Project joined = std::move(merged.project);
    MediaFiles media = baseMedia;
    const Segments segments = segmentsFor(base, layout, placement);
    JoinFiles files(package);

    const QString screenName = QStringLiteral("screen-") + tag + QStringLiteral(".mov");
    joinVideo(segments.with(sources[0], sources[5]), true,
              QSize(int(std::clamp<std::int64_t>(base.capture.pixelWidth, 2, 16384)),
                    int(std::clamp<std::int64_t>(base.capture.pixelHeight, 2, 16384))),
              files.add(screenName), [&](double p) { report(progress, 0.7 * p); }, stop);
    media.screen = screenName;

    if (sources[1] || sources[6]) {
        const QString name = QStringLiteral("camera-") + tag + QStringLiteral(".mov");
        joinVideo(segments.with(sources[1], sources[6]), false, std::nullopt, files.add(name),
                  [&](double p) { report(progress, 0.7 + 0.15 * p); }, stop);
        media.camera = name;
    }

    const auto joinSound = [&](const QString& kind, std::optional<QString> baseFile, std::optional<QString> otherFile)
        -> std::optional<QString> {
        if (!baseFile && !otherFile) return std::nullopt;
        const QString name = kind + u'-' + tag + QStringLiteral(".m4a");
        joinAudio(segments.with(std::move(baseFile), std::move(otherFile)), files.add(name), stop);
        return name;
    };
    media.microphone = joinSound(QStringLiteral("mic"), sources[2], sources[7]);
    if (baseMedia.microphoneEnhanced || otherMedia.microphoneEnhanced) {
        media.microphoneEnhanced = joinSound(QStringLiteral("mic-enhanced"), sources[3] ? sources[3] : sources[2],
                                             sources[8] ? sources[8] : sources[7]);
    }
    media.voiceover = joinSound(QStringLiteral("voiceover"), sources[4], sources[9]);

    report(progress, 0.95);
    if (stop.stop_requested()) throw CancellationError();

    QSet<QString> copiedImages; // shapes may share one picture
    for (const ProjectJoiner::CursorImageRename& rename : merged.cursorImageRenames) {
        const std::optional<QString> source = other.file ? other.file(rename.from) : std::nullopt;
        if (!source || copiedImages.contains(rename.to)) continue;
        FileOperations::writeFileAtomically(files.add(rename.to), FileOperations::readFile(*source));
        copiedImages.insert(rename.to);
    }

    media.inputLog = QStringLiteral("input-") + tag + QStringLiteral(".json");
    Project logTarget = joined;
    logTarget.media.inputLog = QFileInfo(files.add(media.inputLog)).fileName();
    package.saveInputLog(merged.inputLog, logTarget);

    if (stop.stop_requested()) throw CancellationError();
    files.commit();
    joined.media = media;
    report(progress, 1.0);
    return {std::move(joined), std::move(merged.inputLog)};
}

std::optional<std::int64_t> freeSpace(const QString& path) {
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady()) return std::nullopt;
    return storage.bytesAvailable();
}

std::optional<Project> apply(const Project& joined, const Project& current, const Project& base, const Input& other,
                             ProjectJoiner::Placement placement, JoinPoint::Transition transition) {
    if (current == base) return joined;
    if (!(current.media == base.media && current.sourceDuration == base.sourceDuration &&
          current.capture == base.capture))
        return std::nullopt;
    const std::optional<QString> tag = joinTag(joined);
    if (!tag) return std::nullopt;
    CursorImageNames cursorNames(*tag);
    Project result = ProjectJoiner::join(current, InputLog::empty, other.project, InputLog::empty, placement,
                                         transition, [&](const QString& old) { return cursorNames(old); })
                         .project;
    result.media = joined.media;
    return result;
}

void discardFiles(const Project& joined, const Project& current, const QString& packageFolder) {
    const std::optional<QString> tag = joinTag(joined);
    if (!tag) return;
    QSet<QString> keep = {current.media.screen, current.media.inputLog};
    for (const auto& name : {current.media.camera, current.media.microphone, current.media.microphoneEnhanced,
                             current.media.voiceover})
        if (name) keep.insert(*name);
    const QDir folder(packageFolder);
    for (const QString& name : folderNames(packageFolder))
        if (belongsToJoin(name, *tag) && !keep.contains(name)) FileOperations::removeQuietly(folder.filePath(name));
}

std::int64_t neededSpace(const std::vector<std::optional<QString>>& files) {
    std::int64_t total = 0;
    for (const auto& file : files) {
        if (!file) continue;
        const QFileInfo info(*file);
        if (info.isFile()) total += std::max<std::int64_t>(0, info.size());
    }
    return total + total / 2 + kWriterRoomBytes;
}

int nextJoinNumber(const QString& packageFolder) {
    const QStringList names = folderNames(packageFolder);
    int number = 1;
    while (std::any_of(names.begin(), names.end(),
                       [&](const QString& name) { return belongsToJoin(name, joinTagFor(number)); }))
        ++number;
    return number;
}

QString renamedCursorImage(const QString& oldName, const QString& tag) {
    return tag + u'-' + QFileInfo(oldName).fileName();
}

std::optional<QString> existingFile(const std::optional<QString>& name, const QString& packageFolder) {
    if (!name) return std::nullopt;
    return packageFile(*name, packageFolder);
}

std::optional<QString> packageFile(const QString& name, const QString& packageFolder) {
    if (!isSinglePathComponent(name)) return std::nullopt;
    const std::optional<QString> candidate = resolvePackageFile(packageFolder, name);
    if (!candidate) return std::nullopt;
    const QString root = QFileInfo(packageFolder).canonicalFilePath();
    const QString resolved = QFileInfo(*candidate).canonicalFilePath();
    if (root.isEmpty() || resolved.isEmpty() || !resolved.startsWith(root + u'/')) return std::nullopt;
    if (!QFileInfo(resolved).isFile()) return std::nullopt;
    return resolved;
}

} // namespace vistrel::MediaJoiner
