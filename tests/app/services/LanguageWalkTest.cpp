// The application's windows in each language it ships in besides English: every text a window
// draws is in that language (names, formats, keys and the user's own content aside), and none is
// cut off by the widget that draws it; the teleprompter wraps a script in that language within
// its width. Pictures of the main windows in each language are written under the build folder
// ("screenshots/languages/") for review by eye.

#include "tests/app/hub/HubHomeFixture.h"
#include "tests/app/recording/hud/HUDFixture.h"
#include "tests/app/services/LanguageTexts.h"
#include "tests/app/shoteditor/ShotEditorFixture.h"
#include "tests/app/shotlibrary/ShotLibraryFixture.h"
#include "tests/app/studio/StudioFixture.h"
#include "tests/app/teleprompter/NotesFolder.h"
#include "tests/app/support/DrawnTexts.h"
#include "tests/app/support/ForeignWords.h"
#include "tests/support/TestPaths.h"

#include "Render/media/MediaError.h"
#include "Render/shotimaging/ShotSampleImage.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/cloud/VistrelCloud.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/editor/PlayerPreview.h"
#include "Vistrel/exporting/ExportQueue.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/hub/VideoImport.h"
#include "Vistrel/onboarding/OnboardingSheet.h"
#include "Vistrel/onboarding/OnboardingTryIt.h"
#include "Vistrel/platform/testing/FakeHotKeyGrabber.h"
#include "Vistrel/platform/testing/FakeKeychain.h"
#include "Vistrel/platform/testing/FakeLanguageModel.h"
#include "Vistrel/platform/testing/FakePermissionProbes.h"
#include "Vistrel/recording/hud/HUDBootSweep.h"
#include "Vistrel/recording/hud/HUDController.h"
#include "Vistrel/recording/hud/HUDPanel.h"
#include "Vistrel/recording/hud/HUDPhotoMode.h"
#include "Vistrel/recording/hud/HUDView.h"
#include "Vistrel/recording/RecordingController.h"
#include "Vistrel/services/AppState.h"
#include "Vistrel/services/Diagnostics.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/hub/window/RecentRecordingsList.h"
#include "Vistrel/shell/IdleRecorder.h"
#include "Vistrel/shell/SettingsWindow.h"
#include "Vistrel/shell/TrayPanel.h"
#include "Vistrel/shoteditor/ShotEditorWindow.h"
#include "Vistrel/shots/ShotCapsuleController.h"
#include "Vistrel/shots/ShotCapsuleView.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/window/SheetPresenter.h"
#include "Vistrel/studio/window/StudioWindow.h"
#include "Vistrel/teleprompter/NotesPanelView.h"
#include "Vistrel/teleprompter/NotesPanelWindow.h"
#include "Vistrel/teleprompter/PromptView.h"
#include "Vistrel/teleprompter/Teleprompter.h"
#include "VistrelCore/inputs/RecordingScript.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/support/FileSystemError.h"
#include "VistrelCore/support/UserFacingError.h"
#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/project/ProjectStore.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/tools/PropTools.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>

extern "C" {
#include <libavutil/error.h>
}

namespace vistrel {
namespace {

using testing::DrawnText;

class LanguageWalkTest : public ::testing::TestWithParam<const char*> {
protected:
    QString code() const { return QString::fromLatin1(GetParam()); }

