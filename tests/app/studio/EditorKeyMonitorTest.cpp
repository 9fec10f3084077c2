// The editor's single-key shortcuts: what each key does, and when the monitor stands aside
// (typing, sheets, modifier chords, other windows).

#include "../editor/EditorFixture.h"

#include "Render/frame/RenderScene.h"
#include "Vistrel/studio/shortcuts/EditorKeyMonitor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// A widget that records the key presses that reach it.
class KeySink : public QWidget {
public:
    using QWidget::QWidget;
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

// An editor window stand-in: a focusable sink and a text field, with a monitor on the model.
struct Window {
    explicit Window(EditorModel& model, EditorKeyMonitor::Actions actions = {}) {
        window.setAttribute(Qt::WA_DontShowOnScreen);
        auto* layout = new QVBoxLayout(&window);
        sink = new KeySink(&window);
        sink->setFocusPolicy(Qt::StrongFocus);
        field = new QLineEdit(&window);
        layout->addWidget(sink);
        layout->addWidget(field);
        new EditorKeyMonitor(&window, model, std::move(actions));
        window.show();
        QApplication::setActiveWindow(&window);
        sink->setFocus();
    }

    QWidget window;
    KeySink* sink;
    QLineEdit* field;
};

void press(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
           const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &event);
}

struct KeyMonitorTest : ::testing::Test {
    KeyMonitorTest() {
        fixture.preview->duration = 60;
        fixture.preview->scene = RenderScene::make(fixture.project, QString(), fixture.log);
        model = fixture.open();
    }
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model;
};

TEST_F(KeyMonitorTest, PlaybackKeys) {
    Window w(*model);
    QTest::keyClick(w.sink, Qt::Key_Space);
    EXPECT_TRUE(model->playback().isPlaying());
    QTest::keyClick(w.sink, Qt::Key_Space);
    EXPECT_FALSE(model->playback().isPlaying());
    // K never starts playback; Shift does not block it.
    QTest::keyClick(w.sink, Qt::Key_K);
    EXPECT_FALSE(model->playback().isPlaying());
    EXPECT_FALSE(fixture.preview->playing);
    QTest::keyClick(w.sink, Qt::Key_Space);
    press(w.sink, Qt::Key_K, Qt::ShiftModifier, QStringLiteral("K"));
    EXPECT_FALSE(model->playback().isPlaying());
    EXPECT_FALSE(fixture.preview->playing);
    EXPECT_TRUE(w.sink->keys.isEmpty());
}

