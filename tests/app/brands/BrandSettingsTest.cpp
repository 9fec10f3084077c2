// The Brand tab and its kit editor: the list and its buttons, the editor's delayed save, kits
// that stay deleted and a built-in kit that stays reset, the controls' rules, and the pane drawn
// in a dark and a light theme (screenshots in /tmp/brand-shots for review by eye).

#include "Vistrel/brands/BrandSettings.h"
#include "Vistrel/brands/BrandKitEditor.h"
#include "Vistrel/brands/BrandKitListModel.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/brands/CardFontPicker.h"
#include "Vistrel/brands/CardPicture.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/design/theme/AccessibilityFlags.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeStore.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"
#include "core/support/FullDisk.h"

#include "Render/frame/FontMap.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class BrandSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir support;
    BrandStore store{support.path()};
    BrandLibrary library{store};
    std::unique_ptr<BrandSettings> pane;

    BrandSettings& open() {
        pane = std::make_unique<BrandSettings>(library);
        pane->resize(820, 640);
        pane->show();
        QApplication::processEvents();
        return *pane;
    }
    // Leaves the tab and comes back to it, as switching settings tabs does.
    void reopen() {
        pane->hide();
        pane->show();
        QApplication::processEvents();
    }
    BrandKitEditor& editor() const {
        EXPECT_TRUE(pane->editor());
        return *pane->editor();
    }
    void typeName(const QString& text) const {
        editor().name()->selectAll();
        QTest::keyClicks(editor().name(), text);
    }
    QDateTime written() const {
        return QFileInfo(support.filePath(QStringLiteral("brands.json"))).lastModified();
    }
    bool fileExists() const { return QFile::exists(support.filePath(QStringLiteral("brands.json"))); }
};

TEST_F(BrandSettingsTest, OpensOnTheDefaultKitAndAddsUniquelyNamedKits) {
    open();
    EXPECT_EQ(pane->list()->model()->rowCount(), 1);
    EXPECT_EQ(pane->selection(), QStringLiteral("vistrel"));
    ASSERT_TRUE(pane->editor());
    const QModelIndex first = pane->list()->model()->index(0, 0);
    EXPECT_TRUE(first.data(BrandKitListModel::isDefaultRole).toBool()) << "starred";
    EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(), first.data().toString() + QStringLiteral(", default"));
    EXPECT_EQ(pane->list()->currentIndex(), first);
    EXPECT_EQ(pane->remove()->toolTip(), QStringLiteral("Reset Vistrel's kit"));
    EXPECT_FALSE(fileExists()) << "looking writes nothing";

    pane->add()->click();
    pane->add()->click();
    ASSERT_EQ(library.kits().size(), 3u);
    EXPECT_EQ(library.kits()[1].name, QStringLiteral("My brand"));
    EXPECT_EQ(library.kits()[2].name, QStringLiteral("My brand 2"));
    EXPECT_EQ(pane->selection(), library.kits()[2].id);
    EXPECT_EQ(editor().kit().id, library.kits()[2].id);
    EXPECT_EQ(pane->remove()->toolTip(), QStringLiteral("Delete brand kit"));

    pane->duplicate()->click();
    EXPECT_EQ(library.kits().back().name, QStringLiteral("My brand 2 copy"));
    EXPECT_EQ(pane->selection(), library.kits().back().id);
}

TEST_F(BrandSettingsTest, EditsAreSavedOnceAfterTheLastChangeOrAtOnceWhenAnotherKitIsChosen) {
    open();
    pane->add()->click();
    const QString id = *pane->selection();
    typeName(QStringLiteral("Harbor"));
    EXPECT_TRUE(editor().hasPendingSave());
    EXPECT_EQ(library.kit(id)->name, QStringLiteral("My brand")) << "not yet";
    ASSERT_TRUE(pumpUntil([&] { return library.kit(id)->name == QStringLiteral("Harbor"); }));
    EXPECT_FALSE(editor().hasPendingSave());

    typeName(QStringLiteral("Harbour"));
    pane->select(QStringLiteral("vistrel"));
    EXPECT_EQ(library.kit(id)->name, QStringLiteral("Harbour")) << "leaving saves what waits";

    const QDateTime before = written();
    pane->select(id);
    pane->select(QStringLiteral("vistrel"));
    EXPECT_EQ(written(), before) << "leaving without a change writes nothing";
}

