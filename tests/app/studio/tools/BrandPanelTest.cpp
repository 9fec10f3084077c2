// The brand panel on an editor model: logos copied into the package under fresh names (only
// readable pictures, only the newest of several imports), placed as look steps; the brand
// colours and the caption highlight; kits applied and saved; the cards switched.

#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/design/controls/AnchorGrid.h"
#include "Vistrel/design/controls/VButton.h"
#include "Vistrel/design/controls/VChipGrid.h"
#include "Vistrel/design/controls/VLabel.h"
#include "Vistrel/design/controls/VSlider.h"
#include "Vistrel/design/controls/VToggle.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/tools/BrandColoursCard.h"
#include "Vistrel/studio/tools/BrandKitCard.h"
#include "Vistrel/studio/tools/BrandLogoCard.h"
#include "Vistrel/studio/tools/BrandPanel.h"
#include "Vistrel/studio/tools/CardsCard.h"
#include "Vistrel/design/controls/VColorWell.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/project/ProjectPackage.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

class BrandPanelTest : public ::testing::Test {
protected:
    BrandPanelTest()
        : model(fixture.open()), brands(BrandStore(support.path())), panel(*model, studio, brands) {
        panel.resize(316, 1800);
        panel.show();
    }
    const BrandKit& brand() const { return model->document().project().look().brand; }
    std::size_t steps() const { return model->document().undoStack().size(); }
    bool shown(QWidget* widget) const { return widget->isVisibleTo(&panel); }
    // A small opaque picture in a folder outside the package.
    QString picture(const QString& name, const char* format = "PNG") const {
        const QString path = pictures.filePath(name);
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(path, format)) << name.toStdString();
        return path;
    }
    // Imports `file` and waits for the copy to land in the look (or the message to say why not).
    void import(const QString& file) {
        const std::optional<QString> before = brand().logo;
        model->session().setMessage(std::nullopt);
        panel.logoCard()->import(file);
        EXPECT_TRUE(pumpUntil([&] { return brand().logo != before || model->session().message(); }))
            << file.toStdString();
    }

    EditorFixture fixture;
    QTemporaryDir support;
    QTemporaryDir pictures;
    std::unique_ptr<EditorModel> model;
    StudioState studio;
    BrandLibrary brands;
    BrandPanel panel;
};

TEST_F(BrandPanelTest, ALogoIsCopiedUnderAFreshNameThatKeepsItsExtension) {
    BrandLogoCard* card = panel.logoCard();
    EXPECT_TRUE(shown(card->choose()));
    EXPECT_FALSE(shown(card->position()));
    const struct {
        QString name;
        const char* format;
        QString stored;
    } cases[] = {{QStringLiteral("mark.png"), "PNG", QStringLiteral("png")},
                 {QStringLiteral("mark.JPG"), "JPEG", QStringLiteral("JPG")},
                 {QStringLiteral("mark"), "PNG", QStringLiteral("png")}};
    for (const auto& c : cases) {
        import(picture(c.name, c.format));
        ASSERT_TRUE(brand().logo) << c.name.toStdString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^logo-[0-9A-F]{8}\\.") + c.stored + QLatin1Char('$'))
                        .match(*brand().logo)
                        .hasMatch())
            << brand().logo->toStdString();
        EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(*brand().logo)));
        EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Change look"));
    }
    EXPECT_TRUE(shown(card->position()));
    EXPECT_EQ(card->fileName()->text(), *brand().logo);

    // The same picture twice gives two copies; the newer one is used and the older stays.
    const QString same = picture(QStringLiteral("same.png"));
    import(same);
    const QString first = *brand().logo;
    import(same);
    EXPECT_NE(*brand().logo, first);
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(first)));

    QTest::mouseClick(card->remove(), Qt::LeftButton);
    EXPECT_FALSE(brand().logo);
    EXPECT_TRUE(shown(card->choose()));
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(first))) << "removing keeps the copy";
}

