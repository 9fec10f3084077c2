#include "Render/audio/ClickSound.h"

#include "Render/audio/CafAudioReader.h"
#include "Render/audio/CafAudioWriter.h"
#include "VistrelCore/support/FileSystemError.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <thread>

using namespace vistrel;
using ClickSound::Effect;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(to - from));
}

void overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QStringList leftoverTemporaries(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral(".*vistrel-partial*")}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST(ClickSound, EffectsNamesAndLengths) {
    struct Case {
        Effect effect;
        const char* fileName;
        std::size_t length;
    };
    const Case cases[] = {
        {Effect::click(ClickSoundStyle::soft), "click-v1.caf", 2160},
        {Effect::click(ClickSoundStyle::crisp), "click-crisp-v1.caf", 1440},
        {Effect::click(ClickSoundStyle::mechanical), "click-mechanical-v1.caf", 4080},
        {Effect::key(0), "key-0-v1.caf", 2400},
        {Effect::key(1), "key-1-v1.caf", 2400},
        {Effect::key(2), "key-2-v1.caf", 2400},
    };
    ASSERT_EQ(std::size(cases), ClickSound::allCases.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(ClickSound::allCases[i], c.effect);
        EXPECT_EQ(ClickSound::fileName(c.effect), QString::fromLatin1(c.fileName));
        const std::vector<float> samples = ClickSound::synthesize(c.effect);
        ASSERT_EQ(samples.size(), c.length);
        EXPECT_EQ(samples, ClickSound::synthesize(c.effect)) << "seeded from the effect alone";
        for (const float s : samples)
            ASSERT_TRUE(std::isfinite(s) && std::abs(s) <= 1.0f);
        // Every sound but the soft click fades to exactly 0.
        if (c.effect == Effect::click(ClickSoundStyle::soft))
            EXPECT_NE(samples.back(), 0.0f);
        else
            EXPECT_EQ(samples.back(), 0.0f);
    }
    EXPECT_NE(Effect::key(1), Effect::key(2));
    EXPECT_NE(ClickSound::synthesize(Effect::key(1)), ClickSound::synthesize(Effect::key(2)));
    EXPECT_NE(qHash(Effect::key(0)), qHash(Effect::click(ClickSoundStyle::soft)));
}

TEST(ClickSound, SoftClickStartsFromItsSeed) {
    // At t = 0 the tones are silent, so the first sample is 0.55 × 0.6 × 0.4 × the first white
    // noise value of the generator seeded with 'VIST'.
    EXPECT_NEAR(ClickSound::synthesize(Effect::click(ClickSoundStyle::soft)).front(), 0.12432868, 1e-6);
}

TEST(ClickSound, MechanicalClickStrikesAgainAfter45Milliseconds) {
    const std::vector<float> samples = ClickSound::synthesize(Effect::click(ClickSoundStyle::mechanical));
    const double beforeSecond = rms(samples, 2160 - 240, 2160);
    const double afterSecond = rms(samples, 2160, 2160 + 240);
    EXPECT_LT(beforeSecond, 0.002);
    EXPECT_GT(afterSecond, 100 * beforeSecond);
}

TEST(ClickSound, WrittenFilesAreByteIdenticalAndReadBack) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Effect& effect : ClickSound::allCases) {
        SCOPED_TRACE(ClickSound::fileName(effect).toStdString());
        const QString first = folder.filePath(QStringLiteral("a.caf"));
        const QString second = folder.filePath(QStringLiteral("b.caf"));
        ClickSound::write(effect, first);
        ClickSound::write(effect, second);
        const QByteArray bytes = bytesOf(first);
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes, bytesOf(second));
        EXPECT_EQ(CafAudioReader::samples(first), ClickSound::synthesize(effect));
    }
}

TEST(ClickSound, CacheMakesReusesAndRepairsFiles) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString cache = root.filePath(QStringLiteral("support/sounds"));
    const Effect crisp = Effect::click(ClickSoundStyle::crisp);

    // Made in a folder that does not exist yet.
    const QString path = ClickSound::fileURL(crisp, cache);
    EXPECT_EQ(path, cache + QStringLiteral("/click-crisp-v1.caf"));
    EXPECT_EQ(CafAudioReader::frameCount(path), 1440);

    // A valid file is served as it is, whatever it holds.
    const QByteArray marker = bytesOf(path);
    const QString otherSound = root.filePath(QStringLiteral("other.caf"));
    {
        CafAudioWriter writer(otherSound);
        writer.write(std::vector<float>(10, 0.5f));
        writer.finish();
    }
    overwrite(path, bytesOf(otherSound));
    EXPECT_EQ(ClickSound::fileURL(crisp, cache), path);
    EXPECT_EQ(bytesOf(path), bytesOf(otherSound));

    // An empty file, a file that is no audio and a valid file without frames are made again.
    const QString emptyAudio = root.filePath(QStringLiteral("empty.caf"));
    CafAudioWriter(emptyAudio).finish();
    for (const QByteArray& damaged : {QByteArray(), QByteArray("not audio"), bytesOf(emptyAudio)}) {
        overwrite(path, damaged);
        EXPECT_EQ(ClickSound::fileURL(crisp, cache), path);
        EXPECT_EQ(bytesOf(path), marker);
    }
    EXPECT_TRUE(leftoverTemporaries(cache).isEmpty());
}