TEST_F(BrandSettingsTest, ADeletedKitStaysDeletedAndAResetBuiltInKitStaysReset) {
    open();
    pane->add()->click();
    const QString id = *pane->selection();
    typeName(QStringLiteral("Doomed"));
    ASSERT_TRUE(editor().hasPendingSave());
    pane->remove()->click();
    EXPECT_EQ(pane->selection(), QStringLiteral("vistrel"));
    QTest::qWait(BrandKitEditor::kSaveDelayMs + 100);
    reopen();
    EXPECT_FALSE(library.kit(id)) << "the editor's waiting save did not bring it back";
    EXPECT_FALSE(store.brand(id));

    // The built-in kit: one saved change, one still waiting, then Reset.
    typeName(QStringLiteral("Ours"));
    ASSERT_TRUE(
        pumpUntil([&] { return library.kit(QStringLiteral("vistrel"))->name == QStringLiteral("Ours"); }));
    typeName(QStringLiteral("Ours again"));
    pane->remove()->click();
    EXPECT_EQ(library.kits().front(), BrandPreset::builtInDefault());
    EXPECT_EQ(editor().name()->text(), QStringLiteral("Vistrel")) << "a fresh editor shows the factory kit";
    QTest::qWait(BrandKitEditor::kSaveDelayMs + 100);
    pane.reset();
    open();
    EXPECT_EQ(store.brands().front(), BrandPreset::builtInDefault());
    EXPECT_EQ(library.kits().front(), BrandPreset::builtInDefault());
}

TEST_F(BrandSettingsTest, DeletingTheDefaultKitStarsTheBuiltInKit) {
    open();
    pane->add()->click();
    editor().makeDefault()->click();
    EXPECT_EQ(library.defaultID(), *pane->selection());
    EXPECT_FALSE(editor().makeDefault()->isVisibleTo(pane.get()));
    pane->remove()->click();
    EXPECT_EQ(library.defaultID(), QStringLiteral("vistrel"));
    EXPECT_EQ(pane->selection(), QStringLiteral("vistrel"));
}

// The list follows the library row by row: a saved edit redraws its own row, an added or
// deleted kit inserts or removes one, and no change rebuilds the list (with thousands of kits a
// rebuild froze the tab for seconds). The arrow keys choose kits as clicks do.
TEST_F(BrandSettingsTest, TheListFollowsTheLibraryByRowAndTheArrowKeys) {
    open();
    for (int i = 0; i < 3; ++i) pane->add()->click();
    QAbstractItemModel& rows = *pane->list()->model();
    ASSERT_EQ(rows.rowCount(), 4);
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&rows, &QAbstractItemModel::dataChanged);
    const QPersistentModelIndex builtIn = rows.index(0, 0);

    pane->select(library.kits()[2].id);
    EXPECT_EQ(pane->list()->currentIndex().row(), 2);
    typeName(QStringLiteral("Harbour"));
    editor().saveNow();
    EXPECT_EQ(rows.index(2, 0).data().toString(), QStringLiteral("Harbour"));
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.back().at(0).toModelIndex().row(), 2);

    pane->list()->setFocus();
    QTest::keyClick(pane->list(), Qt::Key_Down);
    EXPECT_EQ(pane->selection(), library.kits()[3].id);
    EXPECT_EQ(editor().kit().id, library.kits()[3].id);
    QTest::keyClick(pane->list(), Qt::Key_Home);
    EXPECT_EQ(pane->selection(), QStringLiteral("vistrel"));

    pane->select(library.kits()[1].id);
    pane->remove()->click();
    EXPECT_EQ(rows.rowCount(), 3);
    pane->add()->click();
    EXPECT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(rows.index(3, 0).data(BrandKitListModel::idRole).toString(), *pane->selection());
    EXPECT_EQ(resets.count(), 0);
    EXPECT_TRUE(builtIn.isValid());
    EXPECT_EQ(builtIn.data(Qt::AccessibleTextRole).toString(), builtIn.data().toString() + QStringLiteral(", default"));
}