    // Lets pending layouts, posted events and pooled work settle before a window is read.
    static void settle() {
        for (int turn = 0; turn < 5; ++turn) {
            QCoreApplication::processEvents();
            QThreadPool::globalInstance()->waitForDone(2000);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }

    // Reads what `window` draws now, as `where`, keeping every English text and every cut text.
    void walk(QWidget* window, const QString& where) {
        settle();
        ++walked_;
        // Every window read is kept as a picture too, for review by eye.
        picture(window, QStringLiteral("walk-") + QString(where).replace(u' ', u'-').toLower());
        for (const DrawnText& drawn : joinedRuns(testing::drawnTexts(window))) {
            const QStringList english = foreign_.englishWords(drawn.text);
            if (!english.isEmpty())
                problems_ << QStringLiteral("%1: English \"%2\" (%3) in %4")
                                 .arg(where, drawn.text, english.join(u' '), drawn.widget);
            // Kana is Japanese: a Chinese window showing it kept a text of another language.
            static const QRegularExpression kana(QStringLiteral("[\\x{3040}-\\x{30FF}]"));
            if (code().startsWith(QStringLiteral("zh")) && drawn.text.contains(kana))
                problems_ << QStringLiteral("%1: Japanese \"%2\" in %3").arg(where, drawn.text, drawn.widget);
            static const QRegularExpression ideographs(
                QStringLiteral("[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]"));
            // A text of the language shortened with an ellipsis none of its texts has: the widget
            // is too narrow for a text the walk's short names and default sizes let fit. The
            // user's own words (English in the walk but a script's title) are shortened where
            // long, and so are a field's hints, as in English.
            const qsizetype cut = drawn.text.lastIndexOf(u'\u2026');
            if (cut > 0 && drawn.text.at(cut - 1).unicode() >= 0x3000 &&
                !drawn.widget.section(QStringLiteral(" > "), -1).startsWith(QStringLiteral("QLineEdit")) &&
                !shortenedContent(drawn.text) &&
                !std::any_of(ellipses_.begin(), ellipses_.end(),
                             [&](const auto& text) { return text.match(drawn.text).hasMatch(); }))
                problems_ << QStringLiteral("%1: elided \"%2\" in %3").arg(where, drawn.text, drawn.widget);
            // Below this size the strokes of ideographs and kana run together.
            if (drawn.pixelSize < 10 && drawn.text.contains(ideographs))
                problems_ << QStringLiteral("%1: \"%2\" too small (%3 px) in %4")
                                 .arg(where, drawn.text)
                                 .arg(drawn.pixelSize, 0, 'f', 1)
                                 .arg(drawn.widget);
            // The last character or two of a sentence, wrapped onto a line of their own.
            static const QRegularExpression widow(QStringLiteral(
                "^[\\x{3040}-\\x{30FF}\\x{4E00}-\\x{9FFF}]{1,2}[\\x{3001}\\x{3002}\\x{FF01}\\x{FF1F}]$"));
            if (drawn.text.contains(widow) && !drawn.inScrolledView)
                problems_ << QStringLiteral("%1: a line of its own \"%2\" in %3")
                                 .arg(where, drawn.text, drawn.widget);
            if (drawn.cutOff())
                problems_ << QStringLiteral("%1: cut off \"%2\" (%3 px wide in %4 px) in %5")
                                 .arg(where, drawn.text)
                                 .arg(qRound(drawn.rect.width()))
                                 .arg(qRound(drawn.widgetRect.width()))
                                 .arg(drawn.widget);
        }
    }
    // A line set in several fonts (kana in one, Latin letters or an ellipsis in another) is drawn
    // as one text per font: the pieces that follow each other on a baseline are read as one.
    static std::vector<DrawnText> joinedRuns(std::vector<DrawnText> texts) {
        std::vector<DrawnText> joined;
        for (DrawnText& text : texts) {
            if (!joined.empty()) {
                DrawnText& last = joined.back();
                if (last.widget == text.widget && std::abs(last.rect.bottom() - text.rect.bottom()) < 2 &&
                    std::abs(last.rect.right() - text.rect.left()) < 2) {
                    last.text += text.text;
                    last.rect = last.rect.united(text.rect);
                    last.pixelSize = std::min(last.pixelSize, text.pixelSize);
                    continue;
                }
            }
            joined.push_back(std::move(text));
        }
        return joined;
    }
    // The made-up desktop's displays, windows and devices are named as the desktop names them.
    void allowDesktop(const paneltest::PanelFixture& desktop) {
        for (const auto& display : desktop.grabber.connected)
            foreign_.allowUserContent(display.name);
        for (const ScreenWindow& window : desktop.grabber.openWindows)
            foreign_.allowUserContent(window.appName + u' ' + window.title);
        for (const CaptureDeviceInfo& device : desktop.devices.microphones)
            foreign_.allowUserContent(device.name);
        for (const CaptureDeviceInfo& device : desktop.devices.cameras)
            foreign_.allowUserContent(device.name);
    }
    void picture(QWidget* window, const QString& name) {
        const QString folder = vistrel::testpaths::build(u"/screenshots/languages");
        QDir().mkpath(folder);
        EXPECT_TRUE(window->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, code(), name)));
    }
    void TearDown() override {
        EXPECT_GT(walked_, 0);
        problems_.removeDuplicates();
        EXPECT_TRUE(problems_.isEmpty()) << problems_.size() << " problems:\n"
                                         << problems_.join(u'\n').toStdString();
    }

