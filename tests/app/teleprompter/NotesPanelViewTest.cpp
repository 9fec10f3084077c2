// The notes panel and the prompt in it: the switcher's remove wording, when rehearsing is
// offered, the derived sizes and opacities, the placeholder, the follow controls, the prompt's
// words, keys and clicks, and pictures of both modes in a light and a dark theme.

#include "Vistrel/teleprompter/NotesPanelView.h"
#include "Vistrel/teleprompter/NotesPanelWindow.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/recording/panel/ScriptTextView.h"
#include "Vistrel/services/Permissions.h"
#include "Vistrel/teleprompter/PromptView.h"
#include "tests/app/teleprompter/FakeSpeechStream.h"
#include "Vistrel/teleprompter/VoiceFollower.h"
#include "Vistrel/teleprompter/Teleprompter.h"
#include "VistrelCore/look/theme/AppTheme.h"
#include "VistrelCore/look/theme/MonoStyle.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"
#include "VistrelCore/look/theme/ThemeOptions.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/teleprompter/NotesFolder.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString kScript = "Welcome to **Vistrel**. [smile]\n\nToday we record a ==short== walkthrough of the new export "
                        "panel.\n\n[pause] Then we **share it** with the team.";

class NotesPanelViewTest : public ::testing::Test {
protected:
    NotesFolder folder;
    std::shared_ptr<InMemorySettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
};

TEST_F(NotesPanelViewTest, DerivedValues) {
    const struct {
        double fontSize, editor;
    } sizes[] = {{16, 13}, {28, 16.8}, {34, 20}, {56, 20}};
    for (const auto& c : sizes) EXPECT_NEAR(NotesPanelView::editorFontSize(c.fontSize), c.editor, 1e-9);
    EXPECT_EQ(NotesPanelView::backgroundOpacity(0.5, true), 0.92);
    EXPECT_EQ(NotesPanelView::materialOpacity(0.5, true), 0);
    EXPECT_EQ(NotesPanelView::backgroundOpacity(0.5, false), 0.5);
    EXPECT_NEAR(NotesPanelView::materialOpacity(0.5, false), 0.3, 1e-9);
    EXPECT_EQ(NotesPanelView::sizeValueText(31.7), "31 points");
    EXPECT_EQ(NotesPanelView::opacityValueText(0.857), "85 percent");
}

// What the panel says of recordings holds in the session: a Wayland desktop draws every window into
// what it shares, so there the panel leaves the screen while a display or an area is recorded.
TEST_F(NotesPanelViewTest, WhatThePanelSaysOfRecordingsHoldsInTheSession) {
    const std::pair<SessionKind, const char*> cases[] = {
        {SessionKind::x11, "stay out of Vistrel's recordings"},
        {SessionKind::wayland, "hides while a display or an area is recorded"},
    };
    for (const auto& [session, says] : cases) {
        Permissions::setSession(session);
        Teleprompter model(settings);
        NotesPanelView view(model);
        QStringList texts;
        for (const QLabel* label : view.findChildren<QLabel*>()) texts << label->text();
        EXPECT_EQ(texts.filter(QString::fromUtf8(says)).size(), 1) << texts.join(u'|').toStdString();
    }
    Permissions::setSession(SessionKind::x11);
}

TEST_F(NotesPanelViewTest, RemoveWordingFollowsTheNumberOfScripts) {
    folder.writeNote("notes.md", "Base");
    folder.writeNote("notes-2.md", "Second");
    Teleprompter model(settings);
    NotesPanelView view(model);
    EXPECT_EQ(view.removeAction()->text(), "Move Script to Trash");
    model.open(folder.notes() + "/notes-2.md");
    model.deleteCurrentScript();
    EXPECT_EQ(view.removeAction()->text(), "Clear Script");
    EXPECT_TRUE(view.removeAction()->isEnabled());
    model.deleteCurrentScript();
    EXPECT_FALSE(view.removeAction()->isEnabled()); // nothing to clear
    model.setScript("x");
    EXPECT_TRUE(view.removeAction()->isEnabled());
    EXPECT_EQ(view.switcher()->text(), "x");
}