TEST_F(KeyMonitorTest, SeekKeysStepFromThePlayheadAndTheSeekClamps) {
    Window w(*model);
    struct Case {
        double from;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        double to;
    };
    const Case cases[] = {
        {10, Qt::Key_Left, Qt::NoModifier, {}, 10 - 1.0 / 30},
        {10, Qt::Key_Right, Qt::NoModifier, {}, 10 + 1.0 / 30},
        {10, Qt::Key_Left, Qt::ShiftModifier, {}, 5},
        {10, Qt::Key_Right, Qt::ShiftModifier, {}, 15},
        {2, Qt::Key_J, Qt::NoModifier, QStringLiteral("j"), 0},
        {10, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"), 15},
        // Caps Lock: the letter arrives upper-case and still acts.
        {10, Qt::Key_J, Qt::NoModifier, QStringLiteral("J"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        model->playback().seek(c.from);
        press(w.sink, c.key, c.modifiers, c.text);
        EXPECT_NEAR(model->playback().playhead(), c.to, 1e-9);
    }
    // Near the end L lands where the seek allows, not beyond.
    model->playback().seek(1e9);
    const double last = model->playback().playhead();
    model->playback().seek(last - 1);
    press(w.sink, Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
    EXPECT_NEAR(model->playback().playhead(), last, 1e-9);
    EXPECT_TRUE(w.sink->keys.isEmpty());
}

TEST_F(KeyMonitorTest, ArrowsNudgeTheSelectedOverlayFirst) {
    Window w(*model);
    const Annotation box(Annotation::Kind::box, TimeRange(0, 5), NRect{0.5, 0.5, 0.2, 0.1}, QString(),
                         RGBAColor::white);
    model->edits().appendAnnotations({box}, QStringLiteral("Add box"));
    model->playback().setPlayhead(1);
    model->session().setSelection(Selection::annotation(box.id));
    model->session().setStageFocus(true);
    const double step = 0.002 * model->document().project().look().crop.width;
    press(w.sink, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_NEAR(model->document().project().timeline.annotations.back().rect.x, 0.5 - 10 * step, 1e-9);
    EXPECT_EQ(model->playback().playhead(), 1);
    press(w.sink, Qt::Key_Up);
    EXPECT_LT(model->document().project().timeline.annotations.back().rect.y, 0.5);

    // Without a selected overlay, up passes to the window.
    model->session().setSelection(std::nullopt);
    press(w.sink, Qt::Key_Up);
    EXPECT_EQ(w.sink->keys, QList<int>{Qt::Key_Up});
}

TEST_F(KeyMonitorTest, EditingKeysAndSuppliedActions) {
    QList<double> zooms;
    int frames = 0;
    Window w(*model, {[&](double at) { zooms.append(at); }, [&] { ++frames; }, {}});
    model->playback().seek(12);
    press(w.sink, Qt::Key_Z, Qt::ShiftModifier, QStringLiteral("Z"));
    EXPECT_EQ(zooms, QList<double>{12});
    press(w.sink, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    EXPECT_EQ(frames, 1);
    model->playback().seek(model->document().timeMap().outputDuration() / 2);
    const std::size_t splits = model->document().project().timeline.splits.size();
    press(w.sink, Qt::Key_B, Qt::ShiftModifier, QStringLiteral("B"));
    EXPECT_EQ(model->document().project().timeline.splits.size(), splits + 1);
    EXPECT_TRUE(w.sink->keys.isEmpty());

    // A window that supplies no zoom action lets Z through.
    Window bare(*model);
    press(bare.sink, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    EXPECT_EQ(bare.sink->keys, QList<int>{Qt::Key_Z});
}

TEST_F(KeyMonitorTest, StandsAsideForChordsTypingSheetsAndOtherWindows) {
    bool sheet = false;
    Window w(*model, {{}, {}, [&] { return sheet; }});
    const std::size_t steps = model->document().undoStack().size();
    model->playback().seek(10);
    press(w.sink, Qt::Key_B, Qt::ControlModifier, QStringLiteral("b"));
    press(w.sink, Qt::Key_J, Qt::AltModifier, QStringLiteral("j"));
    press(w.sink, Qt::Key_K, Qt::MetaModifier, QStringLiteral("k"));
    EXPECT_EQ(w.sink->keys, (QList<int>{Qt::Key_B, Qt::Key_J, Qt::Key_K}));
    EXPECT_EQ(model->document().undoStack().size(), steps);
    EXPECT_EQ(model->playback().playhead(), 10);

    // Typing in a text field: Space types a space and Backspace deletes a character.
    w.field->setFocus();
    QTest::keyClicks(w.field, QStringLiteral("a b"));
    QTest::keyClick(w.field, Qt::Key_Backspace);
    EXPECT_EQ(w.field->text(), QStringLiteral("a "));
    EXPECT_FALSE(model->playback().isPlaying());

    // A button reached with Tab takes Space; the same button focused by a click leaves it to the
    // player.
    auto* button = new QPushButton(QStringLiteral("Go"), &w.window);
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(model->playback().isPlaying());
    w.sink->setFocus();
    button->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(model->playback().isPlaying());
    model->playback().pause();

    // A sheet on the window: nothing acts.
    w.sink->setFocus();
    sheet = true;
    QTest::keyClick(w.sink, Qt::Key_Space);
    EXPECT_FALSE(model->playback().isPlaying());
    sheet = false;

    // Another editor window's monitor leaves this window's keys alone.
    EditorFixture other;
    other.preview->duration = 60;
    const std::unique_ptr<EditorModel> otherModel = other.open();
    Window second(*otherModel);
    QTest::keyClick(w.sink, Qt::Key_Space);
    EXPECT_TRUE(model->playback().isPlaying());
    EXPECT_FALSE(otherModel->playback().isPlaying());
}

} // namespace
} // namespace vistrel
