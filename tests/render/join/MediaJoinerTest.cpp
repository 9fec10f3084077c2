#include "Render/join/JoinedMedia.h"
#include "Render/join/MediaJoiner.h"
#include "Render/media/MediaInfo.h"
#include "VistrelCore/support/CancellationError.h"
#include "VistrelCore/support/VistrelError.h"
#include "render/support/MediaFixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using MediaJoiner::Failure;
using Placement = ProjectJoiner::Placement;

// A screen recording with sound, made once per name: 30 fps H.264 without reordered frames
// and a key frame every second, so pieces cut at whole seconds can be copied.
QString screenFile(const QString& name, double seconds, QSize size = {320, 180}) {
    const QString path = QDir(testing::fixtureFolder()).filePath(name);
    if (QFileInfo::exists(path)) return path;
    const QString video = QStringLiteral("testsrc=size=%1x%2:rate=30:duration=%3")
                              .arg(size.width()).arg(size.height()).arg(seconds);
    const QString sound = QStringLiteral("sine=frequency=440:duration=%1").arg(seconds);
    const bool made = testing::runFfmpeg({"-f", "lavfi", "-i", video, "-f", "lavfi", "-i", sound, "-c:v", "libx264",
                                          "-preset", "ultrafast", "-bf", "0", "-g", "30", "-pix_fmt", "yuv420p",
                                          "-c:a", "aac", path});
    return made ? path : QString();
}

double lengthOf(const QString& path) {
    MediaTime end;
    for (const auto& track : MediaInfo::probe(path).tracks) end = std::max(end, track.timeRange.end());
    return end.seconds();
}

// Every file of a folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

// A package with a screen recording, a microphone file, a transcript and an input log.
struct Recording {
    QTemporaryDir folder;
    ProjectPackage package{folder.path()};
    Project project{QStringLiteral("Take")};
    InputLog log;

    Recording(const QString& screen, double seconds, double clickAt, const QString& word) {
        QFile::copy(screen, package.fileURL(QStringLiteral("screen.mov")));
        QFile::copy(testing::tone(QStringLiteral("join-mic.mov"), seconds), package.fileURL(QStringLiteral("mic.mov")));
        project.sourceDuration = seconds;
        project.capture.pixelWidth = 320;
        project.capture.pixelHeight = 180;
        project.media.microphone = QStringLiteral("mic.mov");
        project.transcript = Transcript{};
        project.transcript->words.push_back(Transcript::Word(word, clickAt, clickAt + 0.3));
        log.clicks.push_back(ClickEvent{});
        log.clicks.back().t = clickAt;
        package.save(project);
        package.saveInputLog(log, project);
    }
};

#define SKIP_WITHOUT_FIXTURES(path)                                                                           \
    SKIP_WITHOUT_FFMPEG();                                                                                    \
    if ((path).isEmpty()) GTEST_SKIP() << "the fixture could not be made"

TEST(MediaJoinerNamesTest, JoinNumbersTagsAndCursorNames) {
    struct Case {
        QStringList files;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{{}, 1},
                                           {{"screen-joined-1.mov", "joined-2-cursor-4.png"}, 3},
                                           {{"screen-joined-12.mov"}, 1},
                                           {{"joined-1x.png", "input.json"}, 1}}) {
        QTemporaryDir folder;
        for (const QString& name : c.files) QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
        EXPECT_EQ(MediaJoiner::nextJoinNumber(folder.path()), c.expected) << c.files.join(u',').toStdString();
    }

    struct TagCase {
        QString log;
        std::optional<QString> tag;
    };
    for (const TagCase& c : std::vector<TagCase>{{"input-joined-12.json", QStringLiteral("joined-12")},
                                                 {"input.json", std::nullopt},
                                                 {"input-joined-12.txt", std::nullopt},
                                                 {"Input-joined-12.json", std::nullopt}}) {
        Project project;
        project.media.inputLog = c.log;
        EXPECT_EQ(MediaJoiner::joinTag(project), c.tag) << c.log.toStdString();
    }
    EXPECT_EQ(MediaJoiner::renamedCursorImage(QStringLiteral("cursor-3.png"), QStringLiteral("joined-2")),
              QStringLiteral("joined-2-cursor-3.png"));
}

TEST(MediaJoinerNamesTest, SpaceEstimateAndFailureTexts) {
    EXPECT_EQ(MediaJoiner::neededSpace({std::nullopt, QStringLiteral("/nonexistent/file")}), 200'000'000);
    const Failure failure = Failure::notEnoughSpace(1'700'000'000, 1'600'000'000);
    EXPECT_EQ(failure.description(), QStringLiteral("Joining needs about 1.7 GB of free space, but only 1.6 GB is "
                                                    "left. Nothing was changed."));
    EXPECT_EQ(Failure::sameProject().description(),
              QStringLiteral("A project can't be added to itself. Duplicate it first if you want it twice."));
}