TEST_F(NotesPanelViewTest, RehearsingIsOfferedOutsideTakesWithWordsToFollow) {
    Teleprompter model(settings);
    NotesPanelView view(model);
    EXPECT_FALSE(view.rehearseButton()->isEnabled());
    EXPECT_EQ(view.rehearseButton()->toolTip(), "Practise with the Notes following your voice. Nothing is recorded.");
    model.setScript("Some words");
    EXPECT_TRUE(view.rehearseButton()->isEnabled());
    model.beginTake(false, std::nullopt, true);
    EXPECT_FALSE(view.rehearseButton()->isEnabled());
    EXPECT_EQ(view.rehearseButton()->toolTip(),
              "Rehearsal is off while recording; the Notes follow the recording's microphone.");
    model.takeEnded();
}

TEST_F(NotesPanelViewTest, PlaceholderAndEditorFollowTheScript) {
    Teleprompter model(settings);
    NotesPanelView view(model);
    view.show();
    ASSERT_TRUE(view.editor());
    EXPECT_FALSE(view.placeholder()->isHidden());
    model.setScript(" ");
    EXPECT_TRUE(view.placeholder()->isHidden());
    EXPECT_EQ(model.editor(), view.editor());
    EXPECT_EQ(view.importButton()->text(), "Get script");
    model.setDrafting(true);
    EXPECT_EQ(view.importButton()->text(), "Drafting…");
    // Each switch makes the content afresh.
    model.setMode(Teleprompter::Mode::prompt);
    EXPECT_TRUE(view.prompt());
    EXPECT_FALSE(view.editor());
    model.setMode(Teleprompter::Mode::edit);
    ASSERT_TRUE(view.editor());
    EXPECT_EQ(model.editor(), view.editor());
}

TEST_F(NotesPanelViewTest, FollowControlsInPromptMode) {
    folder.writeNote("notes.md", kScript);
    Teleprompter model(settings);
    model.setFollow(Teleprompter::Follow::manual);
    NotesPanelView view(model);
    view.show();
    ASSERT_TRUE(view.prompt());
    EXPECT_EQ(view.followButton()->text(), "Step through paragraphs");
    EXPECT_TRUE(view.speedSlider()->isHidden());
    model.setFollow(Teleprompter::Follow::scroll);
    EXPECT_FALSE(view.speedSlider()->isHidden());
    view.sizeSlider()->setValue(view.sizeSlider()->maximum() + 100);
    EXPECT_EQ(model.fontSize(), 56);
    EXPECT_EQ(settings->text(Teleprompter::fontSizeKey), "56");
}

TEST_F(NotesPanelViewTest, PromptWordsKeysAndClicks) {
    folder.writeNote("notes.md", kScript);
    Teleprompter model(settings);
    NotesPanelView view(model);
    view.resize(600, 340);
    view.show();
    PromptView* prompt = view.prompt();
    ASSERT_TRUE(prompt);
    // Before anything is heard the first word is the one to read.
    EXPECT_EQ(prompt->state(0), PromptView::WordState::current);
    EXPECT_EQ(prompt->state(1), PromptView::WordState::upcoming);

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(prompt, &down);
    EXPECT_EQ(model.paragraph(), 1);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(prompt, &space);
    EXPECT_EQ(model.paragraph(), 2);
    QApplication::sendEvent(prompt, &space); // the last paragraph stays
    EXPECT_EQ(model.paragraph(), 2);
    model.setFollow(Teleprompter::Follow::manual);
    EXPECT_EQ(prompt->state(0), PromptView::WordState::read);

    // A click on a word reads on from there.
    model.backToStart();
    QCoreApplication::processEvents();
    const std::optional<qsizetype> clicked = prompt->tokenAt(QPointF(40, prompt->columnTop() + 4));
    ASSERT_TRUE(clicked);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, prompt->columnTop() + 4), prompt->mapToGlobal(QPointF(40, 0)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(prompt, &press);
    EXPECT_EQ(model.currentToken(), *clicked);
}

