// Copying, reading text and exporting from the shot editor model: one renderer for every
// output, file names, formats, scales and the messages.

#include "ShotEditorFixture.h"

#include "Vistrel/design/controls/VChipGroup.h"
#include "Vistrel/shoteditor/ShotOutput.h"
#include "Vistrel/shoteditor/ShotWatermarkSection.h"

#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/shots/ShotPresetLooks.h"
#include "VistrelCore/shots/ShotStore.h"
#include "VistrelCore/support/FileOperations.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

using Format = ShotImaging::ExportFormat;

void addMarks(ShotEditorModel& model) {
    model.add(ShotAnnotation::arrow({0.1, 0.2}, {0.5, 0.5}, RGBAColor::coral()), ShotEditorModel::Select::no);
    model.add(ShotAnnotation::mark(ShotAnnotation::Kind::Known::box, {0.6, 0.2, 0.3, 0.3}), ShotEditorModel::Select::no);
    model.add(ShotAnnotation::step({0.3, 0.7}, RGBAColor::coral()), ShotEditorModel::Select::no);
    model.setBackground(Background::solid(RGBAColor::parse("#334455")));
}

TEST(ShotEditorOutput, FileNamesFollowTheTitleAndScale) {
    EXPECT_EQ(ShotEditorModel::exportFileName("Report 3/4: totals", Format::png, 2), "Report 3-4. totals@2x.png");
    EXPECT_EQ(ShotEditorModel::exportFileName("", Format::jpeg, 1), "Shot.jpg");
    EXPECT_EQ(ShotEditorModel::exportFileName("A", Format::webp, 1.5), "A@1.5x.webp");
    EXPECT_EQ(ShotEditorModel::exportFileName("A", Format::pdf, 1), "A.pdf");
    // A title read off a page or named by a model: no line break, tab, bell or reordering reaches the file.
    EXPECT_EQ(ShotEditorModel::exportFileName(QStringLiteral("Two\nlines\tand\a bell\u202Egnp"), Format::png, 1),
              "Two lines and bellgnp.png");
    EXPECT_EQ(ShotEditorModel::exportFileName(QStringLiteral(".\r\n"), Format::png, 1), "Shot.png");
    for (const double bad : {0.0, -1.0, std::nan(""), 1e6, 0.2, 4.5})
        EXPECT_EQ(ShotEditorModel::safeExportScale(bad), 2) << bad;
    EXPECT_EQ(ShotEditorModel::safeExportScale(0.25), 0.25);
    EXPECT_EQ(ShotEditorModel::safeExportScale(4), 4);
}

TEST(ShotEditorOutput, EveryFormatIsWrittenFromTheOneRenderer) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    addMarks(*model);
    const QImage expected = *ShotOutput::render(model->shot(), fixture.picture, fixture.package, 1);
    for (const Format format : ShotImaging::availableFormats()) {
        SCOPED_TRACE(ShotImaging::rawValue(format).toStdString());
        model->setMessage(std::nullopt);
        model->exportShot(format, 1);
        ASSERT_TRUE(pumpUntil([&] { return model->message() && model->message() != "Exporting…"; }));
        const QString path = fixture.exportFolder + "/Settings page." + ShotImaging::fileExtension(format);
        EXPECT_EQ(*model->message(), "Exported Settings page." + ShotImaging::fileExtension(format) + ".");
        ASSERT_TRUE(QFile::exists(path));
        if (format == Format::pdf) {
            EXPECT_TRUE(FileOperations::readFile(path).startsWith("%PDF"));
            continue;
        }
        QImageReader reader(path);
        const QImage read = reader.read();
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), expected.size());
        if (format == Format::png) {
            EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
    // At 2x the picture doubles.
    model->exportShot(Format::png, 2);
    ASSERT_TRUE(pumpUntil([&] { return QFile::exists(fixture.exportFolder + "/Settings page@2x.png"); }));
    pumpUntil([&] { return model->message() != "Exporting…"; });
    EXPECT_EQ(QImageReader(fixture.exportFolder + "/Settings page@2x.png").size(), expected.size() * 2);
}