TEST(MediaJoinerNamesTest, PackageFilesNeverLeaveThePackage) {
    QTemporaryDir outside;
    QTemporaryDir package;
    QFile(outside.filePath("secret.png")).open(QIODevice::WriteOnly);
    QFile(package.filePath("cursor-3.png")).open(QIODevice::WriteOnly);
    QFile::link(outside.filePath("secret.png"), package.filePath("link.png"));
    QDir(package.path()).mkdir("sub");
    for (const QString& name : {QString(), QStringLiteral("missing.png"), QStringLiteral("link.png"),
                                QStringLiteral("../shared/cursor.png"), outside.filePath("secret.png"),
                                QStringLiteral("sub"), QStringLiteral("..")})
        EXPECT_EQ(MediaJoiner::packageFile(name, package.path()), std::nullopt) << name.toStdString();
    EXPECT_TRUE(MediaJoiner::packageFile(QStringLiteral("cursor-3.png"), package.path()).has_value());
}

TEST(MediaJoinerTest, RefusesItselfAndAnEmptyRecording) {
    QTemporaryDir folder;
    const ProjectPackage package(folder.path());
    Project base;
    base.sourceDuration = 5;
    MediaJoiner::Input same{base, {}, {}};
    EXPECT_THROW(MediaJoiner::join(same, base, {}, package, Placement::after, JoinPoint::Transition::cut, {}),
                 Failure);
    for (const double kept : {0.05, 0.0}) {
        MediaJoiner::Input other{Project(), {}, {}};
        other.project.sourceDuration = kept;
        try {
            MediaJoiner::join(other, base, {}, package, Placement::after, JoinPoint::Transition::cut, {});
            ADD_FAILURE() << "joined " << kept;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), Failure::Kind::nothingToAdd);
        }
    }
    MediaJoiner::Input other{Project(), {}, {}};
    other.project.sourceDuration = 1;
    try {
        MediaJoiner::join(other, base, {}, package, Placement::after, JoinPoint::Transition::cut,
                          [](const QString&) { return std::optional<std::int64_t>(1000); });
        ADD_FAILURE() << "joined without space";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), Failure::Kind::notEnoughSpace);
    }
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(MediaJoinerTest, JoinsAnotherProjectAfterAndBefore) {
    const QString screen = screenFile(QStringLiteral("join-screen-2s.mov"), 2);
    SKIP_WITHOUT_FIXTURES(screen);
    for (const Placement placement : {Placement::after, Placement::before}) {
        Recording base(screen, 2, 0.5, QStringLiteral("base"));
        Recording other(screen, 2, 1.5, QStringLiteral("other"));
        other.log.cursorShapes.push_back(CursorShape{});
        other.log.cursorShapes.back().imageFile = QStringLiteral("cursor-3.png");
        other.log.cursorShapes.push_back(CursorShape{});
        other.log.cursorShapes.back().id = 1;
        other.log.cursorShapes.back().imageFile = QStringLiteral("../shared/cursor.png");
        QFile cursor(other.package.fileURL(QStringLiteral("cursor-3.png")));
        ASSERT_TRUE(cursor.open(QIODevice::WriteOnly));
        cursor.write("png");
        cursor.close();
        other.package.saveInputLog(other.log, other.project);

        const auto before = snapshot(base.folder.path());
        std::vector<double> reported;
        const MediaJoiner::Result result = MediaJoiner::join(
            MediaJoiner::Input::fromPackage(other.package), base.project, base.log, base.package, placement,
            JoinPoint::Transition::cut, MediaJoiner::freeSpace, [&](double p) { reported.push_back(p); });

        const MediaFiles& media = result.project.media;
        EXPECT_EQ(media.screen, QStringLiteral("screen-joined-1.mov"));
        EXPECT_EQ(media.microphone, QStringLiteral("mic-joined-1.m4a"));
        EXPECT_EQ(media.inputLog, QStringLiteral("input-joined-1.json"));
        EXPECT_NEAR(lengthOf(base.package.fileURL(media.screen)), 4, 0.1);
        EXPECT_NEAR(lengthOf(base.package.fileURL(*media.microphone)), 4, 0.1);
        EXPECT_NEAR(result.project.sourceDuration, 4, 1e-6);

        // Equal pictures are copied, so the 30 fps frames stay as they were.
        const auto video = MediaInfo::probe(base.package.fileURL(media.screen)).tracksOf(MediaKind::video);
        ASSERT_EQ(video.size(), 1u);
        EXPECT_EQ(video[0].minFrameDuration, MediaTime::fromTicks(200));

        const bool after = placement == Placement::after;
        ASSERT_EQ(result.inputLog.clicks.size(), 2u);
        EXPECT_NEAR(result.inputLog.clicks[0].t, after ? 0.5 : 1.5, 1e-6);
        EXPECT_NEAR(result.inputLog.clicks[1].t, after ? 3.5 : 2.5, 1e-6);
        EXPECT_EQ(base.package.readInputLog(result.project), result.inputLog);
        ASSERT_TRUE(result.project.transcript.has_value());
        ASSERT_EQ(result.project.transcript->words.size(), 2u);
        EXPECT_LT(result.project.transcript->words[0].start, result.project.transcript->words[1].start);
        EXPECT_EQ(result.project.transcript->words[0].text, after ? QStringLiteral("base") : QStringLiteral("other"));

        // The contained image is copied under its new name; the one outside is not followed.
        EXPECT_TRUE(QFileInfo::exists(base.package.fileURL(QStringLiteral("joined-1-cursor-3.png"))));
        ASSERT_EQ(result.inputLog.cursorShapes.size(), 2u);
        EXPECT_NE(result.inputLog.cursorShapes[0].imageFile, result.inputLog.cursorShapes[1].imageFile);

        // The base's own files are untouched; only new files were added.
        const auto afterJoin = snapshot(base.folder.path());
        for (auto it = before.begin(); it != before.end(); ++it) EXPECT_EQ(afterJoin.value(it.key()), it.value());
        for (const QString& name : afterJoin.keys())
            EXPECT_TRUE(before.contains(name) || name.contains(QStringLiteral("joined-1"))) << name.toStdString();
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), 1.0);
    }
}