TEST_F(BrandSettingsTest, ADamagedKitsFileShowsWhyAndChangesNothing) {
    QFile file(support.filePath(QStringLiteral("brands.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{ not a list");
    file.close();
    BrandLibrary damaged(store);
    pane = std::make_unique<BrandSettings>(damaged);
    pane->show();
    QApplication::processEvents();
    EXPECT_EQ(pane->list()->model()->rowCount(), 1);
    EXPECT_TRUE(pane->errorText().startsWith(QStringLiteral("Your brand kits file couldn't be read")));
    pane->add()->click();
    EXPECT_EQ(damaged.kits().size(), 1u);
    EXPECT_FALSE(pane->editor()) << "the new kit was not stored";
    pane.reset(); // before the library it shows
}

// On a full disk, Make default and a renamed kit each say why at the bottom of the pane, the kit
// keeps the name typed and is saved once there is room, and what was said then goes.
TEST(BrandSettingsOnAFullDisk, AFailedChangeShowsUntilALaterSaveGoesThrough) {
    const testing::FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const BrandStore store(disk.path());
    store.save(BrandPreset(QStringLiteral("acme"), QStringLiteral("Acme")));
    BrandLibrary library(store);
    {
        BrandSettings pane(library);
        pane.show();
        QApplication::processEvents();
        pane.select(QStringLiteral("acme"));
        ASSERT_TRUE(pane.editor());
        BrandKitEditor& editor = *pane.editor();
        disk.fill();

        editor.makeDefault()->click();
        EXPECT_EQ(pane.errorText(), QStringLiteral("Saving “default-brand.txt” failed: No space left on device."));
        EXPECT_EQ(library.defaultID(), QStringLiteral("vistrel"));
        EXPECT_TRUE(editor.makeDefault()->isVisibleTo(&pane)) << "not the default";

        editor.name()->selectAll();
        QTest::keyClicks(editor.name(), QStringLiteral("Acme Studio"));
        editor.saveNow();
        EXPECT_EQ(pane.errorText(), QStringLiteral("Saving “brands.json” failed: No space left on device."));
        EXPECT_EQ(library.kit(QStringLiteral("acme"))->name, QStringLiteral("Acme"));
        EXPECT_EQ(editor.name()->text(), QStringLiteral("Acme Studio"));

        disk.empty();
        editor.saveNow(); // the failed save is still due
        EXPECT_EQ(library.kit(QStringLiteral("acme"))->name, QStringLiteral("Acme Studio"));
        EXPECT_EQ(pane.errorText(), QString());
    }
}

class BrandKitEditorTest : public BrandSettingsTest {
protected:
    BrandKitEditor& make(const BrandPreset& kit) {
        EXPECT_TRUE(library.save(kit));
        kitEditor = std::make_unique<BrandKitEditor>(library, kit);
        kitEditor->show();
        return *kitEditor;
    }
    std::unique_ptr<BrandKitEditor> kitEditor;
};

TEST_F(BrandKitEditorTest, FormatsKeepTheOrderTheyWereSwitchedOnIn) {
    BrandKitEditor& e = make(BrandPreset(QStringLiteral("k"), QStringLiteral("Kit")));
    e.format(AspectRatio::r4x5)->click();
    e.format(AspectRatio::r1x1)->click();
    EXPECT_EQ(e.kit().formats,
              (std::vector{AspectRatio::r16x9, AspectRatio::r9x16, AspectRatio::r4x5, AspectRatio::r1x1}));
    e.format(AspectRatio::r16x9)->click();
    EXPECT_EQ(e.kit().formats, (std::vector{AspectRatio::r9x16, AspectRatio::r4x5, AspectRatio::r1x1}));
    EXPECT_FALSE(e.format(AspectRatio::source)) << "not offered";
}

TEST_F(BrandKitEditorTest, StylePickersOfferEveryCaseByItsName) {
    BrandKitEditor& e = make(BrandPreset(QStringLiteral("k"), QStringLiteral("Kit")));
    const std::pair<QComboBox*, QStringList> pickers[] = {
        {e.titleStyle(), {"Bold", "Minimal", "Light"}},
        {e.chapterStyle(), {"Lower third", "Banner", "Full screen"}},
        {e.chapterMode(), {"Over the video", "Pause the video"}},
    };
    for (const auto& [picker, names] : pickers) {
        QStringList shown;
        for (int i = 0; i < picker->count(); ++i)
            shown << picker->itemText(i);
        EXPECT_EQ(shown, names);
    }
    e.chapterMode()->activated(1);
    EXPECT_EQ(e.kit().chapterMode, ChapterCardMode::pause);
}

TEST_F(BrandKitEditorTest, WatermarkOffClearsTheSettingAndLengthsStayInTheirRanges) {
    BrandKitEditor& e = make(BrandPreset(QStringLiteral("k"), QStringLiteral("Kit")));
    e.watermarkShots()->click();
    EXPECT_EQ(e.kit().watermarkShotsOn, true);
    e.watermarkShots()->click();
    EXPECT_EQ(e.kit().watermarkShotsOn, std::nullopt) << "unset, not false";

    const struct {
        QDoubleSpinBox* box;
        double upper;
    } steppers[] = {{e.introLength(), 10}, {e.chapterLength(), 8}, {e.outroLength(), 15}};
    for (const auto& s : steppers) {
        s.box->setValue(0);
        EXPECT_EQ(s.box->value(), 1);
        s.box->setValue(99);
        EXPECT_EQ(s.box->value(), s.upper);
    }
    EXPECT_EQ(e.kit().introDuration, 10);
    EXPECT_EQ(e.kit().outroDuration, 15);
    const std::pair<double, const char*> lengths[] = {
        {3, "3 s"}, {2.5, "2.5 s"}, {1, "1 s"}, {14.5, "14.5 s"}};
    for (const auto& [seconds, text] : lengths)
        EXPECT_EQ(BrandKitEditor::lengthText(seconds), QString::fromUtf8(text));
    EXPECT_EQ(e.introLength()->text(), QStringLiteral("10 s"));
}

TEST_F(BrandKitEditorTest, AFamilyThisComputerLacksShowsWithTheOneDrawnInstead) {
    BrandPreset kit(QStringLiteral("k"), QStringLiteral("Kit"));
    kit.font = CardFont::named(QStringLiteral("Avenir Next"));
    BrandKitEditor& e = make(kit);
    const QString drawn = FontMap::families(kit.font).front();
    EXPECT_EQ(e.typeface()->currentText(), QStringLiteral("Avenir Next → ") + drawn);
    EXPECT_FALSE(BrandLibrary::installedFontFamilies().contains(QStringLiteral("Avenir Next")));
    // The built-in typefaces are named by the fonts they are drawn with here, no other desktop's.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(FontMap::families(CardFont::systemFonts()[std::size_t(i)]).contains(e.typeface()->itemText(i)))
            << e.typeface()->itemText(i).toStdString();
    const QStringList& families = BrandLibrary::installedFontFamilies();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end(),
                               [](const QString& a, const QString& b) { return a.compare(b) < 0; }));
    const int first = e.typeface()->findText(families.front());
    ASSERT_GE(first, 0);
    e.typeface()->activated(first);
    EXPECT_EQ(e.kit().font, CardFont::named(families.front()));
}

