// The Story tab while the playhead moves: only the scene that holds the word the playhead leaves
// and the one that holds the word it reaches repaint, each just that word's box, and a hidden tab
// does nothing until it shows again, then shows where the playhead is.

#include "tests/app/editor/EditorFixture.h"

#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/story/StorySceneView.h"
#include "Vistrel/studio/story/StoryTab.h"
#include "Vistrel/design/theme/ThemeFonts.h"

#include "VistrelCore/engine/TimeMap.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace vistrel {
namespace {

// The paints each scene view gets and the widest of them.
class Paints final : public QObject {
public:
    explicit Paints(const QList<StorySceneView*>& views) {
        for (StorySceneView* view : views) view->installEventFilter(this);
    }
    std::map<QObject*, int> count;
    int widest = 0;
    void clear() {
        count.clear();
        widest = 0;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count[watched];
            widest = std::max(widest, static_cast<QPaintEvent*>(event)->rect().width());
        }
        return false;
    }
};

// Words are measured once per scene and laid out again for every width: the boxes wrap at each
// width, and new words (even as many as before) are measured anew.
TEST(StorySceneView, LaysOutItsWordsAtEveryWidthAndMeasuresNewWords) {
    StorySceneView view({});
    std::vector<Transcript::Word> words;
    for (int i = 0; i < 40; ++i) words.emplace_back(QStringLiteral("word%1").arg(i), i, i + 0.5);
    StoryText::Scene scene{QStringLiteral("all"), QStringLiteral("Your words"), 0, {}};
    std::vector<StoryText::Token> tokens;
    for (int i = 0; i < 40; ++i) {
        scene.words.push_back(i);
        tokens.push_back({StoryText::Token::Kind::word, i, 0, false});
    }
    view.show(scene, &words, tokens, 0, std::nullopt, {});
    const std::vector<QRectF> narrow = view.tokenBoxes(200);
    const std::vector<QRectF> wide = view.tokenBoxes(900);
    ASSERT_EQ(narrow.size(), 40u);
    EXPECT_GT(narrow.back().top(), wide.back().top()); // more lines when narrow
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        EXPECT_EQ(narrow[i].size(), wide[i].size());
        EXPECT_LE(narrow[i].right(), 200 + 1e-9);
    }
    EXPECT_EQ(view.tokenBoxes(200), narrow);
    // The same count of longer words takes more room.
    std::vector<Transcript::Word> longer = words;
    for (Transcript::Word& word : longer) word.text = word.text.repeated(3);
    view.show(scene, &longer, tokens, 0, std::nullopt, {});
    EXPECT_GT(view.tokenBoxes(200).front().width(), narrow.front().width() * 2);
    EXPECT_GT(view.heightForWidth(200), int(narrow.back().bottom()));
}

// A scene's title too long for its row ends before the scene's time, with room between them, and
// the time shows whole.
TEST(StorySceneView, ALongTitleEndsBeforeItsTime) {
    StorySceneView view({});
    std::vector<Transcript::Word> words{{QStringLiteral("Hello"), 0, 0.5}};
    const StoryText::Scene scene{QStringLiteral("a"),
                                 QStringLiteral("Click the Full name field and type your name and address"), 0, {0}};
    view.show(scene, &words, {{StoryText::Token::Kind::word, 0, 0, false}}, 15, std::nullopt, {});
    view.resize(280, view.heightForWidth(280));
    // Grabbed, so the text is drawn at the widget's own resolution.
    view.setAttribute(Qt::WA_TranslucentBackground);
    const QImage image = view.grab().toImage();
    QRect time;
    for (const PaintedElement& element : view.paintedElements())
        if (element.key == QLatin1String("time")) time = element.rect;
    ASSERT_FALSE(time.isEmpty());
    int titleEnd = -1, timeStart = image.width(), timeEnd = -1;
    for (int y = 0; y < time.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) < 60) continue;
            if (x < time.left() - 4) titleEnd = std::max(titleEnd, x);
            else timeStart = std::min(timeStart, x), timeEnd = std::max(timeEnd, x);
        }
    // The whole time shows, its first digit too.
    const double timeInk = QFontMetricsF(ThemeFonts::font(ThemeFonts::Family::mono, 11)).tightBoundingRect("0:15").width();
    EXPECT_GE(timeEnd - timeStart + 1, timeInk - 1.5) << "the time is cut";
    EXPECT_GT(titleEnd, 100) << "the title is drawn";
    EXPECT_GE(timeStart, time.left()) << "the time is drawn outside its box";
    EXPECT_GE(timeStart - titleEnd, 6) << "the title runs into the time";
}

