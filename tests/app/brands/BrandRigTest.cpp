// A brand kit from the Brand tab to an exported movie: a kit made in the tab (colours, logo,
// typeface, card style) and made the default brands the title and end cards that "Add title and
// end cards" gives a take recorded by the real recorder on a private desktop; frames of the
// exported movie show the kit's colour, its logo and its typeface. Deleted, the kit stays
// deleted when the tab opens again, and a reset built-in kit stays reset.

#include "Vistrel/brands/BrandKitEditor.h"
#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/brands/BrandSettings.h"
#include "Vistrel/brands/CardFontPicker.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "Vistrel/studio/timeline/CardsLane.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/app/recording/RigTake.h"
#include "tests/core/project/StoreTestEnvironment.h"
#include "tests/support/DesktopRig.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include "Render/export/Exporter.h"
#include "Render/frame/CardPreview.h"
#include "Render/frame/RenderScene.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace vistrel {
namespace {

const QColor kHarbourBlue(10, 100, 200);
const QColor kLogoMagenta(255, 0, 255);

bool near(QColor a, QColor b, int within = 60) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <
           within;
}

int countNear(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (near(image.pixelColor(x, y), colour)) ++count;
    return count;
}

// How far `frame` lies from each of two drawings of the same card, in mean grey levels, over
// the pixels where the drawings differ (the glyphs); the drawings are scaled to the frame.
std::pair<double, double> distancesWhereTheyDiffer(const QImage& frame, const QImage& first,
                                                   const QImage& second) {
    const QImage shown = frame.convertToFormat(QImage::Format_Grayscale8);
    const auto grey = [&](const QImage& image) {
        return image.convertToFormat(QImage::Format_Grayscale8)
            .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = grey(first);
    const QImage b = grey(second);
    double toFirst = 0;
    double toSecond = 0;
    int pixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int s = shown.constScanLine(y)[x];
            const int p = a.constScanLine(y)[x];
            const int q = b.constScanLine(y)[x];
            if (std::abs(p - q) < 40) continue;
            toFirst += std::abs(s - p);
            toSecond += std::abs(s - q);
            ++pixels;
        }
    if (pixels == 0) return {0, 0};
    return {toFirst / pixels, toSecond / pixels};
}

// The movie's frame at `seconds`, decoded by the ffmpeg command.
QImage frameAt(const QString& movie, double seconds, const QString& picture) {
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-ss"),
                  QString::number(seconds, 'f', 3), QStringLiteral("-i"), movie, QStringLiteral("-frames:v"),
                  QStringLiteral("1"), picture});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) return {};
    return QImage(picture);
}

class BrandRigTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        storetest::StoreTest::SetUp();
        if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            GTEST_SKIP() << "the ffmpeg command is not installed";
        QDir().mkpath(path("support"));
        store.emplace(path("support"));
        library = std::make_unique<BrandLibrary>(*store);
    }

    // The Brand tab as the settings window shows it; a fresh library reads the store again, as
    // the next time the settings open does.
    BrandSettings& openTab(bool freshLibrary = false) {
        pane.reset();
        if (freshLibrary) library = std::make_unique<BrandLibrary>(*store);
        pane = std::make_unique<BrandSettings>(*library);
        pane->resize(820, 640);
        pane->show();
        QApplication::processEvents();
        return *pane;
    }
    BrandKitEditor& editor() const { return *pane->editor(); }
    void pickColour(VColorWell* well, QColor colour) const {
        QTest::mouseClick(well, Qt::LeftButton);
        ASSERT_TRUE(well->dialog());
        well->dialog()->setCurrentColor(colour);
        well->dialog()->accept();
    }
    QString logoPicture() const {
        QImage logo(160, 80, QImage::Format_ARGB32);
        logo.fill(kLogoMagenta);
        const QString file = path("tmp/harbour-mark.png");
        EXPECT_TRUE(logo.save(file, "PNG"));
        return file;
    }

    DesktopRig rig{DesktopRig::Options{.sound = false}};
    std::optional<BrandStore> store;
    std::unique_ptr<BrandLibrary> library;
    std::unique_ptr<BrandSettings> pane;
};