// Following the voice, the status names the paragraph of the highlighted word, and only words
// heard are marked read: the cue before the next paragraph's first word is not.
TEST_F(NotesPanelViewTest, TheRehearsalStatusFollowsTheHighlightAndMarksOnlyWordsHeard) {
    folder.writeNote("notes.md", kScript);
    // The follower outlives the model, which stops it when it goes.
    auto speech = std::make_shared<FakeSpeech>();
    VoiceFollower follower{{.recognizer = [speech] { return std::make_unique<FakeSpeechStream>(speech); },
                            .installed = [] { return true; }}};
    Teleprompter model(settings);
    model.setHooks({.follower = &follower});
    NotesPanelView view(model);
    view.resize(600, 340);
    view.show();
    model.show();
    model.setMode(Teleprompter::Mode::prompt);
    model.setFollow(Teleprompter::Follow::voice);
    // The take's microphone stands in for the rehearsal's: the same status line follows either.
    model.beginTake(true, std::nullopt, true);
    model.takeCaptured();
    model.setRecorderMicConnected(true);
    ASSERT_TRUE(model.listening());
    PromptView* prompt = view.prompt();
    const PromptScript& parsed = model.parsed();
    ASSERT_EQ(parsed.paragraphCount, 3);
    EXPECT_EQ(prompt->counterText(), "Paragraph 1 of 3");

    const qsizetype lastOfSecond = parsed.firstWord(2) - 1;
    model.followerUpdate(lastOfSecond, false);
    EXPECT_EQ(prompt->counterText(), "Paragraph 3 of 3") << "the highlighted word is in the third";
    const qsizetype then = parsed.tokenForWord[size_t(parsed.firstWord(2))];
    EXPECT_EQ(prompt->state(then), PromptView::WordState::current);
    ASSERT_EQ(parsed.tokens[size_t(then - 1)].paragraph, 2) << "the cue opens the third paragraph";
    EXPECT_EQ(prompt->state(then - 1), PromptView::WordState::upcoming) << "not heard yet";
    EXPECT_EQ(prompt->state(parsed.tokenForWord[size_t(lastOfSecond)]), PromptView::WordState::read);
    EXPECT_EQ(prompt->state(then + 1), PromptView::WordState::upcoming);
    model.takeEnded();
}

TEST_F(NotesPanelViewTest, TimeLeftAndRows) {
    const struct {
        double seconds;
        QString text;
    } cases[] = {{0.5, "done"}, {59.9, "under a minute left"}, {89, "about 1 min left"}, {90, "about 2 min left"},
                 {150, "about 3 min left"}};
    for (const auto& c : cases) EXPECT_EQ(PromptView::timeLeftText(c.seconds), c.text);
    const std::vector<QRectF> rows = PromptView::flow({{40, 10}, {300, 10}, {40, 10}}, 100, 5, 3);
    EXPECT_EQ(rows[0].topLeft(), QPointF(0, 0));
    EXPECT_EQ(rows[1].topLeft(), QPointF(0, 13)); // wider than the row: alone on its own
    EXPECT_EQ(rows[2].topLeft(), QPointF(0, 26));
}

std::pair<ResolvedTheme, ResolvedTheme> themes() {
    ThemeOptions light;
    light.theme = AppTheme::mono;
    light.monoStyle = MonoStyle::white;
    ThemeOptions dark;
    dark.theme = AppTheme::midnight;
    return {ResolvedTheme(light, false), ResolvedTheme(dark, false)};
}

