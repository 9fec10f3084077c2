// The teleprompter's script and its editors: edits reach the model at once and are saved after a
// pause, a script changed elsewhere replaces the text with the caret kept in range, styling runs
// only when something it depends on changed, and the sheet's sliders stay within their bounds.

#include "Vistrel/recording/panel/ScriptEditor.h"
#include "Vistrel/recording/panel/ScriptTextView.h"
#include "Vistrel/teleprompter/NotesStore.h"
#include "Vistrel/teleprompter/Teleprompter.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/app/recording/panel/PanelFixture.h"
#include "tests/app/teleprompter/NotesFolder.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

// Presses one key on the widget, as the keyboard would.
void press(QWidget* widget, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

void type(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        press(widget, Qt::Key_unknown, QString(c));
}

class ScriptEditorTest : public ::testing::Test {
protected:
    NotesFolder folder;
    std::shared_ptr<SettingsSuite> settings = std::make_shared<InMemorySettingsSuite>();
    QString notes() const { return NotesStore::baseFile(); }
    QString read() const {
        QFile file(notes());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(ScriptEditorTest, TypingWritesTheModelAndSavesAfterAPause) {
    Teleprompter model(settings);
    EXPECT_EQ(model.speed(), 30);
    EXPECT_EQ(model.fontSize(), 26);
    ScriptEditor editor(model);
    editor.show();
    type(editor.textView(), QStringLiteral("Hello **there**"));
    EXPECT_EQ(model.script(), QStringLiteral("Hello **there**"));
    EXPECT_EQ(model.parsed().words.size(), 2u);
    EXPECT_EQ(read(), QString()); // not yet
    ASSERT_TRUE(paneltest::waitUntil([&] { return read() == model.script(); }, 5000));

    // A new model reads the script back.
    Teleprompter again(settings);
    EXPECT_EQ(again.script(), QStringLiteral("Hello **there**"));
}

TEST_F(ScriptEditorTest, SlidersStayWithinTheirBoundsAndAreStored) {
    Teleprompter model(settings);
    ScriptEditor editor(model);
    editor.speedSlider()->setValue(editor.speedSlider()->maximum() + 500);
    EXPECT_EQ(model.speed(), 120);
    editor.speedSlider()->setValue(-10);
    EXPECT_EQ(model.speed(), 5);
    editor.sizeSlider()->setValue(editor.sizeSlider()->minimum() - 1);
    EXPECT_EQ(model.fontSize(), 14);
    editor.sizeSlider()->setValue(405);
    EXPECT_EQ(model.fontSize(), 40);
    EXPECT_EQ(settings->text(Teleprompter::speedKey), QStringLiteral("5"));
    EXPECT_EQ(settings->text(Teleprompter::fontSizeKey), QStringLiteral("40"));
    EXPECT_EQ(Teleprompter(settings).fontSize(), 40);
}

TEST_F(ScriptEditorTest, TextFromOutsideKeepsTheCaretInRangeAndStylesOnlyOnChange) {
    QString written;
    ScriptTextView view([&](const QString& text) { written = text; });
    view.sync(QStringLiteral("A long first version of the script"), 14, Qt::yellow);
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(30);
    view.setTextCursor(cursor);
    const int passes = view.stylingPasses();

    view.sync(QStringLiteral("Short"), 14, Qt::yellow);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Short"));
    EXPECT_EQ(view.textCursor().position(), 5);
    EXPECT_FALSE(view.textCursor().hasSelection());
    EXPECT_EQ(written, QString()); // not an edit of the user
    EXPECT_EQ(view.stylingPasses(), passes + 1);

    view.sync(QStringLiteral("Short"), 14, Qt::yellow);
    EXPECT_EQ(view.stylingPasses(), passes + 1); // nothing changed
    view.sync(QStringLiteral("Short"), 14, Qt::green);
    EXPECT_EQ(view.stylingPasses(), passes + 2); // the colour alone restyles
    view.sync(QStringLiteral("Short"), 18, Qt::green);
    EXPECT_EQ(view.stylingPasses(), passes + 3); // so does the size
}

TEST_F(ScriptEditorTest, ReturnOutsideTheTextClosesTheSheet) {
    Teleprompter model(settings);
    ScriptEditor editor(model);
    editor.show();
    press(editor.textView(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(editor.isVisible()); // a new line in the script
    EXPECT_EQ(model.script(), QStringLiteral("\n"));
    press(&editor, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(ScriptEditorTest, ScrollBarShowsOnlyWhenTheScriptOverflows) {
    Teleprompter model(settings);
    model.setScript(
        QStringLiteral("Welcome to **Vistrel**. [smile]\n\nToday we record a ==short== walkthrough "
                       "of the new export panel.\n\n[pause] Then we **share it**."));
    ScriptEditor editor(model);
    editor.show();
    editor.adjustSize();
    QScrollBar* bar = editor.textView()->verticalScrollBar();
    EXPECT_FALSE(bar->isVisible());

    QString longScript;
    for (int line = 0; line < 40; ++line)
        longScript += QStringLiteral("Line %1 of a long script.\n").arg(line);
    model.setScript(longScript);
    ASSERT_TRUE(paneltest::waitUntil([&] { return bar->isVisible(); }, 3000));
    EXPECT_GT(bar->maximum(), 0);
}

} // namespace
} // namespace vistrel
