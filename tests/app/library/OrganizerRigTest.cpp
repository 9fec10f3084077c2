// The organiser over a real take on a private desktop: a take of the display, with words in a
// window and speech played into the microphone, recorded by the recorder's X11 and PulseAudio
// backends while the Hub window is open. The organiser holds back while the take records, then
// names, tags and sums the take up by itself; the Hub's search finds it by a word on screen and,
// once it is transcribed, by a spoken word; a name the user gives stays through organising again.

#include "tests/app/hub/HubFixture.h"

#include "Render/audio/NarrationTranscription.h"
#include "Render/platform/TextRecognizer.h"
#include "Render/platform/Transcriber.h"
#include "Vistrel/hub/HubModel.h"
#include "Vistrel/hub/window/HubHomePage.h"
#include "Vistrel/hub/window/HubSearchResults.h"
#include "Vistrel/hub/window/HubView.h"
#include "Vistrel/hub/window/SmartSearchResults.h"
#include "Vistrel/library/Organizer.h"
#include "Vistrel/platform/linux/inotify/InotifyFolderWatcher.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/services/TakeActivity.h"
#include "Vistrel/shell/HubWindow.h"
#include "VistrelCore/engine/PromptScript.h"
#include "VistrelCore/engine/TranscriptEditor.h"
#include "VistrelCore/organize/OrganizeNames.h"
#include "VistrelCore/organize/OrganizeStore.h"
#include "VistrelCore/project/ProjectPackage.h"
#include "VistrelCore/search/SearchDocument.h"
#include "tests/app/recording/RigTake.h"
#include "tests/app/recording/hud/SpokenPhrase.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/SyntheticInput.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace vistrel {
namespace {

const QStringList kScreenLines{QStringLiteral("Revenue dashboard"),
                               QStringLiteral("Monthly growth by region"),
                               QStringLiteral("Export the spreadsheet")};
const QString kScript = QStringLiteral(
    "Today we reconcile the march invoices. Then we send the payment reminders to every customer.");

// The window of words the take records, shown by a child run of this binary on the rig's display.
TEST(OrganizerRigChild, DISABLED_ShowsWordsOnScreen) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quarterly revenue review"));
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setGeometry(0, 0, DesktopRig::kWidth, DesktopRig::kHeight);
    window.setStyleSheet(QStringLiteral("QWidget { background: white; } QLabel { color: black; }"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(120, 120, 120, 120);
    for (int i = 0; i < kScreenLines.size(); ++i) {
        auto* line = new QLabel(kScreenLines[i], &window);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(i == 0 ? 110 : 64);
        line->setFont(font);
        layout->addWidget(line);
    }
    layout->addStretch();
    window.show();
    QTimer::singleShot(500, [] {
        std::printf("shown\n");
        std::fflush(stdout);
    });
    QTimer::singleShot(300000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

// The Hub's state needs its recorder before the Hub is made, and a rig take makes its own: this
// answers for the take's recorder once told to follow it.
class TakeRelay : public TakeActivity {
public:
    bool isTakeRunning() const override { return source_ && source_->isTakeRunning(); }
    void follow(TakeActivity& source) {
        source_ = &source;
        connect(&source, &TakeActivity::takeRunningChanged, this, &TakeActivity::takeRunningChanged);
        connect(&source, &TakeActivity::takeFinished, this, &TakeActivity::takeFinished);
    }

private:
    QPointer<TakeActivity> source_;
};

QString runPulse(const DesktopRig& rig, const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(rig.environment());
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return QStringLiteral("pactl failed: ") + QString::fromUtf8(process.readAllStandardError());
    return {};
}

class OrganizerRigTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (QProcess* process : {&words, &speech}) {
            if (process->state() == QProcess::NotRunning) continue;
            process->kill();
            process->waitForFinished(5000);
        }
    }

    // The hit for the package among the Hub's best matches for a search typed into its field,
    // once the index has it (within seconds).
    std::optional<SearchHit> hubFinds(const QString& text, const QString& package) {
        typeSearch(hub->view(), text);
        SmartSearchResults* smart = hub->view().homePage()->searchResults()->smartResults();
        std::optional<SearchHit> found;
        waitUntil(
            [&] {
                for (const SearchHit& hit : smart->hits())
                    if (hit.document.id == SearchDocument::idFor(package)) found = hit;
                return found.has_value();
            },
            10000);
        return found;
    }

    DesktopRig rig{DesktopRig::Options{.sound = true}};
    HubFixture fixture;
    TakeRelay recorder;
    std::unique_ptr<HubWindow> hub;
    QProcess words;
    QProcess speech;
};

TEST_F(OrganizerRigTest, ARealTakeIsNamedTaggedSummedUpByItselfAndFoundByWhatWasShownAndSaid) {
    if (!TextRecognizer::system()) GTEST_SKIP() << "no text recognizer on this machine";
    const std::shared_ptr<Transcriber> transcriber = Transcriber::system();
    if (!transcriber) GTEST_SKIP() << "no speech recognition model installed";

    // A microphone that hears what is played into the sink "voice".
    ASSERT_EQ(runPulse(rig, {"load-module", "module-null-sink", "sink_name=voice"}), QString());
    ASSERT_EQ(
        runPulse(rig, {"load-module", "module-remap-source", "master=voice.monitor", "source_name=voicemic"}),
        QString());
    const QString spokenFile = fixture.temp.filePath(QStringLiteral("script.wav"));
    const std::vector<float> spoken = hudtest::spokenPhrase(kScript);
    ASSERT_TRUE(hudtest::writeWave(spokenFile, spoken));
    const double spokenSeconds = double(spoken.size()) / 16000;

    QProcessEnvironment childEnvironment = rig.environment();
    childEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    words.setProcessEnvironment(childEnvironment);
    words.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=OrganizerRigChild.DISABLED_ShowsWordsOnScreen"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    QByteArray output;
    while (!(output += words.readAllStandardOutput()).contains("\nshown\n"))
        ASSERT_TRUE(words.waitForReadyRead(30000)) << "the window of words never showed";

    fixture.state->setRecorder(&recorder);
    HubView::Options options;
    options.dialogs.reveal = [](const QString&) {};
    options.folderWatcher = std::make_shared<InotifyFolderWatcher>();
    hub = std::make_unique<HubWindow>(*fixture.state, std::move(options));
    hub->setAttribute(Qt::WA_DontShowOnScreen);
    hub->show();
    HubModel& model = hub->view().hub();
    ASSERT_TRUE(waitUntil([&] { return model.library().loaded(); }));
    Organizer& organizer = model.organizer();

    // While the take records, a new item waits for it to end.
    QString waiting;
    Organizer::Phase phaseDuringTake = Organizer::Phase::idle;
    bool waitingOrganisedDuringTake = true;
    const std::optional<ProjectPackage> take = recordRigTake(
        rig, {.seconds = spokenSeconds + 3.5,
              .during =
                  [&] {
                      // A click into the window names the take after it.
                      SyntheticInput pointer(rig.display());
                      pointer.moveTo(QPoint(DesktopRig::kWidth / 2, DesktopRig::kHeight / 2));
                      pointer.click();
                      speech.setProcessEnvironment(rig.environment());
                      speech.start(QStringLiteral("paplay"), {QStringLiteral("--device=voice"), spokenFile});
                      waiting = fixture.makeProject({.name = QStringLiteral("Recording 1 Dec 2026 09:00:00"),
                                                     .createdAt = QDateTime::currentDateTimeUtc().addDays(-1),
                                                     .seconds = 0.5});
                      writeScreenVideo(waiting);
                      waitUntil([&] { return organizer.pending() > 0; }, 5000);
                      waitUntil([] { return false; }, 1500); // the organiser's chance to start
                      phaseDuringTake = organizer.phase();
                      waitingOrganisedDuringTake = OrganizeStore::read(waiting).has_value();
                  },
              .pattern = false,
              .microphoneSource = QStringLiteral("voicemic"),
              .prepared = [&](RecordingController& controller) { recorder.follow(controller); }});
    ASSERT_TRUE(take) << "the take was not recorded";
    EXPECT_EQ(phaseDuringTake, Organizer::Phase::waitingForTake);
    EXPECT_FALSE(waitingOrganisedDuringTake) << "the organiser worked while the take recorded";
    speech.waitForFinished(10000);
    ASSERT_TRUE(take->load().media.microphone) << "the take has no microphone track";

    // The take gets its smart name, tags and summary without anyone asking.
    const QString defaultName = take->load().name;
    EXPECT_TRUE(OrganizeNames::isDefaultName(defaultName)) << defaultName.toStdString();
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<OrganizeInfo> info = OrganizeStore::read(take->url);
            return info && info->renamed && OrganizeStore::read(waiting);
        },
        60000))
        << "the take was not organised";
    const OrganizeInfo record = *OrganizeStore::read(take->url);
    const QString smartName = take->load().name;
    std::printf("smart name \"%s\", tags %s, summary \"%s\"\n", qPrintable(smartName),
                qPrintable(record.autoTags.join(u',')), qPrintable(record.summary.value_or(QString())));
    ASSERT_TRUE(record.suggestedTitle);
    EXPECT_EQ(smartName, *record.suggestedTitle);
    EXPECT_FALSE(OrganizeNames::isDefaultName(smartName));
    EXPECT_FALSE(record.autoTags.isEmpty());
    EXPECT_TRUE(record.summary && !record.summary->isEmpty());
    ASSERT_TRUE(record.text) << "no words were read off the screen";
    EXPECT_TRUE(record.text->contains(QStringLiteral("revenue"), Qt::CaseInsensitive))
        << record.text->toStdString();

    // A word that was only on screen finds it in the Hub.
    const std::optional<SearchHit> byScreen = hubFinds(QStringLiteral("spreadsheet"), take->url);
    ASSERT_TRUE(byScreen) << "the Hub's search did not find the take by a word on screen";
    std::printf("\"spreadsheet\": %s\n", qPrintable(byScreen->reason()));

    // Transcribed as the Studio does it, a spoken word finds it too within seconds.
    Project project = take->load();
    Transcript transcript = NarrationTranscription::transcribe(
        *transcriber, QDir(take->url).filePath(*project.media.microphone), QLocale(QStringLiteral("en_US")));
    TranscriptEditor::markFillers(transcript);
    ASSERT_FALSE(transcript.words.empty()) << "no speech was heard in the take";
    const QString heardText = Transcript::joinedText(transcript.words);
    std::printf("heard: \"%s\"\n", qPrintable(heardText));
    // The recogniser hears espeak through the sound server only roughly: a word it heard that
    // begins as one of the script's longer words ("reconciled" for "reconcile") was said.
    QString spokenWord;
    const std::vector<QString> script = PromptScript::normalizedWords(kScript);
    for (const QString& word : PromptScript::normalizedWords(heardText))
        if (spokenWord.isEmpty() && word.size() > 4 &&
            std::any_of(script.begin(), script.end(),
                        [&](const QString& said) { return said.startsWith(word.left(5)); }))
            spokenWord = word;
    ASSERT_FALSE(spokenWord.isEmpty()) << "none of the script's longer words was heard";
    project.transcript = std::move(transcript);
    take->save(project);
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<OrganizeInfo> info = organizer.info(take->url);
            return info && info->stamp != record.stamp && organizer.phase() == Organizer::Phase::idle;
        },
        30000))
        << "the organiser did not read the transcript";
    const std::optional<SearchHit> bySpeech = hubFinds(spokenWord, take->url);
    ASSERT_TRUE(bySpeech) << "the Hub's search did not find the take by the spoken \""
                          << spokenWord.toStdString() << "\"";
    std::printf("\"%s\": %s\n", qPrintable(spokenWord), qPrintable(bySpeech->reason()));
    EXPECT_TRUE(bySpeech->field == SearchField::spoken || bySpeech->field == SearchField::summary)
        << bySpeech->reason().toStdString();
    EXPECT_EQ(take->load().name, smartName) << "a smart name is given once";

    // The name the user gives in the Hub stays through organising everything again.
    LibraryItemRef item;
    for (const LibraryItemRef& listed : model.library().items())
        if (Organizer::itemKey(listed->package.url) == Organizer::itemKey(take->url)) item = listed;
    ASSERT_TRUE(item);
    model.actions().rename(item, QStringLiteral("Month-end close"));
    bool again = false;
    QObject::connect(&organizer, &Organizer::jobEnded, &organizer, [&](const OrganizeJob& job) {
        again = again || Organizer::itemKey(job.packagePath) == Organizer::itemKey(take->url);
    });
    organizer.reorganizeAll();
    ASSERT_TRUE(waitUntil([&] { return again && organizer.phase() == Organizer::Phase::idle; }, 60000));
    EXPECT_EQ(take->load().name, QStringLiteral("Month-end close"));
    EXPECT_TRUE(OrganizeStore::read(take->url)->renamed);
    EXPECT_TRUE(hubFinds(QStringLiteral("month-end"), take->url)) << "the Hub lists the new name";
}

} // namespace
} // namespace vistrel