TEST_F(NotesPanelViewTest, Pictures) {
    const QDir shots(QStringLiteral("/tmp/teleprompter-shots"));
    QDir().mkpath(shots.path());
    folder.writeNote("notes.md", kScript);
    const auto [light, dark] = themes();
    for (const auto& [name, theme] : {std::pair{QStringLiteral("light"), light}, std::pair{QStringLiteral("dark"), dark}}) {
        for (const Teleprompter::Mode mode : {Teleprompter::Mode::edit, Teleprompter::Mode::prompt}) {
            Teleprompter model(std::make_shared<InMemorySettingsSuite>());
            model.setMode(mode);
            model.moveParagraph(1);
            QWidget window;
            ThemeContext::fix(&window, theme);
            auto* view = new NotesPanelView(model, &window);
            window.resize(640, 360);
            view->resize(640, 360);
            window.show();
            QCoreApplication::processEvents();
            QImage image(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(ThemeContext::windowBackground(theme));
            window.render(&image, {}, {}, QWidget::DrawChildren);
            const QString file = shots.filePath(QStringLiteral("notes-%1-%2.png")
                                                    .arg(mode == Teleprompter::Mode::edit ? "edit" : "prompt", name));
            EXPECT_TRUE(image.save(file));
        }
    }
}

// The header's texts share its one line at every width the panel can take, a long script title
// included, and so do the prompt's bar texts: none is drawn over another or past its bar's end.
TEST_F(NotesPanelViewTest, TheHeaderAndBarTextsNeverOverlap) {
    const QDir shots(QStringLiteral("/tmp/teleprompter-shots"));
    QDir().mkpath(shots.path());
    folder.writeNote("notes.md", "# Welcome to the invoice walkthrough for the finance team\n\nFirst we open the invoice.");
    const auto [light, dark] = themes();
    for (const auto& [name, theme] : {std::pair{QStringLiteral("light"), light}, std::pair{QStringLiteral("dark"), dark}}) {
        Teleprompter model(std::make_shared<InMemorySettingsSuite>());
        model.setMode(Teleprompter::Mode::prompt);
        QWidget window;
        ThemeContext::fix(&window, theme);
        auto* view = new NotesPanelView(model, &window);
        window.show();
        for (const int width : {NotesPanelView::kMinimumSize.width(), 480, 600, 900}) {
            window.resize(width, 360);
            view->resize(width, 360);
            QCoreApplication::processEvents();
            for (const char* row : {"notes.top", "notes.promptBar"}) {
                const QWidget* holder = view->findChild<QWidget*>(QString::fromLatin1(row));
                ASSERT_TRUE(holder) << row;
                std::vector<std::pair<QString, QRect>> texts;
                for (const QWidget* child : holder->findChildren<QWidget*>())
                    if (child->isVisibleTo(holder) && (qobject_cast<const QLabel*>(child) || qobject_cast<const QAbstractButton*>(child) ||
                                                       child->inherits("vistrel::VLabel")))
                        texts.emplace_back(child->objectName() + u' ' + child->property("text").toString(),
                                           QRect(child->mapTo(holder, QPoint()), child->size()));
                for (std::size_t a = 0; a < texts.size(); ++a) {
                    EXPECT_TRUE(holder->rect().contains(texts[a].second))
                        << name.toStdString() << " at " << width << ": " << texts[a].first.toStdString() << " leaves its row";
                    for (std::size_t b = a + 1; b < texts.size(); ++b)
                        EXPECT_FALSE(texts[a].second.intersects(texts[b].second))
                            << name.toStdString() << " at " << width << ": " << texts[a].first.toStdString() << " "
                            << texts[b].first.toStdString();
                }
            }
            if (width != NotesPanelView::kMinimumSize.width()) continue;
            QImage image(window.size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(2);
            image.fill(ThemeContext::windowBackground(theme));
            window.render(&image, {}, {}, QWidget::DrawChildren);
            EXPECT_TRUE(image.save(shots.filePath(QStringLiteral("notes-narrow-%1.png").arg(name))));
        }
    }
}

TEST(NotesPanelWindowTest, ThePanelOpensClearOfTheTakesControls) {
    const QRect available(0, 0, 1920, 1080);
    const QRect pill(740, 12, 440, 56);
    const QRect opened = NotesPanelWindow::clearOf(NotesPanelWindow::defaultFrame(available), pill);
    EXPECT_FALSE(opened.intersects(pill));
    EXPECT_EQ(opened.top(), pill.bottom() + 1 + NotesPanelWindow::kTopGap);
    EXPECT_EQ(opened.size(), NotesPanelWindow::kDefaultSize);
    const QRect aside(60, 30, 600, 340);
    EXPECT_EQ(NotesPanelWindow::clearOf(aside, pill), aside) << "a frame left clear of the pill stays";
}

} // namespace
} // namespace vistrel
