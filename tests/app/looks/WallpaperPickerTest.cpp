// The wallpaper picker on its own: sections by family, the search box and the family menu, the
// selection it is given, and thumbnails that render off the main thread into the shared cache.

#include "Vistrel/design/art/ImageThumbnailCache.h"
#include "Vistrel/design/art/WallpaperThumb.h"
#include "Vistrel/design/controls/TileGrid.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSearchField.h"
#include "Vistrel/looks/WallpaperPicker.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "Render/frame/ArtColor.h"
#include "Render/frame/WallpaperRenderer.h"

#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Family = Wallpaper::Family;

class WallpaperPickerTest : public ::testing::Test {
protected:
    WallpaperPickerTest() : picker({.idPrefix = QStringLiteral("test.wallpaper"), .columns = 4}) {
        picker.resize(300, 2000);
        picker.show();
    }
    int shownCount() const {
        int count = 0;
        for (const auto& [family, ids] : picker.shown()) count += int(ids.size());
        return count;
    }
    QStringList shownIDs() const {
        QStringList all;
        for (const auto& [family, ids] : picker.shown()) all += ids;
        return all;
    }
    QList<Family> shownFamilies() const {
        QList<Family> families;
        for (const auto& [family, ids] : picker.shown()) families.append(family);
        return families;
    }

    WallpaperPicker picker;
};

TEST_F(WallpaperPickerTest, AnEmptyQueryShowsEveryFamilyAndSearchingNarrowsItByEveryPiece) {
    const int all = int(Wallpaper::all().size());
    EXPECT_EQ(shownCount(), all);
    EXPECT_EQ(shownFamilies().size(), int(Wallpaper::allFamilies.size()));
    EXPECT_EQ(picker.search()->lineEdit()->objectName(), QStringLiteral("test.wallpaper.search"));
    EXPECT_EQ(picker.tile(QStringLiteral("reactor"))->objectName(), QStringLiteral("test.wallpaper.reactor"));
    EXPECT_EQ(picker.tile(QStringLiteral("reactor"))->accessibleName(), QStringLiteral("Wallpaper: Reactor"));

    picker.setQuery(QStringLiteral("  - -- "));
    EXPECT_EQ(shownCount(), all) << "spaces and hyphens alone are no query";

    picker.setQuery(QStringLiteral("deep-sea"));
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("deep-sea")}) << "both pieces must occur";

    // Capitals and missing accents find what lower case with accents finds.
    picker.setQuery(QStringLiteral("rosé"));
    const QStringList accented = shownIDs();
    EXPECT_TRUE(accented.contains(QStringLiteral("rose")));
    picker.setQuery(QStringLiteral("ROSE"));
    EXPECT_EQ(shownIDs(), accented);

    // "sunset" finds the whole family and the wallpapers drawn in that style elsewhere.
    picker.setQuery(QStringLiteral("sunset"));
    for (const Wallpaper& w : Wallpaper::all())
        EXPECT_EQ(shownIDs().contains(w.id), w.family == Family::sunset || w.style == Wallpaper::Style::sunset)
            << w.id.toStdString();
    EXPECT_FALSE(picker.emptyText()->isVisibleTo(&picker));
}

// A translation of one wallpaper's name, as a language's catalogue would hold it.
class InkwellInSpanish : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) == QLatin1String("vistrel::CatalogNames") &&
            QLatin1String(source) == QLatin1String("Inkwell"))
            return QStringLiteral("Tintero");
        return {};
    }
};

TEST_F(WallpaperPickerTest, AWallpaperIsFoundByItsNameInTheUsersLanguageAndByItsTags) {
    InkwellInSpanish spanish;
    QCoreApplication::installTranslator(&spanish);
    picker.setQuery(QStringLiteral("tintero"));
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("solid-ink")}) << "the name the user reads";
    picker.setQuery(QStringLiteral("inkwell"));
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("solid-ink")}) << "and the stored one";
    QCoreApplication::removeTranslator(&spanish);
    picker.setQuery(QStringLiteral("tintero"));
    EXPECT_TRUE(shownIDs().isEmpty());

    // A tag: the family and the style every wallpaper is filed under.
    picker.setQuery(QStringLiteral("solid"));
    for (const Wallpaper& w : Wallpaper::all())
        EXPECT_EQ(shownIDs().contains(w.id), w.family == Family::solid || w.style == Wallpaper::Style::solid)
            << w.id.toStdString();
    picker.setQuery(QStringLiteral("solid mustard"));
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("solid-mustard")}) << "a tag and a name together";
}

TEST_F(WallpaperPickerTest, AFamilyWithoutMatchesSaysSoAndAllFamiliesComesBack) {
    picker.setQuery(QStringLiteral("ember "));
    picker.setFamily(Family::pastel);
    EXPECT_TRUE(picker.shown().empty());
    EXPECT_TRUE(picker.emptyText()->isVisibleTo(&picker));
    EXPECT_EQ(picker.emptyText()->text(), QStringLiteral("No wallpapers match “ember ”.")) << "the query as typed";
    EXPECT_EQ(picker.familyMenu()->text(), QStringLiteral("Pastel"));

    picker.setQuery({});
    EXPECT_EQ(shownFamilies(), QList<Family>{Family::pastel});
    EXPECT_EQ(picker.shown().front().second.size(), qsizetype(Wallpaper::wallpapers(Family::pastel).size()));
    picker.setFamily(std::nullopt);
    EXPECT_EQ(shownCount(), int(Wallpaper::all().size()));
    EXPECT_EQ(picker.familyMenu()->text(), QStringLiteral("All families"));

    // The menu offers all families, then each one; choosing one shows it.
    QTest::mouseClick(picker.familyMenu(), Qt::LeftButton);
    auto* menu = picker.findChild<QMenu*>();
    ASSERT_TRUE(menu);
    QStringList items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) items.append(action->text());
    ASSERT_EQ(items.size(), 10);
    EXPECT_EQ(items.front(), QStringLiteral("All families"));
    EXPECT_EQ(items.at(7), QStringLiteral("Paper & texture"));
    menu->actions().at(2)->trigger(); // after "All families" and the divider: Aurora
    EXPECT_EQ(shownFamilies(), QList<Family>{Family::aurora});
    menu->close();
}

