// The preset grid and its miniatures: where a look's parts go in a tile, the sections and each
// tile's commands, the rename dialog, and the grid drawn for review by eye.

#include "Vistrel/settings/PresetGrid.h"
#include "Vistrel/design/art/PresetThumbnail.h"
#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/hub/PresetLibrary.h"
#include "Vistrel/settings/PresetRenameDialog.h"
#include "Vistrel/settings/PresetTile.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

TEST(PresetThumbnailTest, ThePictureKeepsTheLooksAspectAndItsPartsWhereTheLayoutPutsThem) {
    const QRectF tile(0, 0, 200, 54);
    Look portrait;
    portrait.aspect = AspectRatio::r9x16;
    const PresetThumbnail::Geometry narrow = PresetThumbnail::geometry(portrait, false, tile);
    EXPECT_DOUBLE_EQ(narrow.picture.height(), 54);
    EXPECT_NEAR(narrow.picture.width(), 54 * 9.0 / 16.0, 1e-9);
    EXPECT_NEAR(narrow.picture.center().x(), 100, 1e-9) << "centred across the tile";
    EXPECT_FALSE(narrow.camera);
    EXPECT_NEAR(narrow.window.width() / narrow.window.height(), 1.6, 1e-9) << "the screen is a 16:10 window";
    EXPECT_TRUE(narrow.picture.contains(narrow.window));

    Look edge;
    edge.edgeToEdge = true;
    edge.deviceFrame = DeviceFrame::macBook;
    const PresetThumbnail::Geometry full = PresetThumbnail::geometry(edge, false, tile);
    EXPECT_TRUE(full.blackBackground);
    EXPECT_EQ(full.windowRadius, 0);
    EXPECT_EQ(full.frame, DeviceFrame::none) << "no device frame edge to edge, whatever the look names";

    Look cameraOnly;
    cameraOnly.camera.defaultLayout = LayoutSegment::Layout::cameraOnly;
    const PresetThumbnail::Geometry withCamera = PresetThumbnail::geometry(cameraOnly, true, tile);
    ASSERT_TRUE(withCamera.camera);
    EXPECT_NEAR(withCamera.camera->width(), withCamera.picture.width(), 0.5) << "the camera covers the picture";
    EXPECT_NEAR(withCamera.camera->height(), withCamera.picture.height(), 0.5);
    EXPECT_NEAR(withCamera.cameraRadius, 0, 1e-9) << "square corners";
    EXPECT_FALSE(PresetThumbnail::geometry(cameraOnly, false, tile).camera) << "without a camera, the screen only";

    Look bubble;
    const PresetThumbnail::Geometry pip = PresetThumbnail::geometry(bubble, true, tile);
    ASSERT_TRUE(pip.camera);
    EXPECT_TRUE(pip.picture.contains(*pip.camera));
    EXPECT_LT(pip.camera->width(), pip.picture.width() / 2);
}

class PresetGridTest : public ::testing::Test {
protected:
    QTemporaryDir support;
    QByteArray previous = qgetenv("VISTREL_SUPPORT_DIR");
    std::unique_ptr<PresetLibrary> library;
    std::vector<QString> selected;
    std::optional<QString> newName;
    std::unique_ptr<PresetGrid> grid;

    void SetUp() override {
        qputenv("VISTREL_SUPPORT_DIR", support.path().toLocal8Bit());
        library = std::make_unique<PresetLibrary>();
        grid = std::make_unique<PresetGrid>(
            *library, PresetGrid::Options{.columns = 3,
                                          .onSelect = [this](const RecordingPreset& p) { selected.push_back(p.id); },
                                          .chooseExport = {},
                                          .askName = [this](const QString&) { return newName; }});
    }
    void TearDown() override {
        grid.reset();
        library.reset();
        if (previous.isEmpty()) qunsetenv("VISTREL_SUPPORT_DIR");
        else qputenv("VISTREL_SUPPORT_DIR", previous);
    }
    static QStringList menuTexts(PresetTile* tile) {
        std::unique_ptr<QMenu> menu(tile->makeMenu(nullptr));
        QStringList texts;
        for (const QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
        return texts;
    }
};

TEST_F(PresetGridTest, SectionsTilesAndTheirCommands) {
    const RecordingPreset first = library->builtInPresets().at(0);
    EXPECT_EQ(grid->headers(), QStringList{"Built-in"});
    EXPECT_EQ(grid->tiles().size(), qsizetype(library->builtInPresets().size()));
    for (PresetTile* tile : grid->tiles())
        EXPECT_FALSE(tile->accessibleValue().startsWith(u"Selected")) << "no active preset, no selected tile";
    PresetTile* builtIn = grid->tile(first.id);
    EXPECT_EQ(menuTexts(builtIn), (QStringList{"Use for all new recordings", "Duplicate", "Export…"}));
    EXPECT_EQ(builtIn->accessibleName(), first.displayName());
    EXPECT_EQ(builtIn->toolTip(), first.displaySummary());

    builtIn->click();
    EXPECT_EQ(selected, std::vector<QString>{first.id}) << "the caller decides what a click does";

    std::unique_ptr<QMenu>(builtIn->makeMenu(nullptr))->actions().at(1)->trigger(); // Duplicate
    QApplication::processEvents();
    ASSERT_EQ(library->customPresets().size(), 1u);
    const RecordingPreset copy = library->customPresets().at(0);
    EXPECT_EQ(copy.name, first.displayName() + QStringLiteral(" copy"));
    EXPECT_EQ(grid->headers(), (QStringList{"Built-in", "Your presets"}));
    PresetTile* own = grid->tile(copy.id);
    ASSERT_TRUE(own);
    EXPECT_EQ(menuTexts(own), (QStringList{"Use for all new recordings", "Duplicate", "Rename…", "Export…", "—", "Delete"}));

    grid->setActiveID(copy.id);
    EXPECT_TRUE(grid->tile(copy.id)->accessibleValue().startsWith(u"Selected"));
    newName = QStringLiteral("  Mine  ");
    std::unique_ptr<QMenu>(grid->tile(copy.id)->makeMenu(nullptr))->actions().at(2)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(library->preset(copy.id)->name, QStringLiteral("  Mine  ")) << "stored as typed";
}

TEST_F(PresetGridTest, TheRenameDialogRefusesANameOfSpacesOnly) {
    PresetRenameDialog dialog(QStringLiteral("Team look"));
    EXPECT_EQ(dialog.field()->text(), QStringLiteral("Team look"));
    EXPECT_TRUE(dialog.renameButton()->isEnabled());
    dialog.field()->setText(QStringLiteral("   "));
    EXPECT_FALSE(dialog.renameButton()->isEnabled());
    dialog.field()->setText(QStringLiteral(" New "));
    EXPECT_TRUE(dialog.renameButton()->isEnabled());
    EXPECT_EQ(dialog.name(), QStringLiteral(" New "));
}

TEST_F(PresetGridTest, Screenshot) {
    library->duplicate(library->builtInPresets().at(1));
    grid->setActiveID(library->builtInPresets().at(2).id);
    grid->resize(640, grid->sizeHint().height());
    grid->setAutoFillBackground(true);
    ThemeContext::fix(grid.get(), ResolvedTheme(ThemeOptions{}, false));
    grid->show();
    QApplication::processEvents();
    const QString folder = vistrel::testpaths::build(u"/screenshots/settings");
    QDir().mkpath(folder);
    EXPECT_TRUE(grid->grab().save(folder + QStringLiteral("/preset-grid.png")));
}

} // namespace
} // namespace vistrel