TEST_F(BrandRigTest, TheDefaultKitBrandsTheExportedCardsOfARealTakeAndStaysDeletedOnceDeleted) {
    // The kit, made in the Brand tab.
    openTab();
    pane->add()->click();
    ASSERT_TRUE(pane->selection() && pane->editor());
    const QString kitID = *pane->selection();
    editor().name()->selectAll();
    QTest::keyClicks(editor().name(), QStringLiteral("Harbour"));
    pickColour(editor().primary(), kHarbourBlue);
    pickColour(editor().secondary(), kHarbourBlue);
    editor().useLogoFile(logoPicture());
    const int serif = editor().typeface()->findText(QStringLiteral("Noto Serif"));
    ASSERT_GE(serif, 0) << "Noto Serif is offered (fonts-noto-core)";
    emit editor().typeface()->activated(serif);
    const int bold = editor().titleStyle()->findData(int(TitleCardStyle::bold));
    editor().titleStyle()->setCurrentIndex(bold);
    emit editor().titleStyle()->activated(bold);
    editor().makeDefault()->click();
    ASSERT_TRUE(pumpUntil([&] {
        const std::optional<BrandPreset> saved = store->brand(kitID);
        return saved && saved->name == QStringLiteral("Harbour") && saved->logo &&
               CardFontPicker::label(saved->font) == QStringLiteral("Noto Serif");
    }));
    EXPECT_EQ(library->defaultID(), kitID);
    const BrandPreset kit = *store->brand(kitID);
    EXPECT_TRUE(near(QColor(kit.primary.hexString()), kHarbourBlue, 8));

    // A take of the rig's display (a pattern nothing like a card), given the cards in one step.
    const std::optional<ProjectPackage> take = recordRigTake(rig, {.seconds = 3, .microphone = false});
    ASSERT_TRUE(take) << "the take was not recorded";
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open(take->url);
    CardsLane::addTitleAndEndCards(*model, *store);
    ASSERT_TRUE(pumpUntil([&] { return model->document().project().cards.has_value(); }));
    const Project project = model->document().project();
    ASSERT_EQ(project.cards->design.kitID, kitID);

    const QString movie = path("tmp/harbour.mp4");
    ExportProgress progress;
    Exporter::exportProject(project, *take,
                            ExportSettings(ExportSettings::Format::mp4, ExportSettings::Codec::h264, 360, 30),
                            movie, progress);

    // Each card's middle frame: the title card in the kit's blue and typeface, the end card with
    // the logo; the screen video between them shows neither.
    const auto scene = RenderScene::make(project, take->url, InputLog::empty);
    std::optional<CardSpan> title;
    std::optional<CardSpan> end;
    for (const CardSpan& span : scene->cards()) {
        if (span.kind.type == CardSpan::Kind::Type::title) title = span;
        if (span.kind.type == CardSpan::Kind::Type::end) end = span;
    }
    ASSERT_TRUE(title && end);
    const QImage titleFrame =
        frameAt(movie, (title->range.start + title->range.end) / 2, path("tmp/title.png"));
    const QImage endFrame = frameAt(movie, (end->range.start + end->range.end) / 2, path("tmp/end.png"));
    const QImage screenFrame =
        frameAt(movie, (title->range.end + end->range.start) / 2, path("tmp/screen.png"));
    ASSERT_FALSE(titleFrame.isNull() || endFrame.isNull() || screenFrame.isNull());
    const QString shots = vistrel::testpaths::build(u"/screenshots/brand-rig");
    QDir().mkpath(shots);
    titleFrame.save(shots + QStringLiteral("/export-title-card.png"));
    endFrame.save(shots + QStringLiteral("/export-end-card.png"));
    screenFrame.save(shots + QStringLiteral("/export-screen.png"));

    const int area = titleFrame.width() * titleFrame.height();
    EXPECT_GT(countNear(titleFrame, kHarbourBlue), area / 4)
        << "a quarter of the title card in the kit's blue";
    EXPECT_LT(countNear(screenFrame, kHarbourBlue), area / 20) << "the take itself is not blue";
    EXPECT_GT(countNear(endFrame, kLogoMagenta), 40) << "the logo on the end card";
    EXPECT_LT(countNear(screenFrame, kLogoMagenta), 40) << "and not in the take";

    // The typeface: the exported title card is nearer the card drawn in Noto Serif than the
    // same card drawn in another family.
    Project otherFont = project;
    otherFont.cards->design.font = CardFont::named(QStringLiteral("DejaVu Sans Mono"));
    const std::optional<QImage> inKitFont =
        CardPreview::render(project, take->url, CardSpan::Kind::Type::title, 360);
    const std::optional<QImage> inOtherFont =
        CardPreview::render(otherFont, take->url, CardSpan::Kind::Type::title, 360);
    ASSERT_TRUE(inKitFont && inOtherFont);
    inKitFont->save(shots + QStringLiteral("/card-in-kit-font.png"));
    inOtherFont->save(shots + QStringLiteral("/card-in-other-font.png"));
    const auto [toKit, toOther] = distancesWhereTheyDiffer(titleFrame, *inKitFont, *inOtherFont);
    EXPECT_GT(toOther, 0) << "the two typefaces draw different glyphs";
    EXPECT_LT(toKit * 2, toOther) << "kit font " << toKit << ", other font " << toOther;

    // Deleted in the tab, the kit is gone the next time the settings open.
    pane->select(kitID);
    pane->remove()->click();
    QTest::qWait(BrandKitEditor::kSaveDelayMs + 100);
    openTab(/*freshLibrary=*/true);
    EXPECT_FALSE(library->kit(kitID));
    EXPECT_EQ(pane->list()->model()->rowCount(), 1);
    EXPECT_EQ(library->defaultID(), BrandPreset::builtInDefault().id);

    // Vistrel's own kit, changed and then reset, stays reset.
    editor().name()->selectAll();
    QTest::keyClicks(editor().name(), QStringLiteral("Ours"));
    ASSERT_TRUE(pumpUntil([&] { return store->brands().front().name == QStringLiteral("Ours"); }));
    pane->remove()->click();
    QTest::qWait(BrandKitEditor::kSaveDelayMs + 100);
    openTab(/*freshLibrary=*/true);
    EXPECT_EQ(library->kits().front(), BrandPreset::builtInDefault());
}

} // namespace
} // namespace vistrel