TEST_F(BrandPanelTest, OnlyTheNewestOfTwoImportsIsUsedAndAFileThatIsNoPictureIsRefused) {
    const QString a = picture(QStringLiteral("a.png"));
    const QString b = picture(QStringLiteral("b.png"));
    panel.logoCard()->import(a);
    panel.logoCard()->import(b);
    ASSERT_TRUE(pumpUntil([&] { return model->environment().threadPool().activeThreadCount() == 0 && brand().logo; }));
    pumpUntil([] { return false; }, 100); // both results have come back
    EXPECT_EQ(steps(), 1u) << "the older import was dropped";
    const QString newest = *brand().logo;

    QFile text(pictures.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all");
    text.close();
    import(text.fileName());
    EXPECT_EQ(model->session().message(), QStringLiteral("Couldn't use that logo: “notes.png” isn't a picture that can be read here."));
    EXPECT_EQ(brand().logo, newest) << "the logo stays";
    EXPECT_EQ(QDir(fixture.folder).entryList({QStringLiteral("logo-*")}).size(), 2) << "nothing of the refused file is kept";
}

// What this computer's image readers take: PNG and JPEG built in, SVG with the Qt SVG module, WebP
// and TIFF with Qt's image format plugins. HEIC has no Qt 6 reader in Debian 12.
TEST_F(BrandPanelTest, PicturesOfEveryReadableTypeAreTaken) {
    const struct {
        const char* name;
        const char* format;
    } cases[] = {{"mark.png", "PNG"}, {"mark.jpeg", "JPEG"}, {"mark.webp", "WEBP"}, {"mark.tiff", "TIFF"}};
    for (const auto& c : cases) {
        import(picture(QString::fromLatin1(c.name), c.format));
        ASSERT_TRUE(brand().logo) << c.name;
        EXPECT_TRUE(brand().logo->endsWith(QString::fromLatin1(c.name).section(QLatin1Char('.'), 1)));
        EXPECT_FALSE(model->session().message()) << c.name;
    }
    QFile svg(pictures.filePath(QStringLiteral("mark.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="red"/></svg>)");
    svg.close();
    import(svg.fileName());
    EXPECT_TRUE(brand().logo->endsWith(QStringLiteral(".svg")));
    EXPECT_FALSE(model->session().message());
}

TEST(BrandPanelBlocked, ALogoIsNotCopiedIntoAProjectThatCannotBeEdited) {
    EditorFixture fixture;
    {
        QByteArray bytes = ProjectPackage::encodeSanitized(fixture.project);
        bytes.replace("\"version\": 1", "\"version\": 2");
        QFile file(fixture.projectFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const std::unique_ptr<EditorModel> model = fixture.open();
    QTemporaryDir pictures;
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(pictures.filePath(QStringLiteral("mark.png"))));
    model->media().setLogo(pictures.filePath(QStringLiteral("mark.png")));
    pumpUntil([] { return false; }, 200);
    EXPECT_FALSE(model->document().project().look().brand.logo);
    EXPECT_TRUE(QDir(fixture.folder).entryList({QStringLiteral("logo-*")}).isEmpty());
    EXPECT_EQ(model->session().message(), model->document().editingBlockedReason());
}

TEST_F(BrandPanelTest, LogoPlacementEditsAreLookSteps) {
    import(picture(QStringLiteral("mark.png")));
    BrandLogoCard* card = panel.logoCard();
    fixture.clock->advance(2); // a drag within a second of another "Change look" would join it
    const std::size_t before = steps();
    for (double opacity : {0.8, 0.4, 0.1})
        emit card->opacity()->valueEdited(opacity);
    EXPECT_EQ(steps(), before + 1) << "one drag, one step";
    EXPECT_EQ(card->opacity()->valueText(), QStringLiteral("10%"));
    QTest::mouseClick(card->position()->cell(CameraStyle::Anchor::bottomLeft), Qt::LeftButton);
    EXPECT_EQ(brand().logoAnchor, CameraStyle::Anchor::bottomLeft);
    EXPECT_EQ(steps(), before + 2);
    QTest::mouseClick(card->position()->cell(CameraStyle::Anchor::bottomLeft), Qt::LeftButton);
    EXPECT_EQ(steps(), before + 2) << "the same anchor again changes nothing";
    card->fade()->click();
    EXPECT_TRUE(brand().logoFade);
}

TEST_F(BrandPanelTest, ColoursAreAddedUpToFourRemovedFromTheirMenuAndGiveTheCaptionHighlight) {
    BrandColoursCard* card = panel.coloursCard();
    ASSERT_TRUE(brand().colors.empty());
    EXPECT_FALSE(shown(card->useForCaptions())) << "no colour, nothing to use";
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(card->add(), Qt::LeftButton);
    ASSERT_EQ(brand().colors.size(), 4u);
    EXPECT_EQ(brand().colors[0], RGBAColor::parse(QStringLiteral("#6C3BFF")));
    EXPECT_EQ(brand().colors[3], RGBAColor::parse(QStringLiteral("#FFC24B")));
    EXPECT_FALSE(shown(card->add()));
    ASSERT_EQ(card->swatches().size(), 4u);
    EXPECT_EQ(card->swatches()[0]->accessibleName(), QStringLiteral("Primary"));
    EXPECT_EQ(card->swatches()[2]->toolTip(), QStringLiteral("Brand colour 3 (right-click to remove)"));

    const RGBAColor teal{0, 0.5, 0.5, 1};
    emit card->swatches()[1]->colorEdited(teal);
    card->swatches()[0]->actions().front()->trigger();
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Change look"));
    ASSERT_EQ(brand().colors.size(), 3u);
    EXPECT_EQ(brand().colors[0], teal) << "the second colour became the primary";
    EXPECT_TRUE(shown(card->add()));

    ASSERT_TRUE(shown(card->useForCaptions()));
    EXPECT_TRUE(card->useForCaptions()->isEnabled());
    QTest::mouseClick(card->useForCaptions(), Qt::LeftButton);
    EXPECT_EQ(model->document().project().captions.highlightColor, teal);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Caption highlight"));
    EXPECT_FALSE(card->useForCaptions()->isEnabled()) << "already the highlight";

    // More than four colours set elsewhere all show, and nothing more can be added.
    model->edits().editLook(QStringLiteral("Set up"), [](Look& look) {
        look.brand.colors.assign(6, RGBAColor::coral());
    });
    EXPECT_EQ(card->swatches().size(), 6u);
    EXPECT_FALSE(shown(card->add()));
}

TEST_F(BrandPanelTest, AKitIsAppliedAsOneStepAndTheVideosBrandSavedAsAKit) {
    const BrandStore store(support.path());
    BrandPreset acme(QStringLiteral("acme"), QStringLiteral("Acme"), RGBAColor::parse(QStringLiteral("#112233")),
                     RGBAColor::parse(QStringLiteral("#445566")));
    store.save(acme);
    brands.reload();
    BrandPanel fresh(*model, studio, brands);
    BrandKitCard* kits = fresh.kitCard();
    for (VGridChip* chip : kits->kits()->chips())
        if (chip->value().toString() == QStringLiteral("acme")) QTest::mouseClick(chip, Qt::LeftButton);
    ASSERT_EQ(kits->kits()->selection().toString(), QStringLiteral("acme"));
    QTest::mouseClick(kits->apply(), Qt::LeftButton);
    ASSERT_TRUE(
        pumpUntil([&] { return model->document().lastUndoName() == QStringLiteral("Apply brand “Acme”"); }));
    EXPECT_EQ(brand().primaryColor(), acme.primary);
    EXPECT_EQ(kits->inUse()->text(),
              QStringLiteral(
                  "This video uses “Acme”. Changes below are this video's own; the kit stays as it is."));
    EXPECT_EQ(model->session().message(), QStringLiteral("Applied the “Acme” brand kit."));

    EXPECT_EQ(kits->proposedName(), QStringLiteral("Acme 2")) << "a name no kit has";
    ASSERT_TRUE(kits->saveAs(QStringLiteral("Our look")));
    ASSERT_TRUE(store.brandMatching(QStringLiteral("Our look")).has_value());
    EXPECT_EQ(kits->kits()->chips().size(), 3) << "built in, Acme and the new kit";
    EXPECT_EQ(store.brandMatching(QStringLiteral("Our look"))->primary, acme.primary);
    EXPECT_EQ(model->session().message(), QStringLiteral("Saved the “Our look” brand kit."));
}

TEST_F(BrandPanelTest, CardSwitchesAreStepsOfTheirOwnAndPresetsOpensTheProjectTool) {
    CardsCard* cards = panel.cardsCard();
    cards->title()->click();
    EXPECT_TRUE(model->document().project().cards->title.enabled);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Add title card"));
    cards->chapters()->click();
    EXPECT_EQ(shown(cards->chaptersHint()), model->document().project().meta.chapters.empty());
    cards->title()->click();
    EXPECT_FALSE(model->document().project().cards->title.enabled);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Remove title card"));

    QTest::mouseClick(panel.presets(), Qt::LeftButton);
    EXPECT_EQ(studio.tool(), StudioTool::project);
}

} // namespace
} // namespace vistrel