    // The language's own texts that hold an ellipsis ("Save As…"), whatever fills their placeholders.
    static std::vector<QRegularExpression> ellipsisTexts(const QString& code) {
        std::vector<QRegularExpression> texts;
        const QString root = vistrel::testpaths::fixtures(u"/../../");
        for (const QString& path :
             {root +
                  QStringLiteral("Vistrel/translations/vistrel_%1.ts").arg(QString(code).replace(u'-', u'_')),
              root + QStringLiteral("VistrelCore/assistant/translations/nilo_%1.ts").arg(code)}) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << path.toStdString();
            QXmlStreamReader xml(&file);
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement() || (xml.name() != u"translation" && xml.name() != u"numerusform"))
                    continue;
                const QString form = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                if (!form.contains(u'\u2026')) continue;
                static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d+|n)"));
                QStringList pieces;
                for (const QString& piece : form.split(placeholder))
                    pieces << QRegularExpression::escape(piece);
                texts.emplace_back(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".*"))),
                                   QRegularExpression::DotMatchesEverythingOption);
            }
        }
        return texts;
    }

    // Whether `text` is the start of the user's own words, shortened.
    bool shortenedContent(const QString& text) const {
        const QString start = text.left(text.lastIndexOf(u'\u2026'));
        return std::any_of(content_.begin(), content_.end(),
                           [&](const QString& words) { return words.startsWith(start); });
    }

    LanguageTexts texts_{code()};
    QStringList content_;
    std::vector<QRegularExpression> ellipses_ = ellipsisTexts(code());
    testing::ForeignWords foreign_ = [] {
        testing::ForeignWords words;
        // The greeting names the user as the system knows them.
        words.allowUserContent(QString::fromLocal8Bit(qgetenv("USER")));
        words.allowUserContent(QDir::home().dirName());
        return words;
    }();
    QStringList problems_;
    int walked_ = 0;
};

TEST_P(LanguageWalkTest, HubPages) {
    HubHomeFixture fixture;
    allowDesktop(fixture);
    foreign_.allowUserContent(HubFixture::NewProject().targetDescription);
    // A card with all its marks (guide steps, captions) and an age of more than a word.
    fixture.makeProject({.name = QStringLiteral("Vistrel"),
                         .createdAt = QDateTime::currentDateTime().addDays(-3),
                         .seconds = 95,
                         .guideSteps = 2,
                         .captions = true,
                         .thumbnail = std::pair(QColor("#2B5876"), QColor("#4E4376"))});
    fixture.open();
    for (const auto& [size, name] : {std::pair(HubWindow::kMinimumSize, "smallest"),
                                     std::pair(HubWindow::kDefaultSize, "default")}) {
        fixture.window->resize(size);
        for (const HubModel::Page page :
             {HubModel::Page::hub, HubModel::Page::projects, HubModel::Page::shots, HubModel::Page::presets,
              HubModel::Page::scripts, HubModel::Page::shared, HubModel::Page::team, HubModel::Page::trash}) {
            fixture.hub().setPage(page);
            walk(fixture.window.get(), QStringLiteral("Hub %1 %2").arg(HubModel::name(page), QLatin1String(name)));
            if (page == HubModel::Page::hub) picture(fixture.window.get(), QStringLiteral("hub-") + QLatin1String(name));
        }
    }
}

// The tray's panel, its recent rows as long as a recording's and a shot's ages run.
TEST_P(LanguageWalkTest, TrayPanel) {
    HubHomeFixture fixture;
    fixture.makeProject({.name = QStringLiteral("Vistrel"),
                         .createdAt = QDateTime::currentDateTime().addDays(-3),
                         .seconds = 95,
                         .thumbnail = std::pair(QColor("#2B5876"), QColor("#4E4376"))});
    IdleRecorder recorder;
    TrayPanel panel(recorder, *fixture.state, QStringLiteral("Ctrl+Alt+Super+H"));
    foreign_.allowName(QStringLiteral("Vistrel"));
    // Japanese software writes a web page as "Web ページ".
    if (code() == QStringLiteral("ja")) foreign_.allowName(QStringLiteral("Web"));
    panel.show();
    ASSERT_TRUE(pumpUntil([&] { return !panel.findChildren<RecentRow*>().isEmpty(); }));
    walk(&panel, QStringLiteral("Tray panel"));
    picture(&panel, QStringLiteral("tray"));
    // Every row shows whole: the panel is tall enough for its list, which scrolls only past
    // its tallest, and the list's frame holds each row.
    const auto* list = panel.findChild<RecentRecordingsList*>();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->height(), list->sizeHint().height()) << "the panel squeezes its recent rows";
    for (const RecentRow* row : list->rows()) {
        const QWidget* frame = row->parentWidget()->parentWidget();
        EXPECT_TRUE(frame->rect().contains(QRect(row->mapTo(frame, QPoint()), row->size()))) << "a row is cut";
    }
}