TEST(ClickSound, CacheDefaultsToTheSupportFolder) {
    QTemporaryDir support;
    ASSERT_TRUE(support.isValid());
    const QByteArray saved = qgetenv("VISTREL_SUPPORT_DIR");
    qputenv("VISTREL_SUPPORT_DIR", QFile::encodeName(support.path()));
    const QString path = ClickSound::fileURL(Effect::key(2));
    qputenv("VISTREL_SUPPORT_DIR", saved);
    EXPECT_EQ(path, support.path() + QStringLiteral("/key-2-v1.caf"));
    EXPECT_EQ(CafAudioReader::frameCount(path), 2400);
}

TEST(ClickSound, CacheFolderThatCannotBeMadeIsAnError) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString blocker = root.filePath(QStringLiteral("file"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_THROW(ClickSound::fileURL(Effect::key(0), blocker + QStringLiteral("/sounds")), FileSystemError);
}

TEST(ClickSound, ConcurrentCallersAllGetCompleteFiles) {
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    std::vector<std::thread> threads;
    std::atomic<int> failures = 0;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&] {
            for (const Effect& effect : ClickSound::allCases) {
                const QString path = ClickSound::fileURL(effect, cache.path());
                if (CafAudioReader::samples(path) != ClickSound::synthesize(effect)) ++failures;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(leftoverTemporaries(cache.path()).isEmpty());
}

namespace {

KeyEvent typing(double t) {
    return {t, true, std::nullopt};
}

// Keeps 0...10 s and 20...30 s of a 30 s recording: output 0...20 s.
TimeMap mapWithCut() {
    TimeMap::Edits edits;
    edits.cuts = {TimeRange(10, 20)};
    return TimeMap(edits, {}, 30);
}

} // namespace

TEST(ClickSound, KeyTimes) {
    using KT = ClickSound::KeyTime;
    struct Case {
        const char* name;
        std::vector<KeyEvent> keys;
        double duration;
        std::vector<KT> expected;
    };
    const std::vector<Case> cases = {
        {"no keys", {}, 20, {}},
        {"shortcuts and non-typing presses only",
         {{1, true, QStringLiteral("Ctrl+S")},
          {2, false, std::nullopt},
          {3, false, QStringLiteral("Ctrl+C")}},
         20,
         {}},
        {"40 ms apart gives one sound", {typing(2.0), typing(2.04)}, 20, {{2.0, 2000 % 3}}},
        {"50 ms apart gives two", {typing(2.0), typing(2.05)}, 20, {{2.0, 2000 % 3}, {2.05, 2050 % 3}}},
        {"sorted by recording time first",
         {typing(2.05), typing(2.0)},
         20,
         {{2.0, 2000 % 3}, {2.05, 2050 % 3}}},
        {"variants from whole milliseconds", {typing(2.5), typing(0.0017)}, 20, {{0.0017, 2}, {2.5, 1}}},
        {"none within the last 50 ms", {typing(29.96), typing(5)}, 20, {{5, 5000 % 3}}},
        {"the last possible instant", {typing(29.95)}, 20, {{19.95, 29950 % 3}}},
        {"a skipped keystroke leaves the last placed time alone",
         {typing(2.0), typing(2.03), typing(2.06)},
         20,
         {{2.0, 2000 % 3}, {2.06, 2060 % 3}}},
        // Output 10 s is where the kept part after the cut begins; a keystroke in the cut must
        // not be moved there, or it would silence the one at 20.01 s (output 10.01 s).
        {"keystrokes in a cut get no sound",
         {typing(9.9), typing(15), typing(20.01)},
         20,
         {{9.9, 9900 % 3}, {10.01, 20010 % 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<KT> times = ClickSound::keyTimes(c.keys, mapWithCut(), c.duration);
        ASSERT_EQ(times.size(), c.expected.size());
        for (std::size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(times[i].outputTime, c.expected[i].outputTime, 1e-9);
            EXPECT_EQ(times[i].variant, c.expected[i].variant);
        }
    }
}