// Exports the shot as a PNG at 1x and reads it back.
QImage exported(ShotEditorFixture& fixture, ShotEditorModel& model, double scale = 1) {
    const QString path = fixture.exportFolder + (scale == 1 ? QStringLiteral("/Settings page.png") : QStringLiteral("/Settings page@2x.png"));
    QFile::remove(path);
    model.setMessage(std::nullopt);
    model.exportShot(Format::png, scale);
    pumpUntil([&] { return model.message() && model.message() != "Exporting…"; });
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// How many pixels of `area` differ between two pictures of one size.
int differing(const QImage& a, const QImage& b, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

TEST(ShotEditorOutput, TheLookChosenForNewShotsIsDrawnInThePreviewTheSizeAndEveryOutput) {
    ShotEditorFixture fixture;
    ShotStore::modify(ShotPackage(fixture.package), [](Shot& shot) { shot.lookID = PresetStore::builtInDefaultID; });
    fixture.presetLooks = ShotPresetLooks::over(PresetStore::builtInPresets());
    const ShotLook preset = *fixture.presetLooks(PresetStore::builtInDefaultID);
    ASSERT_FALSE(preset.isPlain());
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    EXPECT_EQ(model->shownLook(), preset);
    // The preset's padding sets the picture on a larger canvas, everywhere the shot is drawn.
    const QSize canvas = model->canvasSize(1);
    EXPECT_GT(canvas.width(), fixture.picture.width());
    EXPECT_GT(canvas.height(), fixture.picture.height());
    EXPECT_EQ(model->sizeLabel(), QStringLiteral("400 × 250 → %1 × %2").arg(canvas.width()).arg(canvas.height()));
    ASSERT_TRUE(model->preview());
    EXPECT_EQ(model->preview()->size(), canvas);
    const QImage file = exported(fixture, *model);
    ASSERT_EQ(file.size(), canvas);
    EXPECT_EQ(file, *ShotOutput::render(model->shot(), fixture.picture, fixture.package, 1, model->lookSources()));
    model->copyShot();
    ASSERT_TRUE(pumpUntil([&] { return !fixture.copiedImages.empty(); }));
    EXPECT_EQ(fixture.copiedImages.front().size(), canvas);
    // The first change of the look keeps the rest of the preset's look as the shot's own.
    model->editLook("Shadow", ShotEditorModel::Merge::never, [](ShotLook& look) { look.shadow = 0.2; });
    ASSERT_TRUE(model->shot().look);
    EXPECT_EQ(model->shot().look->background, preset.background);
    EXPECT_EQ(model->shot().look->padding, preset.padding);
}

TEST(ShotEditorOutput, TheLookTabsTextWatermarkIsInTheExportedPixelsAtEachPosition) {
    // Without brand kits, and with the user's kits, whose default one names the watermark first.
    for (const bool kits : {false, true}) {
        SCOPED_TRACE(kits ? "with brand kits" : "without brand kits");
        ShotEditorFixture fixture(drawnScreen({600, 400}));
        if (kits) fixture.brands = std::make_shared<BrandStore>(fixture.temp.path() + "/Support");
        std::unique_ptr<ShotEditorModel> model = fixture.open();
        ShotWatermarkSection section(*model, fixture.brands);
        section.findChild<QAbstractButton*>("shot.look.watermark")->click();
        ASSERT_TRUE(model->shownLook().watermark);
        section.findChild<QAbstractButton*>("shot.watermark.kind.text")->click();
        // The same look with nothing seen of the watermark (a kit would show its name).
        model->editLook("Watermark opacity", ShotEditorModel::Merge::never, [](ShotLook& look) { look.watermark->opacity = 0; });
        const QImage bare = exported(fixture, *model, 2);
        ASSERT_FALSE(bare.isNull());
        model->editLook("Watermark opacity", ShotEditorModel::Merge::never, [](ShotLook& look) { look.watermark->opacity = 0.5; });
        QTest::keyClicks(section.findChild<QLineEdit*>("shot.watermark.text"), "ACME DRAFT");
        EXPECT_EQ(model->shownLook().watermark->text, "ACME DRAFT");
        const int w = bare.width(), h = bare.height();
        const struct {
            const char* position;
            QRect where;
        } cases[] = {
            {"topLeft", QRect(0, 0, w / 3, h / 3)},          {"topRight", QRect(w * 2 / 3, 0, w / 3, h / 3)},
            {"center", QRect(w / 3, h / 3, w / 3, h / 3)},    {"bottomLeft", QRect(0, h * 2 / 3, w / 3, h / 3)},
            {"bottomRight", QRect(w * 2 / 3, h * 2 / 3, w / 3, h / 3)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.position);
            section.findChild<QAbstractButton*>(QStringLiteral("shot.watermark.position.") + c.position)->click();
            const QImage marked = exported(fixture, *model, 2);
            ASSERT_EQ(marked.size(), bare.size());
            // The watermark's pill lies in its third of the picture, and nowhere else.
            EXPECT_GT(differing(bare, marked, c.where), 800);
            EXPECT_EQ(differing(bare, marked, marked.rect()), differing(bare, marked, c.where));
        }
    }
}

TEST(ShotEditorOutput, CopyPutsTheRenderedShotOnTheClipboardEvenWhenReadOnly) {
    ShotEditorFixture fixture;
    std::unique_ptr<ShotEditorModel> model = fixture.open();
    addMarks(*model);
    const Shot shot = model->shot();
    model->copyShot();
    ASSERT_TRUE(pumpUntil([&] { return !fixture.copiedImages.empty(); }));
    EXPECT_EQ(model->message().value_or(""), "Copied the shot.");
    EXPECT_EQ(fixture.copiedImages.front(), *ShotOutput::render(shot, fixture.picture, fixture.package, std::nullopt));
    // A shot of a newer version cannot be edited here, but it can be copied.
    fixture.clock->advance(ShotEditorModel::autosaveDelaySeconds);
    QJsonObject stored = QJsonDocument::fromJson(fixture.shotBytes()).object();
    stored["formatVersion"] = 2;
    FileOperations::writeFileAtomically(fixture.shotFile(), QJsonDocument(stored).toJson());
    std::unique_ptr<ShotEditorModel> newer = fixture.open();
    ASSERT_TRUE(newer->isReadOnly());
    newer->copyShot();
    ASSERT_TRUE(pumpUntil([&] { return fixture.copiedImages.size() == 2; }));
    EXPECT_EQ(newer->message().value_or(""), "Copied the shot.");
    EXPECT_EQ(fixture.copiedImages.back(), fixture.copiedImages.front());
}

TEST(ShotEditorOutput, ReadTextIsTrimmedCountedAndCopied) {
    struct Case {
        QString read;
        std::optional<NRect> region;
        QString message;
        bool copied;
    };
    for (const Case& c : {Case{"  two   words \n", std::nullopt, "Copied 2 words as text.", true},
                          Case{"one", NRect{0.1, 0.1, 0.2, 0.2}, "Copied 1 word as text.", true},
                          Case{" \n ", NRect{0.1, 0.1, 0.2, 0.2}, "No text found there.", false},
                          Case{"", std::nullopt, "No text found in this shot.", false}}) {
        SCOPED_TRACE(c.message.toStdString());
        ShotEditorFixture fixture;
        fixture.text = c.read;
        std::unique_ptr<ShotEditorModel> model = fixture.open();
        model->copyText(c.region);
        EXPECT_EQ(model->message().value_or(""), "Reading the text…");
        ASSERT_TRUE(pumpUntil([&] { return model->message() != "Reading the text…"; }));
        EXPECT_EQ(model->message().value_or(""), c.message);
        EXPECT_EQ(fixture.copiedTexts.size(), c.copied ? 1 : 0);
        if (c.copied) {
            EXPECT_EQ(fixture.copiedTexts.front(), c.read.trimmed());
        }
    }
}

} // namespace
} // namespace vistrel
