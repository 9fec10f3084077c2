// The brand library over a store of the test's own: the listing after each change, names of new
// kits and copies, resets of the built-in kit, logo imports, a damaged kits file, and kits
// brought into an open video (also by "Add title and end cards", which takes the default kit).

#include "Vistrel/brands/BrandLibrary.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/timeline/CardsLane.h"
#include "tests/app/editor/EditorFixture.h"
#include "tests/support/QStringPrinter.h"
#include "core/support/FullDisk.h"

#include "Render/frame/CardPreview.h"
#include "VistrelCore/support/PackageFileResolver.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vistrel {
namespace {

const QString kUnreadable = QStringLiteral(
    "Your brand kits file couldn't be read, so it wasn't changed. Fix or remove brands.json in the Vistrel "
    "support folder.");

class BrandLibraryTest : public ::testing::Test {
protected:
    QTemporaryDir support;
    QTemporaryDir pictures;
    BrandStore store{support.path()};

    QString brandsFile() const { return support.filePath(QStringLiteral("brands.json")); }
    QString picture(const QString& name, QColor colour = Qt::red) const {
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = pictures.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG")) << name.toStdString();
        return path;
    }
    static QStringList names(const BrandLibrary& library) {
        QStringList list;
        for (const BrandPreset& kit : library.kits())
            list << kit.name;
        return list;
    }
};

TEST_F(BrandLibraryTest, WithoutAFileOnlyTheBuiltInKitIsListedAndIsTheDefault) {
    const BrandLibrary library(store);
    EXPECT_EQ(library.kits(), std::vector{BrandPreset::builtInDefault()});
    EXPECT_EQ(library.defaultID(), QStringLiteral("vistrel"));
    EXPECT_EQ(library.defaultKit(), BrandPreset::builtInDefault());
    EXPECT_FALSE(library.error());
    EXPECT_FALSE(library.kit(std::nullopt));
    EXPECT_FALSE(library.kit(QStringLiteral("VISTREL"))) << "ids match exactly";
}

TEST_F(BrandLibraryTest, NewKitsGetUniqueNamesAndCopiesKeepEverythingButIdAndName) {
    store.save(BrandPreset(QStringLiteral("a"), QStringLiteral("MY BRAND 2")));
    BrandLibrary library(store);
    EXPECT_EQ(library.newKit().name, QStringLiteral("My brand"));
    EXPECT_EQ(library.newKit().name, QStringLiteral("My brand 3")) << "MY BRAND 2 counts whatever its case";
    EXPECT_EQ(library.uniqueName(QStringLiteral("Harbor")), QStringLiteral("Harbor"));

    BrandPreset source(QStringLiteral("src"), QStringLiteral("Harbor"),
                       RGBAColor::parse(QStringLiteral("#102030")),
                       RGBAColor::parse(QStringLiteral("#405060")));
    source.logo = store.importLogo(picture(QStringLiteral("mark.png")));
    source.endHandle = QStringLiteral("@harbor");
    source.outroDuration = 7.5;
    source.formats = {AspectRatio::r1x1};
    source.watermarkShotsOn = true;
    ASSERT_TRUE(library.save(source));
    const BrandPreset copy = library.newKit(source);
    const BrandPreset twice = library.newKit(source);
    EXPECT_EQ(copy.name, QStringLiteral("Harbor copy"));
    EXPECT_EQ(twice.name, QStringLiteral("Harbor copy")) << "copies are not made unique";
    EXPECT_NE(copy.id, source.id);
    EXPECT_EQ(copy.id.size(), 36);
    BrandPreset same = copy;
    same.id = source.id;
    same.name = source.name;
    EXPECT_EQ(same, source) << "logo path, colours, texts, lengths, formats and watermark";
    EXPECT_EQ(library.kit(copy.id), copy) << "saved and listed";

    const QJsonArray stored = QJsonDocument::fromJson([&] {
                                  QFile file(brandsFile());
                                  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
                              }())
                                  .array();
    EXPECT_EQ(stored.first().toObject().value(QStringLiteral("id")).toString(), QStringLiteral("vistrel"))
        << "the file holds the built-in kit after the first save";
}

TEST_F(BrandLibraryTest, RemovingRestoresTheBuiltInKitAndMovesTheDefaultToIt) {
    BrandLibrary library(store);
    BrandPreset edited = BrandPreset::builtInDefault();
    edited.name = QStringLiteral("Ours");
    edited.primary = RGBAColor::parse(QStringLiteral("#00AA00"));
    const BrandPreset other = library.newKit();
    ASSERT_TRUE(library.save(edited));
    library.makeDefault(other.id);
    EXPECT_EQ(library.defaultID(), other.id);
    EXPECT_EQ(names(library), (QStringList{"Ours", "My brand"}));

    QSignalSpy removing(&library, &BrandLibrary::removing);
    library.remove(edited);
    EXPECT_EQ(removing.size(), 1);
    EXPECT_EQ(library.kits().front(), BrandPreset::builtInDefault()) << "factory values, first place";
    library.remove(other);
    EXPECT_EQ(library.defaultID(), QStringLiteral("vistrel"));
    EXPECT_EQ(names(library), (QStringList{"Vistrel"}));
}

TEST_F(BrandLibraryTest, LogosArePicturesCopiedUnderFreshNames) {
    BrandLibrary library(store);
    const struct {
        QString file;
        QString extension;
    } cases[] = {{QStringLiteral("Mark.PNG"), QStringLiteral("png")},
                 {QStringLiteral("mark"), QStringLiteral("png")}};
    for (const auto& c : cases) {
        const std::optional<QString> logo = library.importLogo(picture(c.file));
        ASSERT_TRUE(logo) << c.file.toStdString();
        EXPECT_TRUE(QFileInfo(*logo).fileName().contains(
            QRegularExpression(QStringLiteral("^logo-[0-9A-F]{8}\\.") + c.extension + QLatin1Char('$'))))
            << logo->toStdString();
        EXPECT_EQ(QFileInfo(*logo).absolutePath(), store.logosFolder());
    }
    EXPECT_FALSE(library.error());
    QFile svg(pictures.filePath(QStringLiteral("mark.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg/>");
    svg.close();
    EXPECT_FALSE(library.importLogo(svg.fileName()));
    EXPECT_EQ(library.error(),
              QStringLiteral("Couldn't use that logo: A logo must be a picture (PNG, JPEG, HEIC, "
                             "TIFF, GIF, WebP or BMP)."));
}

// A PNG whose header says `width` x `height` pixels, with no picture after it: what the reader
// learns of a picture's size before it would decode it.
QByteArray pngHeaderOf(quint32 width, quint32 height) {
    const auto crc = [](const QByteArray& bytes) {
        quint32 c = 0xffffffffu;
        for (const char byte : bytes) {
            c ^= quint8(byte);
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    const auto big = [](quint32 v) {
        const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    const QByteArray header = "IHDR" + big(width) + big(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    const QByteArray data = "IDAT" + QByteArray(8, '\xff');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + big(13) + header + big(crc(header)) + big(8) + data + big(crc(data)) +
           big(0) + "IEND" + big(crc("IEND"));
}

TEST_F(BrandLibraryTest, ALogoTooLargeToDrawOrUnreadableIsRefusedWithAMessage) {
    BrandLibrary library(store);
    const struct {
        const char* file;
        QByteArray bytes;
        QString said;
    } cases[] = {
        {"huge.png", pngHeaderOf(30000, 30000),
         QStringLiteral("Couldn't use that logo: the picture is too large (30000 × 30000 pixels).")},
        {"broken.png", pngHeaderOf(64, 64), QStringLiteral("Couldn't use that logo: the picture can't be read.")},
    };
    for (const auto& c : cases) {
        QFile file(pictures.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_FALSE(library.importLogo(file.fileName())) << c.file;
        EXPECT_EQ(library.error(), c.said);
        EXPECT_TRUE(QDir(store.logosFolder()).entryList(QDir::Files).isEmpty()) << "nothing is kept of it";
    }
}

TEST_F(BrandLibraryTest, ADamagedFileIsKeptAsideTheBuiltInKitListedAndEveryChangeRefused) {
    const QByteArray damaged = "[{\"id\": \"team\", \"name\": \"Team\"},";
    QFile file(brandsFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(damaged);
    file.close();

    BrandLibrary library(store);
    EXPECT_EQ(library.kits(), std::vector{BrandPreset::builtInDefault()});
    EXPECT_EQ(library.error(), kUnreadable) << "said at once, before any change";
    const QStringList asides = QDir(support.path()).entryList({QStringLiteral("brands.json.corrupt-*")});
    ASSERT_EQ(asides.size(), 1);

    EXPECT_FALSE(library.save(BrandPreset(QStringLiteral("n"), QStringLiteral("New"))));
    const BrandPreset added = library.newKit();
    EXPECT_FALSE(library.kit(added.id));
    library.remove(BrandPreset::builtInDefault());
    EXPECT_EQ(library.error(), kUnreadable);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged) << "never overwritten";
    file.close();

    // Once the file is gone, a save goes through and what was said of the file no longer shows.
    QFile::remove(brandsFile());
    EXPECT_TRUE(library.save(BrandPreset(QStringLiteral("n"), QStringLiteral("New"))));
    EXPECT_FALSE(library.error());
}

// Each change onto a full disk fails, says why and leaves the kits and the default as they were;
// the same change once there is room goes through and clears what was said.
TEST_F(BrandLibraryTest, AChangeOntoAFullDiskIsToldUntilALaterChangeGoesThrough) {
    const testing::FullDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no right to mount a small file system here";
    const struct {
        const char* label;
        std::function<bool(BrandLibrary&)> change;
        QString told;
    } cases[] = {
        {"a kit saved", [](BrandLibrary& library) { return library.save(BrandPreset("acme", "Acme Studio")); },
         QStringLiteral("Saving “brands.json” failed: No space left on device.")},
        {"the default kit chosen", [](BrandLibrary& library) { return library.makeDefault("acme"); },
         QStringLiteral("Saving “default-brand.txt” failed: No space left on device.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const BrandStore onDisk(disk.filePath(QString::fromUtf8(c.label)));
        onDisk.save(BrandPreset("acme", "Acme"));
        BrandLibrary library(onDisk);
        QSignalSpy changed(&library, &BrandLibrary::changed);
        disk.fill();
        EXPECT_FALSE(c.change(library));
        EXPECT_EQ(library.error(), c.told);
        EXPECT_GE(changed.size(), 1) << "the settings hear of it";
        EXPECT_EQ(names(library), (QStringList{"Vistrel", "Acme"}));
        EXPECT_EQ(library.defaultID(), QStringLiteral("vistrel"));
        disk.empty();
        EXPECT_TRUE(c.change(library));
        EXPECT_FALSE(library.error());
    }
}

class BrandLibraryEditorTest : public BrandLibraryTest {
protected:
    EditorFixture fixture;
    std::unique_ptr<EditorModel> model = fixture.open();
    const Project& project() const { return model->document().project(); }
};

TEST_F(BrandLibraryEditorTest, AKitIsOneNamedStepWithItsLogoCopiedIntoThePackage) {
    BrandLibrary library(store);
    BrandPreset kit(QStringLiteral("h"), QStringLiteral("Harbor"),
                    RGBAColor::parse(QStringLiteral("#0A64C8")), RGBAColor::parse(QStringLiteral("#F0B400")));
    kit.logo = store.importLogo(picture(QStringLiteral("mark.png")));
    kit.introDuration = 40;
    ASSERT_TRUE(library.save(kit));
    ASSERT_FALSE(project().cards);
    library.apply(kit, *model);
    ASSERT_TRUE(pumpUntil([&] { return project().cards.has_value(); }));
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Apply brand “Harbor”"));
    EXPECT_EQ(model->session().message(), QStringLiteral("Applied the “Harbor” brand kit."));
    const VideoCards& cards = *project().cards;
    EXPECT_FALSE(cards.title.enabled || cards.chapters.enabled || cards.end.enabled) << "switches untouched";
    EXPECT_EQ(cards.title.duration, 10) << "limited";
    EXPECT_EQ(cards.design.kitName, QStringLiteral("Harbor"));
    ASSERT_TRUE(cards.design.logo);
    EXPECT_TRUE(cards.design.logo->startsWith(QStringLiteral("brand-logo-")))
        << cards.design.logo->toStdString();
    EXPECT_TRUE(QFile::exists(QDir(fixture.folder).filePath(*cards.design.logo)));

    // Without its logo file the kit still applies, without a logo.
    QFile::remove(*kit.logo);
    kit.name = QStringLiteral("Harbor 2");
    library.apply(kit, *model);
    ASSERT_TRUE(pumpUntil([&] { return project().cards->design.kitName == QStringLiteral("Harbor 2"); }));
    EXPECT_FALSE(project().cards->design.logo);

    model->document().setPackageGone(true);
    const std::size_t steps = model->document().undoStack().size();
    library.apply(kit, *model);
    EXPECT_EQ(model->session().message(), model->document().editingBlockedReason());
    EXPECT_EQ(model->document().undoStack().size(), steps);
}

TEST_F(BrandLibraryEditorTest, TitleAndEndCardsComeInTheDefaultKitsColoursLogoAndTypeface) {
    BrandLibrary library(store);
    const QColor blue(10, 100, 200);
    BrandPreset kit(QStringLiteral("h"), QStringLiteral("Harbor"),
                    RGBAColor::parse(QStringLiteral("#0A64C8")), RGBAColor::parse(QStringLiteral("#0A64C8")));
    kit.logo = store.importLogo(picture(QStringLiteral("mark.png"), QColor(255, 0, 255)));
    kit.font = CardFont::named(QStringLiteral("Noto Serif"));
    kit.titleStyle = TitleCardStyle::bold;
    ASSERT_TRUE(library.save(kit));
    library.makeDefault(kit.id);

    CardsLane::addTitleAndEndCards(*model, store);
    ASSERT_TRUE(pumpUntil([&] { return project().cards.has_value(); }));
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Add title and end cards"));
    EXPECT_EQ(model->document().undoStack().size(), 1u) << "one step";
    const VideoCards& cards = *project().cards;
    EXPECT_TRUE(cards.title.enabled && cards.end.enabled);
    EXPECT_EQ(cards.design.kitID, kit.id);
    EXPECT_EQ(cards.design.font, kit.font);
    ASSERT_TRUE(cards.design.logo);

    // The drawn cards carry the kit: its colour fills the bold title card, the logo shows on the
    // end card.
    const std::optional<QImage> title =
        CardPreview::render(project(), fixture.folder, CardSpan::Kind::Type::title, 360);
    ASSERT_TRUE(title);
    int kitPixels = 0;
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <
               40;
    };
    for (int y = 0; y < title->height(); y += 4)
        for (int x = 0; x < title->width(); x += 4)
            if (near(title->pixelColor(x, y), blue)) ++kitPixels;
    EXPECT_GT(kitPixels, title->width() * title->height() / 16 / 4)
        << "a quarter of the card in the kit's colour";
    const std::optional<QImage> end =
        CardPreview::render(project(), fixture.folder, CardSpan::Kind::Type::end, 360);
    ASSERT_TRUE(end);
    int logoPixels = 0;
    for (int y = 0; y < end->height(); ++y)
        for (int x = 0; x < end->width(); ++x)
            if (near(end->pixelColor(x, y), QColor(255, 0, 255))) ++logoPixels;
    EXPECT_GT(logoPixels, 20) << "the logo is drawn on the end card";

    // A video with cards keeps its own design.
    model->document().undo();
    model->edits().editCards(QStringLiteral("Own"), [](VideoCards& own) { own.chapters.enabled = true; });
    CardsLane::addTitleAndEndCards(*model, store);
    EXPECT_EQ(model->document().lastUndoName(), QStringLiteral("Add title and end cards"));
    EXPECT_FALSE(project().cards->design.kitID);
}

} // namespace
} // namespace vistrel