TEST_F(BrandKitEditorTest, ARemovedLogoStaysRemovedWhenTheNextFileIsNoPicture) {
    QTemporaryDir pictures;
    QImage mark(30, 30, QImage::Format_ARGB32);
    mark.fill(Qt::blue);
    ASSERT_TRUE(mark.save(pictures.filePath(QStringLiteral("mark.png"))));
    BrandPreset kit(QStringLiteral("k"), QStringLiteral("Kit"));
    kit.logo = store.importLogo(pictures.filePath(QStringLiteral("mark.png")));
    BrandKitEditor& e = make(kit);
    EXPECT_EQ(e.chooseLogo()->text(), QStringLiteral("Replace…"));
    e.removeLogo()->click();
    EXPECT_FALSE(e.kit().logo);
    EXPECT_EQ(e.chooseLogo()->text(), QStringLiteral("Choose…"));
    QFile text(pictures.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    e.useLogoFile(text.fileName());
    EXPECT_FALSE(e.kit().logo);
    EXPECT_TRUE(library.error()->startsWith(QStringLiteral("Couldn't use that logo: ")));
    e.useLogoFile(pictures.filePath(QStringLiteral("mark.png")));
    ASSERT_TRUE(e.kit().logo);
    EXPECT_EQ(QFileInfo(*e.kit().logo).absolutePath(), store.logosFolder());
}

TEST_F(BrandKitEditorTest, ThePreviewShowsTheKitsTitleCard) {
    BrandPreset kit(QStringLiteral("k"), QStringLiteral("Kit"), RGBAColor::parse(QStringLiteral("#0A64C8")),
                    RGBAColor::parse(QStringLiteral("#0A64C8")));
    BrandKitEditor& e = make(kit);
    ASSERT_TRUE(pumpUntil([&] { return e.preview()->image().has_value(); }));
    const QImage& picture = *e.preview()->image();
    EXPECT_EQ(std::min(picture.width(), picture.height()), 220);
    EXPECT_GT(picture.width(), picture.height()) << "16:9";
}

TEST_F(BrandSettingsTest, DrawsInADarkAndALightTheme) {
    const QString folder = vistrel::testpaths::build(u"/screenshots/brand");
    QDir().mkpath(folder);
    QTemporaryDir pictures;
    QImage mark(64, 32, QImage::Format_ARGB32);
    mark.fill(QColor(240, 180, 0));
    ASSERT_TRUE(mark.save(pictures.filePath(QStringLiteral("mark.png"))));
    BrandPreset harbor(QStringLiteral("h"), QStringLiteral("Harbor"),
                       RGBAColor::parse(QStringLiteral("#0A64C8")),
                       RGBAColor::parse(QStringLiteral("#F0B400")));
    harbor.logo = store.importLogo(pictures.filePath(QStringLiteral("mark.png")));
    harbor.font = CardFont::named(QStringLiteral("Avenir Next"));
    harbor.endHandle = QStringLiteral("harbor.example");
    ASSERT_TRUE(library.save(harbor));
    library.makeDefault(harbor.id);
    library.save(BrandPreset(QStringLiteral("n"), QStringLiteral("Night shift"),
                             RGBAColor::parse(QStringLiteral("#22223B")),
                             RGBAColor::parse(QStringLiteral("#C9ADA7"))));

    auto defaults = std::make_shared<InMemorySettingsSuite>();
    AccessibilityFlags flags;
    ThemeStore themes{defaults, false, flags};
    auto* window = new QWidget;
    std::unique_ptr<QWidget> owner(window);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* tab = new BrandSettings(library, window);
    layout->addWidget(tab);
    window->resize(900, 900);
    ThemeContext::follow(window, ThemeScope::hub, themes);
    window->show();
    tab->select(harbor.id);
    ThemeOptions light;
    light.theme = AppTheme::mono;
    light.monoStyle = MonoStyle::white;
    for (const auto& [name, options] :
         {std::pair{QStringLiteral("dark"), ThemeOptions{}}, std::pair{QStringLiteral("light"), light}}) {
        themes.setOptions(options);
        ASSERT_TRUE(
            pumpUntil([&] { return tab->editor() && tab->editor()->preview()->image().has_value(); }));
        QTest::qWait(int(CardPicture::kFadeSeconds * 1000) + 100);
        const QString file = QStringLiteral("%1/brand-pane-%2.png").arg(folder, name);
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
        const QString editorFile = QStringLiteral("%1/kit-editor-%2.png").arg(folder, name);
        EXPECT_TRUE(tab->editor()->grab().save(editorFile)) << editorFile.toStdString();
    }
}

} // namespace
} // namespace vistrel