// Counts scroll bars shown and hidden while it lives: a settled window shows and hides none.
class ScrollBarFlips final : public QObject {
public:
    ScrollBarFlips() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) && qobject_cast<QScrollBar*>(watched))
            ++count;
        return false;
    }
};

// Every step of the first launch's tour, and the try-it step once Nilo has answered: each settles
// in one layout pass (no scroll bar keeps coming and going) and draws the language's texts.
TEST_P(LanguageWalkTest, WelcomeTourSteps) {
    auto settings = std::make_shared<InMemorySettingsSuite>();
    AppState state{settings, false, nullptr, {.createSampleProject = [] { return QString(); }, .importArchive = {}}};
    auto probes = std::make_shared<FakePermissionProbes>();
    probes->granted = {{PermissionKind::screen, true}};
    Permissions permissions{probes};
    permissions.refresh();
    RecordingController recorder{{}};
    OnboardingSheet sheet{state, permissions, {.recorder = &recorder, .takeShot = [](std::function<void(bool)>) {}},
                          OnboardingIntro::Motion::reduced};
    sheet.show();
    // The request is the user's to change; its sample stays the language's.
    const auto step = [&](const QString& where) {
        settle();
        ScrollBarFlips flips;
        for (int turn = 0; turn < 20; ++turn) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
        EXPECT_EQ(flips.count, 0) << where.toStdString() << ": its scroll bars keep coming and going";
        walk(&sheet, where);
    };
    step(QStringLiteral("Tour welcome"));
    sheet.goTo(OnboardingSheet::Step::permissions);
    step(QStringLiteral("Tour permissions"));
    sheet.goTo(OnboardingSheet::Step::tryIt);
    step(QStringLiteral("Tour try it"));
    picture(&sheet, QStringLiteral("tour-try-it"));
    sheet.tryIt()->ask();
    step(QStringLiteral("Tour try it answered"));
}

// What the user reads when the system or the media library says no: an export into a folder they
// may not write, a script of the wrong shape, a file that isn't a video. Each sentence is ours,
// in the language, and names the user's own file, never a copy of it.
TEST_P(LanguageWalkTest, ErrorsOfTheSystemAndTheMediaLibrary) {
    QTemporaryDir temp;
    const auto failure = [](const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            return describe(error);
        }
        ADD_FAILURE() << "it did not fail";
        return QString();
    };
    // The script's keys are written as they are in every language.
    for (const char* key : {"open", "wait", "click", "hover", "type", "key", "scroll", "steps", "JSON"})
        foreign_.allowName(QString::fromLatin1(key));
    // The user's own names: the files, the folder and the button the script clicks.
    for (const char* name : {"walkthrough.mp4", "test.mp4", "ro", "Save"})
        foreign_.allowUserContent(QString::fromLatin1(name));
    const QString readOnly = temp.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkpath(readOnly));
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    const QString movie = temp.filePath(QStringLiteral("walkthrough.mp4"));
    QFile notAVideo(movie);
    ASSERT_TRUE(notAVideo.open(QIODevice::WriteOnly));
    notAVideo.write("these are words, not a video\n");
    notAVideo.close();
    const QString projects = temp.filePath(QStringLiteral("Projects"));
    ASSERT_TRUE(QDir().mkpath(projects));
    const std::vector<std::pair<const char*, QString>> errors = {
        // Whoever runs the test may write anywhere: the system's answers are handed in.
        {"export", failure([&] { throw FileSystemError::writing(readOnly + QStringLiteral("/test.mp4"), EACCES); })},
        {"export", failure([&] { throw FileSystemError::writing(readOnly + QStringLiteral("/test.mp4"), EROFS); })},
        {"export", failure([&] { throw FileSystemError::writing(readOnly + QStringLiteral("/test.mp4"), ENOSPC); })},
        {"export", failure([&] { throw MediaError::fromCode(QStringLiteral("Writing"), readOnly + QStringLiteral("/test.mp4"),
                                                             AVERROR(EACCES)); })},
        {"script", failure([] { RecordingScript::parse(R"({"steps": [{"click": "Save", "wait": 1}]})"); })},
        {"script", failure([] { RecordingScript::parse(R"({"steps": [{"wait": 90}]})"); })},
        {"script", failure([] { RecordingScript::parse("{steps"); })},
        {"import", failure([&] { VideoImport::importVideo(movie, projects); })},
    };
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const auto& [what, text] : errors) {
        const QString where = QStringLiteral("Error of ") + QString::fromLatin1(what);
        if (const QStringList english = foreign_.englishWords(text); !english.isEmpty())
            problems_ << QStringLiteral("%1: English \"%2\" (%3)").arg(where, text, english.join(u' '));
        EXPECT_FALSE(text.contains(QStringLiteral("screen."))) << "names the app's own copy: " << text.toStdString();
    }
    EXPECT_TRUE(errors.back().second.contains(QStringLiteral("walkthrough.mp4"))) << errors.back().second.toStdString();
    EXPECT_TRUE(ProjectStore::listProjectsOrEmpty(projects).empty()) << "a file that isn't a video made a project";
    ++walked_;
}