TEST(StoryTab, APlayheadMoveRepaintsOnlyTheWordsItLeavesAndReaches) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_TRUE(model->document().project().transcript.has_value());
    const std::vector<Transcript::Word> words = model->document().project().transcript->words;
    ASSERT_GE(words.size(), 12u);
    // Two scenes: the second starts at the seventh word.
    model->document().edit(QStringLiteral("Scenes"), [&words](Project& project) {
        project.meta.chapters = {Chapter(0, QStringLiteral("One")), Chapter(words[6].start - 0.05, QStringLiteral("Two"))};
    });
    StoryTab tab(*model);
    tab.resize(380, 900);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    const QList<StorySceneView*> views = tab.findChildren<StorySceneView*>();
    ASSERT_EQ(views.size(), 2);
    const auto at = [&](std::size_t word) {
        model->playback().setPlayhead(model->document().timeMap().outputTime(words[word].start + 0.01));
        QCoreApplication::processEvents();
    };
    at(2);
    Paints paints(views);

    at(3);
    EXPECT_EQ(views[0]->current(), words[3].id);
    EXPECT_EQ(views[1]->current(), std::nullopt);
    EXPECT_EQ(paints.count.size(), 1u) << "the other scene is left alone";
    EXPECT_GT(paints.widest, 0);
    EXPECT_LT(paints.widest, views[0]->width() / 2) << "two words' boxes, not the scene";

    paints.clear();
    at(8);
    EXPECT_EQ(views[0]->current(), std::nullopt);
    EXPECT_EQ(views[1]->current(), words[8].id);
    EXPECT_EQ(paints.count.size(), 2u);
    EXPECT_LT(paints.widest, views[0]->width() / 2);

    paints.clear();
    at(8); // the same word: nothing to draw
    EXPECT_TRUE(paints.count.empty());

    // Hidden: no work, and shown again it is where the playhead is.
    tab.hide();
    paints.clear();
    at(4);
    model->document().edit(QStringLiteral("Rename"), [](Project& project) { project.meta.chapters[1].title = "Zwei"; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(paints.count.empty());
    EXPECT_EQ(views[1]->current(), words[8].id) << "untouched while hidden";
    tab.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(views[0]->current(), words[4].id);
    EXPECT_EQ(views[1]->current(), std::nullopt);
    EXPECT_EQ(views[1]->accessibleName(), QStringLiteral("Zwei")) << "the edit made while hidden shows";
}

TEST(StoryTab, EachWordIsAButtonThatSelectsAndAddsToTheSelection) {
    EditorFixture fixture;
    const std::unique_ptr<EditorModel> model = fixture.open();
    ASSERT_TRUE(model->document().project().transcript.has_value());
    const std::vector<Transcript::Word> words = model->document().project().transcript->words;
    ASSERT_GE(words.size(), 4u);
    StoryTab tab(*model);
    tab.resize(380, 900);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    const QList<StorySceneView*> views = tab.findChildren<StorySceneView*>();
    ASSERT_FALSE(views.isEmpty());
    QAccessibleInterface* scene = QAccessible::queryAccessibleInterface(views[0]);
    // The scene's time first, then its words in order (pauses are text between them).
    std::vector<QAccessibleInterface*> buttons;
    for (int i = 0; i < scene->childCount(); ++i)
        if (QAccessibleInterface* child = scene->child(i); child && child->role() == QAccessible::Button) buttons.push_back(child);
    ASSERT_GE(buttons.size(), 5u);
    EXPECT_TRUE(buttons[0]->text(QAccessible::Name).startsWith(QStringLiteral("Go to "))) << buttons[0]->text(QAccessible::Name).toStdString();
    QAccessibleInterface* first = buttons[2];
    QAccessibleInterface* second = buttons[4];
    EXPECT_TRUE(first->text(QAccessible::Name).startsWith(words[1].text)) << first->text(QAccessible::Name).toStdString();
    ASSERT_TRUE(first->actionInterface()->actionNames().contains(QStringLiteral("Add to the selection")));

    first->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->session().storySelection().contains(words[1].id));
    EXPECT_TRUE(first->state().selected);
    EXPECT_FALSE(second->state().selected);
    second->actionInterface()->doAction(QStringLiteral("Add to the selection"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->session().storySelection().contains(words[1].id)) << "the selection grows";
    EXPECT_TRUE(model->session().storySelection().contains(words[3].id));
    EXPECT_TRUE(second->state().selected);
}

} // namespace
} // namespace vistrel