TEST(MediaJoinerTest, ReencodesDifferentSizesFittedAt60fps) {
    const QString small = screenFile(QStringLiteral("join-screen-2s.mov"), 2);
    const QString tall = screenFile(QStringLiteral("join-tall-1s.mov"), 1, {90, 160});
    SKIP_WITHOUT_FIXTURES(tall);
    QTemporaryDir folder;
    const QString out = folder.filePath("joined.mov");
    MediaJoiner::joinVideo({{small, TimeRange(0, 2), 0, 2}, {std::nullopt, TimeRange(0, 0.5), 2, 0.5},
                            {tall, TimeRange(0, 1), 2.5, 1}},
                           true, QSize(320, 180), out);
    const MediaInfo info = MediaInfo::probe(out);
    const auto video = info.tracksOf(MediaKind::video);
    ASSERT_EQ(video.size(), 1u);
    EXPECT_EQ(video[0].naturalSize, QSize(320, 180));
    EXPECT_EQ(video[0].minFrameDuration, MediaTime::fromTicks(100));
    EXPECT_NEAR(lengthOf(out), 3.5, 0.1);
    EXPECT_EQ(info.tracksOf(MediaKind::audio).size(), 1u);
}

TEST(MediaJoinerTest, AVideoFileJoinsAsAScreenRecordingWithoutInput) {
    const QString tall = screenFile(QStringLiteral("join-tall-1s.mov"), 1, {90, 160});
    const QString tone = testing::tone(QStringLiteral("join-mic.mov"), 2);
    SKIP_WITHOUT_FIXTURES(tall);
    const MediaJoiner::Input input = MediaJoiner::Input::fromVideo(tall);
    EXPECT_EQ(input.project.name, QStringLiteral("join-tall-1s"));
    EXPECT_EQ(input.project.capture.pixelWidth, 90);
    EXPECT_EQ(input.project.capture.pixelHeight, 160);
    EXPECT_EQ(input.project.capture.scale, 1.0);
    EXPECT_NEAR(input.project.sourceDuration, 1, 0.05);
    EXPECT_EQ(input.project.media.screen, QStringLiteral("join-tall-1s.mov"));
    EXPECT_EQ(input.log, InputLog::empty);
    EXPECT_EQ(input.file(QStringLiteral("join-tall-1s.mov")), QFileInfo(tall).absoluteFilePath());
    EXPECT_EQ(input.file(QStringLiteral("mic.m4a")), std::nullopt);
    EXPECT_THROW(MediaJoiner::Input::fromVideo(tone), VistrelError);
}