TEST_F(WallpaperPickerTest, OnlyTheSelectedTileIsMarkedAndAClickSendsItsWallpaper) {
    const QString pastel = Wallpaper::wallpapers(Family::pastel).front().id;
    const auto marked = [&] {
        QStringList ids;
        for (const Wallpaper& w : Wallpaper::all())
            if (picker.tile(w.id)->isSelected()) ids.append(w.id);
        return ids;
    };
    EXPECT_TRUE(marked().isEmpty());
    QSignalSpy selected(&picker, &WallpaperPicker::wallpaperSelected);
    picker.setSelected(pastel);
    EXPECT_EQ(marked(), QStringList{pastel});
    picker.setSelected(QStringLiteral("no-such-wallpaper"));
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_EQ(selected.count(), 0) << "a selection given from outside sends nothing";

    QTest::mouseClick(picker.tile(QStringLiteral("ember")), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.front().front().toString(), QStringLiteral("ember"));
    EXPECT_TRUE(marked().isEmpty()) << "the picker waits for the panel to pass the selection back";
}

TEST_F(WallpaperPickerTest, TheClearButtonIsThereExactlyWhileThereIsTextAndTheGridWrapsItsRows) {
    QWidget* clear = picker.search()->clearButton();
    EXPECT_EQ(clear->objectName(), QStringLiteral("test.wallpaper.clearSearch"));
    EXPECT_FALSE(clear->isVisibleTo(&picker));
    QTest::keyClicks(picker.search()->lineEdit(), QStringLiteral("lagoon"));
    EXPECT_TRUE(clear->isVisibleTo(&picker));
    EXPECT_EQ(shownIDs(), QStringList{QStringLiteral("lagoon")});
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(picker.query().isEmpty());
    EXPECT_FALSE(clear->isVisibleTo(&picker));
    EXPECT_EQ(shownCount(), int(Wallpaper::all().size()));

    // Five tiles in four columns make two rows, the second holding one.
    QWidget holder;
    TileGrid grid(4, WallpaperTile::kAspect, &holder);
    QList<QWidget*> tiles;
    for (int i = 0; i < 5; ++i) tiles.append(new QWidget(&grid));
    grid.setTiles(tiles);
    grid.setGeometry(0, 0, 258, grid.heightForWidth(258));
    holder.show();
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(tiles[4]->geometry().left(), 0);
    EXPECT_GT(tiles[4]->geometry().top(), tiles[0]->geometry().bottom());
    EXPECT_EQ(tiles[0]->width(), 60);
    EXPECT_EQ(tiles[0]->height(), 38) << "the tile keeps its 1.6 aspect";
}

QImage painted(const Wallpaper& wallpaper) {
    QImage image(80, 50, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    WallpaperThumb::paint(painter, image.rect(), wallpaper);
    return image;
}

// A made-up wallpaper per test, so no other thumbnail in the shared cache answers for it.
Wallpaper madeUp(const QString& id, std::vector<RGBAColor> colors) {
    Wallpaper wallpaper = Wallpaper::all().front();
    wallpaper.id = id;
    wallpaper.colors = std::move(colors);
    return wallpaper;
}

TEST(WallpaperThumbTest, APlaceholderAtOnceThenTheRenderFromThePoolAndAtOnceEverAfter) {
    ImageThumbnailCache& cache = ImageThumbnailCache::shared();
    const Wallpaper one = madeUp(QStringLiteral("test-one-colour"), {RGBAColor::coral()});
    ASSERT_FALSE(cache.cached(WallpaperThumb::cacheKey(one.id)));
    EXPECT_EQ(painted(one).pixelColor(40, 25).rgb(), toQColor(RGBAColor::coral()).rgb()) << "one colour, one flat placeholder";

    const Wallpaper none = madeUp(QStringLiteral("test-no-colours"), {});
    EXPECT_EQ(qAlpha(painted(none).pixel(40, 25)), 0) << "no colours, nothing until the image comes";

    // The render lands in the cache from the pool; `ready` follows on the main thread.
    const Wallpaper two = madeUp(QStringLiteral("test-two-colours"), {RGBAColor::violet(), RGBAColor::coral()});
    QSignalSpy ready(&cache, &ImageThumbnailCache::ready);
    const QImage first = painted(two);
    cache.waitForWork();
    const std::optional<QImage> stored = cache.cached(WallpaperThumb::cacheKey(two.id));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->size(), WallpaperThumb::kPixels);
    EXPECT_TRUE(pumpUntil([&] {
        for (const QList<QVariant>& signal : ready)
            if (signal.front().toString() == WallpaperThumb::cacheKey(two.id)) return true;
        return false;
    }));

    // From now on the first paint already shows the rendered picture.
    const QImage rendered = WallpaperRenderer::render(two, WallpaperThumb::kPixels)
                                .scaled(80, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage second = painted(two);
    EXPECT_NEAR(qGray(second.pixel(40, 25)), qGray(rendered.pixel(40, 25)), 12);
    EXPECT_NE(second, first);
}

} // namespace
} // namespace vistrel