TEST_P(LanguageWalkTest, HUDInBothModes) {
    hudtest::HUDFixture fixture;
    fixture.recorder->options.microphoneID = QStringLiteral("mic-1");
    HUDController hud({.model = fixture.modelServices(),
                       .shortcutLabel = [](HotKeys::Action) { return QStringLiteral("Ctrl+Alt+Super+H"); },
                       .openSettings = [] {},
                       .takeShot = [](ShotCaptureMode) {}});
    allowDesktop(fixture);
    for (const RecordingPreset& preset : fixture.presetList)
        foreign_.allowUserContent(preset.name);
    hud.show();
    HUDPanel* panel = hud.panel();
    ASSERT_TRUE(pumpUntil([&] { return panel->isVisible(); }));
    // The console types its texts in as it opens.
    ASSERT_TRUE(pumpUntil([&] { return !panel->view()->bootSweep()->isVisible(); }, 10000));
    walk(panel, QStringLiteral("HUD"));
    picture(panel, QStringLiteral("hud"));
    // Photo mode, and the microphone muted in record mode.
    ASSERT_TRUE(hud.handleKey(QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"))));
    ASSERT_TRUE(hud.photo()->isOn());
    walk(panel, QStringLiteral("HUD photo"));
    picture(panel, QStringLiteral("hud-photo"));
    ASSERT_TRUE(hud.handleKey(QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"))));
    // Muted, the microphone's card says so.
    hud.model().toggleMute();
    walk(panel, QStringLiteral("HUD muted"));
}

TEST_P(LanguageWalkTest, ShotCapsule) {
    ShotCapsuleController capsule;
    ShotCapsuleView view(capsule, {.markUp = [](const ShotCapsuleEntry&) {},
                                   .saveCopy = [](const ShotCapsuleEntry&) {},
                                   .togglePin = [](const ShotCapsuleEntry&) {},
                                   .isPinned = {},
                                   .ask = [](const ShotCapsuleEntry&, const QString&) {}});
    for (const char* title : {"Vistrel", "Vistrel 2"}) {
        ShotCapsuleEntry entry;
        entry.package = ShotPackage(QStringLiteral("/shots/%1.vistrelshot").arg(QString::fromLatin1(title)));
        entry.shot.title = QString::fromLatin1(title);
        entry.shot.capture = ShotCapture(ShotCaptureMode::area, 1, 1280, 800);
        entry.thumbnail = ShotSampleImage::make().scaled(640, 400, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        entry.copied = true;
        entry.taken = QDateTime(QDate(2026, 12, 19), QTime(10, 42));
        capsule.show(entry);
    }
    view.resize(ShotCapsuleView::kPanelSize);
    view.show();
    walk(&view, QStringLiteral("Shot capsule"));
    picture(&view, QStringLiteral("capsule"));
}

// A script in the interface's language: Japanese and Chinese have no spaces to break at.
QString scriptIn(const QString& code) {
    if (code == QStringLiteral("ja"))
        return QStringLiteral("こんにちは。今日は新しい書き出しパネルを使って、短い操作説明の動画を**録画**します。"
                              "まず請求書を開き、保存ボタンを押してから、チームと共有します。\n\n"
                              "[間] 最後に、書き出した動画をもう一度確認しましょう。");
    if (code == QStringLiteral("zh-Hans"))
        return QStringLiteral("大家好。今天我们用新的导出面板**录制**一段简短的操作演示视频。"
                              "首先打开发票，点击保存按钮，然后与团队共享。\n\n[停顿] 最后，我们再检查一遍导出的视频。");
    return QStringLiteral("大家好。今天我們用新的匯出面板**錄製**一段簡短的操作示範影片。"
                          "首先開啟發票，點擊儲存按鈕，然後與團隊共用。\n\n[停頓] 最後，我們再檢查一次匯出的影片。");
}

TEST_P(LanguageWalkTest, TeleprompterWrapsTheScript) {
    NotesFolder folder;
    folder.writeNote(QStringLiteral("notes.md"), scriptIn(code()));
    content_ << scriptIn(code());
    // The type size control shows a sample of Latin letters in every language.
    foreign_.allowName(QStringLiteral("Aa"));
    Teleprompter model(std::make_shared<InMemorySettingsSuite>());
    // The panel's own window opens at its default size and shrinks to the view's smallest.
    const QSize defaultSize = NotesPanelWindow::kDefaultSize;
    NotesPanelView wide(model);
    wide.resize(defaultSize);
    wide.show();
    walk(&wide, QStringLiteral("Teleprompter default size"));
    picture(&wide, QStringLiteral("teleprompter-default"));
    wide.hide();
    for (const Teleprompter::Mode mode : {Teleprompter::Mode::edit, Teleprompter::Mode::prompt}) {
        model.setMode(mode);
        NotesPanelView view(model);
        view.resize(NotesPanelView::kMinimumSize.width(), 360);
        view.show();
        const bool prompting = mode == Teleprompter::Mode::prompt;
        walk(&view, prompting ? QStringLiteral("Teleprompter prompt") : QStringLiteral("Teleprompter edit"));
        // Whole, on a line of its own where the header's row has no room for it.
        const auto* saved = view.findChild<VLabel*>(QStringLiteral("notes.saved"));
        ASSERT_NE(saved, nullptr);
        EXPECT_GE(saved->width(), saved->sizeHint().width()) << "the saved note is cut";
        if (!prompting) continue;
        picture(&view, QStringLiteral("teleprompter"));
        // Every piece of the script stays inside the column, on more rows than one.
        const PromptView* prompt = view.prompt();
        ASSERT_FALSE(prompt->frames().empty());
        QSet<double> rows;
        for (const QRectF& frame : prompt->frames()) {
            EXPECT_LE(frame.right(), prompt->width()) << "a line runs off the right edge";
            rows.insert(frame.top());
        }
        EXPECT_GT(rows.size(), 4) << "the script wraps";
    }
}

class StudioWalk {
public:
    StudioWalk() {
        StudioWindow::Options options;
        options.exports = &queue;
        window = new StudioWindow(fixture.package, std::move(options));
        window->resize(StudioWindow::minimumContentSize);
        window->show();
    }
    ~StudioWalk() {
        window->studio().setSheet(std::nullopt);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        queue.cancelAll();
        pumpUntil([&] { return queue.running().empty(); }, 30000);
    }
    // What the sample project holds (its name, what was said, its chapters) is the user's own.
    void allowContent(testing::ForeignWords& words) const {
        QFile file(fixture.package + QStringLiteral("/project.json"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        words.allowUserContent(QJsonDocument::fromJson(file.readAll()).object());
        words.allowUserContent(window->model().document().displayName());
    }
    bool ready() const {
        return pumpUntil([&] { return window->preview().hasComposition(); }, 20000);
    }

    StudioFixture fixture;
    ExportQueue queue;
    StudioWindow* window = nullptr;
};

TEST_P(LanguageWalkTest, StudioTabsToolsAndNotices) {
    StudioWalk studio;
    ASSERT_TRUE(studio.ready());
    studio.allowContent(foreign_);
    StudioState& state = studio.window->studio();
    for (const auto& [tab, name] : {std::pair(StudioTab::nilo, "nilo"), std::pair(StudioTab::story, "story"),
                                    std::pair(StudioTab::tools, "tools"), std::pair(StudioTab::props, "props")}) {
        state.setTab(tab);
        walk(studio.window, QStringLiteral("Studio ") + QString::fromLatin1(name));
        if (tab == StudioTab::nilo) picture(studio.window, QStringLiteral("studio"));
    }
    for (int tool = int(StudioTool::frame); tool <= int(StudioTool::project); ++tool) {
        if (StudioTool(tool) == StudioTool::guide || StudioTool(tool) == StudioTool::privacy ||
            StudioTool(tool) == StudioTool::clips)
            continue; // their sheets are walked with the others
        state.open(StudioTool(tool));
        walk(studio.window, QStringLiteral("Studio tool ") + StudioTools::rawValue(StudioTool(tool)));
    }
    state.closeTool();
    // A plan of Nilo's, its steps and what each does, as the Nilo tab shows it before Apply.
    state.setTab(StudioTab::nilo);
    const QString request = QStringLiteral("make it vertical, number my clicks and add a title card");
    foreign_.allowUserContent(request);
    state.assistant().send(request, studio.window->model());
    ASSERT_TRUE(pumpUntil([&] { return !state.working() && state.assistant().pending(); }, 20000));
    walk(studio.window, QStringLiteral("Studio nilo plan"));
    picture(studio.window, QStringLiteral("studio-nilo-plan"));
    state.assistant().close(studio.window->model());
    // A notice on the stage.
    ASSERT_TRUE(state.addVersion(AspectRatio::r1x1, studio.window->model()));
    walk(studio.window, QStringLiteral("Studio notice"));
}

TEST_P(LanguageWalkTest, StudioSheetsAndTour) {
    StudioWalk studio;
    ASSERT_TRUE(studio.ready());
    studio.allowContent(foreign_);
    StudioState& state = studio.window->studio();
    for (int sheet = int(StudioSheet::exportVideo); sheet <= int(StudioSheet::tour); ++sheet) {
        state.setSheet(StudioSheet(sheet));
        ASSERT_TRUE(pumpUntil([&] { return studio.window->sheets().current(); }));
        QDialog* dialog = studio.window->sheets().current();
        ASSERT_TRUE(pumpUntil([&] { return dialog->isVisible(); }));
        // Voices are named by the speech engine.
        for (const QComboBox* box : dialog->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                foreign_.allowName(box->itemText(i));
        walk(dialog, QStringLiteral("Studio sheet ") + StudioSheets::rawValue(StudioSheet(sheet)));
        state.setSheet(std::nullopt);
        ASSERT_TRUE(pumpUntil([&] { return !studio.window->sheets().current(); }));
    }
}

TEST_P(LanguageWalkTest, ShotEditorTabs) {
    ShotLibraryFixture library;
    const ShotPackage open = library.makeShot({.title = "Vistrel"});
    library.listShots();
    ASSERT_TRUE(drawnScreen({1440, 900}).save(open.originalURL()));
    ShotEditorFixture editor;
    ShotEditorServices services = editor.services();
    services.brands = std::make_shared<BrandStore>(editor.temp.path() + QStringLiteral("/Support"));
    ShotEditorWindow window(open.url, services, {.library = library.library.get(), .takeShot = [] {}});
    window.resize(ShotEditorWindow::kMinimumSize);
    window.show();
    ShotEditorModel& model = window.model();
    ASSERT_TRUE(pumpUntil([&] { return model.preview() && !model.isRendering() && model.privacy(); }));
    for (const auto& [tab, name] :
         {std::pair(ShotEditorModel::Tab::nilo, "nilo"), std::pair(ShotEditorModel::Tab::look, "look"),
          std::pair(ShotEditorModel::Tab::item, "item")}) {
        model.setTab(tab);
        pumpUntil([&] { return !model.isRendering(); });
        walk(&window, QStringLiteral("Shot editor ") + QString::fromLatin1(name));
        if (tab == ShotEditorModel::Tab::look) picture(&window, QStringLiteral("shot-editor"));
    }
}

TEST_P(LanguageWalkTest, SettingsTabs) {
    QTemporaryDir support;
    const QByteArray previous = qgetenv("VISTREL_SUPPORT_DIR");
    qputenv("VISTREL_SUPPORT_DIR", support.path().toLocal8Bit());
    {
        PresetLibrary presets;
        BrandLibrary brands{BrandStore::inSupportFolder()};
        auto defaults = std::make_shared<InMemorySettingsSuite>();
        AccessibilityFlags flags;
        ThemeStore store{defaults, false, flags};
        auto probes = std::make_shared<FakePermissionProbes>();
        probes->granted = {{PermissionKind::screen, true}, {PermissionKind::microphone, true}};
        Permissions permissions{probes};
        HotKeys hotKeys{defaults, std::make_shared<FakeHotKeyGrabber>()};
        QTemporaryDir diagnosticsFolder;
        Diagnostics diagnostics{diagnosticsFolder.path(), defaults};
        auto languageModel = std::make_shared<FakeLanguageModel>();
        SettingsWindow window(store, SettingsWindow::Parts{.settings = defaults,
                                                           .hotKeys = &hotKeys,
                                                           .presets = &presets,
                                                           .brands = &brands,
                                                           .permissions = &permissions,
                                                           .diagnostics = &diagnostics,
                                                           .languageModel = languageModel,
                                                           .keychain = std::make_shared<FakeKeychain>(),
                                                           .cloud = &VistrelCloud::shared()});
        window.show();
        for (int i = 0; i < window.tabs()->count(); ++i) {
            window.tabs()->setCurrentIndex(i);
            walk(&window, QStringLiteral("Settings tab %1").arg(i));
            if (i == 0) picture(&window, QStringLiteral("settings"));
        }
    }
    qputenv("VISTREL_SUPPORT_DIR", previous);
}

// The English texts the assistant looks up, as the code writes them: in text() and counted(), or
// marked for a later lookup. A text with %n is a count.
QStringList assistantTexts() {
    static const QRegularExpression call(
        QStringLiteral(R"re((?:NiloL10n::(?:text|counted)|\bmarked)\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re"));
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    static const QRegularExpression escaped(QStringLiteral(R"re(\\(.))re"));
    QStringList texts;
    for (const char* folder : {"Vistrel", "VistrelCore", "Render", "tools"}) {
        QDirIterator sources(vistrel::testpaths::fixtures(u"/../../") + QLatin1String(folder),
                             {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile source(sources.next());
            if (source.fileName().contains(QStringLiteral("/testing/")) || !source.open(QIODevice::ReadOnly))
                continue;
            for (const QRegularExpressionMatch& match :
                 call.globalMatch(QString::fromUtf8(source.readAll()))) {
                QString text;
                for (const QRegularExpressionMatch& piece : literal.globalMatch(match.captured(1)))
                    text += piece.captured(1);
                text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
                text.replace(escaped, QStringLiteral("\\1"));
                texts << text;
            }
        }
    }
    texts.removeDuplicates();
    return texts;
}

// Every text the assistant shows (step titles and details, notes, refusals, names) has its
// translation, so a Studio in the language never shows the assistant's English.
TEST_P(LanguageWalkTest, EveryAssistantTextIsTranslated) {
    const QStringList texts = assistantTexts();
    EXPECT_GT(texts.size(), 300);
    for (const QString& text : texts) {
        const QByteArray english = text.toUtf8();
        const bool counted = text.contains(QStringLiteral("%n"));
        const QString shown =
            counted ? NiloL10n::counted(english.constData(), 2) : NiloL10n::text(english.constData());
        const QString untranslated =
            counted ? QString(text).replace(QStringLiteral("%n"), QStringLiteral("2")) : text;
        if (shown == untranslated)
            problems_ << QStringLiteral("assistant: no translation of \"%1\"").arg(text);
    }
    // Props are named in the assistant's steps by their kinds' names and sample words. Japanese
    // software writes a "NEW" badge in Latin capitals.
    foreign_.allowName(QStringLiteral("NEW"));
    foreign_.allowName(QStringLiteral("QR"));
    for (const PropKind& kind : PropLibrary::all()) {
        if (!foreign_.englishWords(PropNames::localizedName(kind)).isEmpty())
            problems_ << QStringLiteral("assistant: prop \"%1\" untranslated").arg(kind.name);
        if (const auto sample = PropNames::localizedSampleText(kind);
            sample && !foreign_.englishWords(*sample).isEmpty())
            problems_ << QStringLiteral("assistant: sample \"%1\" untranslated").arg(*sample);
    }
    ++walked_;
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageWalkTest, ::testing::Values("ja", "zh-Hans", "zh-Hant"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             QString name = QString::fromLatin1(info.param);
                             return name.remove(u'-').toStdString();
                         });

} // namespace
} // namespace vistrel