TEST(MediaJoinerTest, AnAudioJoinIsAnM4AFile) {
    const QString tone = testing::tone(QStringLiteral("join-mic.mov"), 2);
    SKIP_WITHOUT_FIXTURES(tone);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mic.m4a"));
    MediaJoiner::joinAudio({{tone, TimeRange(0, 2), 0, 2}, {tone, TimeRange(0, 1), 0, 1}}, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(12);
    EXPECT_EQ(head.mid(4, 4), QByteArray("ftyp"));
    EXPECT_EQ(head.mid(8, 4), QByteArray("M4A "));
    EXPECT_NEAR(MediaInfo::probe(path).tracksOf(MediaKind::audio).front().timeRange.duration.seconds(), 3, 0.05);
}

TEST(MediaJoinerTest, AnAudioJoinThatCannotBeWrittenIsAnError) {
    const QString tone = testing::tone(QStringLiteral("join-mic.mov"), 2);
    SKIP_WITHOUT_FIXTURES(tone);
    try {
        MediaJoiner::joinAudio({{tone, TimeRange(0, 2), 0, 2}}, QStringLiteral("/nonexistent-folder/mic.m4a"));
        ADD_FAILURE() << "no error";
    } catch (const VistrelError& error) {
        EXPECT_EQ(error.description(), QStringLiteral("Export failed: Couldn't join the recordings."));
    }
}

TEST(MediaJoinerTest, CancelOrFailureLeavesTheBaseProjectAsItWas) {
    const QString screen = screenFile(QStringLiteral("join-screen-2s.mov"), 2);
    SKIP_WITHOUT_FIXTURES(screen);
    enum class Stop { duringScreen, atMicrophone, brokenMicrophone };
    for (const Stop how : {Stop::duringScreen, Stop::atMicrophone, Stop::brokenMicrophone}) {
        Recording base(screen, 2, 0.5, QStringLiteral("base"));
        Recording other(screen, 2, 1.5, QStringLiteral("other"));
        if (how == Stop::brokenMicrophone) {
            QFile mic(other.package.fileURL(QStringLiteral("mic.mov")));
            ASSERT_TRUE(mic.open(QIODevice::WriteOnly | QIODevice::Truncate));
            mic.write("not a media file");
        }
        const auto before = snapshot(base.folder.path());
        std::stop_source stop;
        const auto progress = [&](double p) {
            if ((how == Stop::duringScreen && p > 0.2) || (how == Stop::atMicrophone && p >= 0.7)) stop.request_stop();
        };
        EXPECT_ANY_THROW(MediaJoiner::join(MediaJoiner::Input::fromPackage(other.package), base.project, base.log,
                                           base.package, Placement::after, JoinPoint::Transition::fade, {}, progress,
                                           stop.get_token()));
        EXPECT_EQ(snapshot(base.folder.path()), before) << int(how);
    }
}

TEST(MediaJoinerTest, ApplyKeepsEditsUnlessTheRecordingChanged) {
    Project base;
    base.sourceDuration = 4;
    MediaJoiner::Input other{Project(), {}, {}};
    other.project.sourceDuration = 2;
    Project joined = ProjectJoiner::join(base, {}, other.project, {}, Placement::after, JoinPoint::Transition::cut,
                                         [](const QString& name) { return name; })
                         .project;
    joined.media.screen = QStringLiteral("screen-joined-1.mov");
    joined.media.inputLog = QStringLiteral("input-joined-1.json");

    EXPECT_EQ(MediaJoiner::apply(joined, base, base, other, Placement::after, JoinPoint::Transition::cut), joined);
    Project renamed = base;
    renamed.name = QStringLiteral("Renamed");
    const auto applied = MediaJoiner::apply(joined, renamed, base, other, Placement::after, JoinPoint::Transition::cut);
    ASSERT_TRUE(applied.has_value());
    EXPECT_EQ(applied->name, QStringLiteral("Renamed"));
    EXPECT_EQ(applied->media, joined.media);
    Project longer = base;
    longer.sourceDuration = 5;
    EXPECT_EQ(MediaJoiner::apply(joined, longer, base, other, Placement::after, JoinPoint::Transition::cut),
              std::nullopt);

    QTemporaryDir folder;
    for (const char* name : {"screen-joined-1.mov", "mic-joined-1.m4a", "joined-1-cursor-2.png", "screen-joined-2.mov",
                             "screen-joined-12.mov", "screen.mov"})
        QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    Project current = base;
    current.media.screen = QStringLiteral("screen-joined-1.mov");
    MediaJoiner::discardFiles(joined, current, folder.path());
    QStringList left = QDir(folder.path()).entryList(QDir::Files);
    left.sort();
    EXPECT_EQ(left, QStringList({"screen-joined-1.mov", "screen-joined-12.mov", "screen-joined-2.mov", "screen.mov"}));
}

} // namespace
} // namespace vistrel
