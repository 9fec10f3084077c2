#include "VistrelCore/platform/linux/qsettings/IniSettingsSuite.h"
#include "VistrelCore/support/FileOperations.h"
#include "core/support/FullDisk.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/inotify.h>
#include <unistd.h>


using namespace vistrel;

TEST(IniSettingsSuite, DataSurvivesIntoAnotherInstance) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("vistrel.ini"));
    const QByteArray bytes("{\"theme\": \"retro\"}\n\0binary", 26);
    {
        IniSettingsSuite defaults(file);
        EXPECT_FALSE(defaults.data(QStringLiteral("appearance.options")));
        defaults.setData(QStringLiteral("appearance.options"), bytes);
    }
    IniSettingsSuite reopened(file);
    EXPECT_EQ(reopened.data(QStringLiteral("appearance.options")), bytes);

    // A value that is not data, as another writer might leave it, reads as nothing.
    {
        QSettings other(file, QSettings::IniFormat);
        other.setValue(QStringLiteral("appearance.options"), QStringLiteral("retro"));
    }
    EXPECT_FALSE(reopened.data(QStringLiteral("appearance.options")));
}

namespace {

// Texts and bytes that exercise every escape of the settings file's form.
const QVariant kAwkwardValues[] = {
    QString(),
    QStringLiteral("plain"),
    QStringLiteral("  spaces around  "),
    QStringLiteral("a,b;c=d \"quoted\" back\\slash"),
    QStringLiteral("@starts with an at"),
    QStringLiteral("@ByteArray(not bytes)"),
    QStringLiteral("line\nbreak\ttab\r\x01\x1f then 0f digits"),
    QString::fromUtf8("caf\xc3\xa9 \xe2\x80\xae" " evil \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9"),
    QByteArray("{\"theme\": \"retro\"}\n\0binary\xff\x7f" "ab", 30),
    QByteArray(),
    QByteArray("\x00\x01" "0123", 6),
};

const QString kAwkwardKeys[] = {
    QStringLiteral("plain"), QStringLiteral("hotKey.record"), QStringLiteral("group/inner key"),
    QStringLiteral("deep/er/key"), QStringLiteral("%odd=key;"), QString::fromUtf8("cl\xc3\xa9/\xe2\x80\xae"),
};

} // namespace

TEST(IniSettingsSuite, WhatEitherWriterWritesTheOtherReads) {
    // The file is written by the suite's own writer now and was by Qt's before: each reads the
    // other's files as they were meant.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int round = 0;
    for (const QString& key : kAwkwardKeys) {
        for (const QVariant& value : kAwkwardValues) {
            SCOPED_TRACE((key + QStringLiteral(" = ") + value.toString()).toStdString());
            const QString byQt = dir.filePath(QStringLiteral("qt-%1.ini").arg(++round));
            {
                QSettings qt(byQt, QSettings::IniFormat);
                qt.setValue(QStringLiteral("other"), QStringLiteral("kept"));
                qt.setValue(key, value);
            }
            IniSettingsSuite readByUs(byQt);
            if (value.typeId() == QMetaType::QByteArray)
                EXPECT_EQ(readByUs.data(key), value.toByteArray());
            else
                EXPECT_EQ(readByUs.text(key), value.toString());

            const QString byUs = dir.filePath(QStringLiteral("us-%1.ini").arg(round));
            IniSettingsSuite writer(byUs);
            ASSERT_TRUE(writer.setText(QStringLiteral("other"), QStringLiteral("kept")));
            ASSERT_TRUE(value.typeId() == QMetaType::QByteArray ? writer.setData(key, value.toByteArray())
                                                                 : writer.setText(key, value.toString()));
            const QSettings qt(byUs, QSettings::IniFormat);
            EXPECT_EQ(qt.value(key), value);
            EXPECT_EQ(qt.value(QStringLiteral("other")), QStringLiteral("kept"));
            EXPECT_EQ(QFileInfo(byUs).permissions() & 0x0077, 0) << "readable by its owner only";
        }
    }
}

namespace {

// How many files were created in the folder `watch` reads since it was added: each write of the
// settings file makes a new copy beside it first, under a name of its own (so inotify never
// merges two of these events, as it may two replacements of the same name).
int filesCreated(int watch) {
    alignas(inotify_event) char buffer[16384];
    int count = 0;
    for (ssize_t length; (length = ::read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_CREATE) ++count;
            at += sizeof(inotify_event) + event->len;
        }
    }
    return count;
}

} // namespace

// Texts set together are written through at once: one new copy of the file for all of them, none
// when none of them changes.
TEST(IniSettingsSuite, TextsSetTogetherReplaceTheFileOnce) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("vistrel.ini"));
    IniSettingsSuite suite(file);
    ASSERT_TRUE(suite.setText(QStringLiteral("rec.fps"), QStringLiteral("30")));
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_CREATE), 0);

    const std::vector<std::pair<QString, QString>> texts = {
        {QStringLiteral("rec.fps"), QStringLiteral("60")},
        {QStringLiteral("rec.mic"), QStringLiteral("Built-in")},
        {QStringLiteral("rec.countdown"), QStringLiteral("3")},
    };
    ASSERT_TRUE(suite.setTexts(texts));
    EXPECT_EQ(filesCreated(watch), 1);
    IniSettingsSuite reopened(file);
    for (const auto& [key, value] : texts)
        EXPECT_EQ(reopened.text(key), value) << key.toStdString();

    ASSERT_TRUE(suite.setTexts(texts));
    EXPECT_EQ(filesCreated(watch), 0) << "nothing changed, nothing written";
    ::close(watch);
}

TEST(IniSettingsSuite, AWriteThatDoesNotFitLeavesTheFileWholeAndSaysSo) {
    // One block free: too little for the file's new copy beside the old one.
    const vistrel::testing::FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const QString file = disk.filePath(QStringLiteral("vistrel.ini"));
    IniSettingsSuite suite(file);
    ASSERT_TRUE(suite.setText(QStringLiteral("welcomeTourDone"), QStringLiteral("true")));
    ASSERT_TRUE(suite.setData(QStringLiteral("presets"), QByteArray(6000, 'p')));
    const QByteArray before = FileOperations::readFile(file);

    const QString spare = disk.filePath(QStringLiteral(".spare"));
    {
        QFile block(spare);
        ASSERT_TRUE(block.open(QIODevice::WriteOnly));
        ASSERT_EQ(block.write(QByteArray(4096, 's')), 4096);
    }
    disk.fill();
    ASSERT_TRUE(QFile::remove(spare));

    EXPECT_FALSE(suite.setText(QStringLiteral("recorder.style"), QStringLiteral("classic")));
    EXPECT_EQ(FileOperations::readFile(file), before);
    EXPECT_EQ(vistrel::testing::FullDisk::entries(disk.path()), QStringList{QStringLiteral("vistrel.ini")});
    EXPECT_EQ(IniSettingsSuite(file).text(QStringLiteral("welcomeTourDone")), QStringLiteral("true"));
}
