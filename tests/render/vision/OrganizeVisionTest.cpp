#include "Render/vision/OrganizeVision.h"
#include "Render/platform/testing/FakeTextRecognizer.h"
#include "VistrelCore/organize/OrganizeHasher.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/project/ProjectStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace vistrel {
namespace {

TEST(OrganizeVision, AnalysesAShotFromItsPicture) {
    QTemporaryDir folder;
    const ShotPackage package(folder.filePath("A.vistrelshot"));
    QDir().mkpath(package.url);
    Shot shot;
    shot.title = "Shot 1";
    shot.capture.appName = "Mail";
    shot.capture.windowTitle = "Inbox";
    FakeTextRecognizer recognizer({FakeTextRecognizer::line("  Inbox  zero \t", {0.1, 0.2, 0.3, 0.05}),
                                   FakeTextRecognizer::line("   ", {0.1, 0.1, 0.3, 0.05}),
                                   FakeTextRecognizer::line("Compose", {0.1, 0.05, 0.3, 0.04}),
                                   FakeTextRecognizer::line("Drafts", {0.5, 0.2, 0.3, 0.05})});
    EXPECT_FALSE(OrganizeVision::analyze(package, shot, &recognizer));
    EXPECT_FALSE(OrganizeVision::contentHash(package));

    QImage picture(4000, 2000, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(package.originalURL()));
    const auto input = OrganizeVision::analyze(package, shot, &recognizer);
    ASSERT_TRUE(input);
    EXPECT_EQ(recognizer.lastSize(), QSize(3000, 1500));
    EXPECT_EQ(input->appNames, QStringList{"Mail"});
    EXPECT_EQ(input->windowTitle, "Inbox");
    ASSERT_EQ(input->lines.size(), 3u);
    EXPECT_EQ(input->lines[0].text, "Compose");
    EXPECT_EQ(input->lines[1].text, "Inbox  zero"); // inner spaces stay; equal tops keep their order
    EXPECT_EQ(input->lines[2].text, "Drafts");
    EXPECT_TRUE(OrganizeVision::contentHash(package));
    EXPECT_EQ(OrganizeVision::fingerprint(package), OrganizeHasher::stamp({package.originalURL()}));
}

TEST(OrganizeVision, AnalysesARecordingFromItsClicksAndTranscript) {
    QTemporaryDir folder;
    const QString packageFolder = folder.filePath("Demo.vistrel");
    QDir().mkpath(packageFolder);
    Project project("Recording 4");
    project.sourceDuration = 63.27;
    InputLog log;
    const auto click = [](const QString& app, const QString& label) {
        ClickEvent c;
        UIElementInfo element;
        element.appName = app;
        element.label = label;
        c.element = element;
        return c;
    };
    log.clicks = {click("Numbers", "ab"),
                  click("Numbers", "abc"),
                  click("Finder", QString(29, u'x')),
                  click("Finder", QString(30, u'y')),
                  click("", "Save"),
                  click("Zed", "Save"),
                  click("Zed", "One"),
                  click("Zed", "Two"),
                  click("Zed", "Three")};
    ProjectPackage(packageFolder).saveInputLog(log, project);

    const QString withoutTranscript = OrganizeVision::fingerprint(packageFolder, project);
    EXPECT_TRUE(withoutTranscript.endsWith("|t-1|d632")) << withoutTranscript.toStdString();
    OrganizeHasher expected;
    expected.combine(OrganizeHasher::stamp(
        {QDir(packageFolder).filePath("screen.mov"), QDir(packageFolder).filePath("input.json")}));
    expected.combine(QString());
    expected.combine(QString("63.27"));
    EXPECT_EQ(OrganizeVision::contentHash(packageFolder, project), expected.hex());
    project.sourceDuration = 12;
    OrganizeHasher whole;
    whole.combine(OrganizeHasher::stamp(
        {QDir(packageFolder).filePath("screen.mov"), QDir(packageFolder).filePath("input.json")}));
    whole.combine(QString());
    whole.combine(QString("12.0"));
    EXPECT_EQ(OrganizeVision::contentHash(packageFolder, project), whole.hex());

    Transcript transcript;
    transcript.words = {Transcript::Word("Hello", 0, 1), Transcript::Word("there", 1, 2)};
    project.transcript = transcript;
    EXPECT_TRUE(OrganizeVision::fingerprint(packageFolder, project).endsWith("|t2|d120"));

    FakeTextRecognizer recognizer;
    const OrganizeInput input = OrganizeVision::analyze(packageFolder, project, &recognizer);
    EXPECT_EQ(recognizer.calls(), 0); // no screen video: no frame to read
    EXPECT_EQ(input.kind, OrganizeInput::Kind::recording);
    EXPECT_EQ(input.title, "Recording 4");
    EXPECT_EQ(input.appNames, (QStringList{"Zed", "Finder", "Numbers"}));
    EXPECT_EQ(input.clickedLabels, (QStringList{"Save", "One", "Three", "Two", "abc"}));
    EXPECT_EQ(input.transcript, "Hello there");
    EXPECT_EQ(input.duration, 12);
}

TEST(OrganizeVision, MakesARecordWithoutPersonalData) {
    OrganizeInput input;
    input.appNames = {"Mail"};
    input.windowTitle = "Message from ana.lopez@example.com";
    input.url = "http://10.1.2.3/login";
    input.lines = {{"Reply to ana.lopez@example.com", 0.03, 0.6}, {QString(9000, u'a'), 0.01, 0.9}};
    OrganizeInfo previous;
    previous.dismissedTags = {"Email"};
    previous.renamed = true;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    const OrganizeInfo info = OrganizeVision::makeInfo(input, previous, "stamp", "hash", now);
    EXPECT_EQ(info.organizer, 1);
    EXPECT_EQ(info.stamp, "stamp");
    EXPECT_EQ(info.contentHash, "hash");
    EXPECT_EQ(info.dismissedTags, QStringList{"Email"});
    EXPECT_TRUE(info.renamed);
    EXPECT_FALSE(info.suggestedTitle); // "Mail — Message from <address>" would reveal it
    ASSERT_TRUE(info.summary);
    EXPECT_FALSE(info.summary->contains("10.1.2.3")) << info.summary->toStdString();
    EXPECT_EQ(info.summaryEngine, "heuristic");
    ASSERT_TRUE(info.text);
    EXPECT_EQ(info.text->size(), OrganizeVision::kStoredTextLimit);
    EXPECT_FALSE(info.text->contains("ana.lopez"));
    EXPECT_EQ(info.updated, now);

    const OrganizeInfo empty = OrganizeVision::makeInfo(OrganizeInput{}, std::nullopt, "s", "h", now);
    EXPECT_FALSE(empty.text);
    EXPECT_FALSE(empty.summary);
    EXPECT_FALSE(empty.summaryEngine);
}

TEST(OrganizeVision, DropsATitleMadeFromSpeechThatHoldsPrivateData) {
    const struct {
        const char* label;
        const char* transcript;
        bool titled;
    } cases[] = {
        {"phone number", "Call 415 555 0134 today. Then open the report.", false},
        {"e-mail address", "Write to ana.lopez@example.com now. Then we wait.", false},
        {"plain words", "Open the quarterly report now. Then we wait.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        OrganizeInput input;
        input.kind = OrganizeInput::Kind::recording;
        input.appNames = {"Phone"};
        input.transcript = QString::fromUtf8(c.transcript);
        const OrganizeInfo info = OrganizeVision::makeInfo(input, std::nullopt, "s", "h", QDateTime::currentDateTimeUtc());
        EXPECT_EQ(info.suggestedTitle.has_value(), c.titled) << info.suggestedTitle.value_or("").toStdString();
        if (info.summary) {
            EXPECT_FALSE(info.summary->contains("555")) << info.summary->toStdString();
        }
    }
}

} // namespace
} // namespace vistrel
