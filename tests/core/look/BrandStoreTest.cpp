#include "VistrelCore/look/BrandStore.h"
#include "VistrelCore/support/EncodingError.h"
#include "VistrelCore/support/FileSystemError.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <limits>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

const QString kUnreadableMessage = QStringLiteral(
    "Your brand kits file couldn't be read, so it wasn't changed. Fix or remove brands.json in the Vistrel "
    "support folder.");

class BrandStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    BrandStore store{dir.path() + "/support"};

    QString supportPath(const QString& name) const { return store.supportFolder() + "/" + name; }

    void writeFile(const QString& path, const QByteArray& data) const {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    QByteArray readFile(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeBrands(const QJsonArray& kits) const {
        writeFile(supportPath("brands.json"), QJsonDocument(kits).toJson());
    }
    QJsonArray storedBrands() const {
        return QJsonDocument::fromJson(readFile(supportPath("brands.json"))).array();
    }

    static QJsonObject kit(const QString& id, const QString& name, const QString& logo = {}) {
        QJsonObject o{{"id", id}, {"name", name}};
        if (!logo.isEmpty()) o.insert("logo", logo);
        return o;
    }
    static QStringList ids(const std::vector<BrandPreset>& presets) {
        QStringList list;
        for (const BrandPreset& preset : presets)
            list << preset.id;
        return list;
    }
};

} // namespace

TEST_F(BrandStoreTest, WithoutFilesOnlyTheBuiltInKitExists) {
    EXPECT_EQ(store.brands(), std::vector{BrandPreset::builtInDefault()});
    EXPECT_EQ(store.defaultBrandID(), "vistrel");
    EXPECT_EQ(store.defaultBrand(), BrandPreset::builtInDefault());
    EXPECT_FALSE(store.brand("nope"));
}

TEST_F(BrandStoreTest, ListsTheBuiltInKitFirstAndEachIdOnce) {
    writeBrands({kit("B", "Beta"), QJsonObject{{"id", "X"}}, kit("A", "Alpha"), kit("B", "Second beta"), 7});
    const auto presets = store.brands();
    EXPECT_EQ(ids(presets), (QStringList{"vistrel", "B", "A"}));
    EXPECT_EQ(presets[1].name, "Beta");

    writeBrands({kit("B", "Beta"), kit("vistrel", "Ours"), kit("A", "Alpha")});
    EXPECT_EQ(ids(store.brands()), (QStringList{"B", "vistrel", "A"}));
    EXPECT_EQ(store.brand("vistrel")->name, "Ours");
}

TEST_F(BrandStoreTest, UnreadableFileIsNeverReplaced) {
    const QByteArray contents[] = {"not json {", R"({"id": "A", "name": "Alpha"})", ""};
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"save", [&] { store.save(BrandPreset("N", "New")); }},
        {"remove", [&] { store.remove("vistrel"); }},
        {"write", [&] { store.write({}); }},
    };
    for (const QByteArray& content : contents) {
        writeFile(supportPath("brands.json"), content);
        EXPECT_EQ(store.brands(), std::vector{BrandPreset::builtInDefault()});
        for (const auto& [name, change] : writes) {
            try {
                change();
                ADD_FAILURE() << name << " went ahead over " << content.constData();
            } catch (const BrandStoreError& error) {
                EXPECT_EQ(error.kind(), BrandStoreError::Kind::unreadable) << name;
                EXPECT_EQ(error.description(), kUnreadableMessage) << name;
            }
            EXPECT_EQ(readFile(supportPath("brands.json")), content) << name;
        }
        EXPECT_FALSE(QFile::exists(supportPath("brands.json.bak")));
    }
}

TEST_F(BrandStoreTest, SaveStoresTheBuiltInKitAndKeepsABackupOfUndecodableKits) {
    writeBrands({kit("G", "Good"), QJsonObject{{"id", "N"}}});
    const QByteArray before = readFile(supportPath("brands.json"));
    EXPECT_EQ(ids(store.brands()), (QStringList{"vistrel", "G"}));

    store.save(BrandPreset("S", "Saved"));
    EXPECT_EQ(ids(store.brands()), (QStringList{"vistrel", "G", "S"}));
    EXPECT_EQ(storedBrands().size(), 3);
    EXPECT_EQ(readFile(supportPath("brands.json.bak")), before);

    // Replacing keeps the kit's place; with nothing left to lose no new backup is made.
    QFile::remove(supportPath("brands.json.bak"));
    BrandPreset renamed("G", "Great");
    store.save(renamed);
    EXPECT_EQ(store.brands()[1], renamed);
    EXPECT_FALSE(QFile::exists(supportPath("brands.json.bak")));
}

TEST_F(BrandStoreTest, ASaveThatLosesKitsKeepsABackup) {
    const struct {
        const char* name;
        QJsonArray stored;
        std::function<void()> change;
    } cases[] = {
        // The second kit of id "B" is hidden by the first and would be gone once the list is saved.
        {"duplicate ids", {kit("B", "Beta"), kit("B", "Second beta")}, [&] { store.save(BrandPreset("S", "Saved")); }},
        {"shorter list", {kit("A", "Alpha"), kit("B", "Beta")}, [&] { store.write({BrandPreset("A", "Alpha")}); }},
        {"removal", {kit("A", "Alpha"), kit("B", "Beta")}, [&] { store.remove("B"); }},
    };
    for (const auto& c : cases) {
        QFile::remove(supportPath("brands.json.bak"));
        writeBrands(c.stored);
        const QByteArray before = readFile(supportPath("brands.json"));
        c.change();
        EXPECT_EQ(readFile(supportPath("brands.json.bak")), before) << c.name;
    }
}

TEST_F(BrandStoreTest, SavingKeepsTheStoredLogosOfOtherKits) {
    // The logos point into the logos folder of a support folder that has since moved.
    const QString oldLogo = dir.path() + "/old-support/Brand Logos/logo-12345678.png";
    writeBrands({kit("A", "Alpha", oldLogo), kit("B", "Beta", "relative/logo.png")});
    EXPECT_FALSE(store.brand("A")->logo);

    store.save(BrandPreset("C", "Gamma"));
    store.remove("B");
    const QJsonArray stored = storedBrands();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[1].toObject().value("logo").toString(), oldLogo);
}

TEST_F(BrandStoreTest, ListsOnlyLogosLyingInTheLogosFolder) {
    const QString folder = store.logosFolder();
    writeFile(folder + "/logo-good.png", "png");
    writeFile(folder + "/sub/logo.png", "png");
    writeFile(dir.path() + "/outside.png", "png");
    writeFile(folder + "/notes.txt", "txt");
    ASSERT_TRUE(QFile::link(dir.path() + "/outside.png", folder + "/link.png"));
    ASSERT_TRUE(QFile::link(folder + "/logo-good.png", folder + "/alias.png"));

    const struct {
        QString logo;
        bool kept;
    } cases[] = {
        {folder + "/logo-good.png", true},     {folder + "/sub/../logo-good.png", true},
        {folder + "/LOGO-GOOD.PNG.png", true}, // not there yet: existence is not checked
        {folder + "/alias.png", true},         {"Brand Logos/logo-good.png", false},
        {folder + "/sub/logo.png", false},     {dir.path() + "/outside.png", false},
        {folder + "/notes.txt", false},        {folder + "/link.png", false},
        {folder + "/../outside.png", false},
    };
    for (const auto& c : cases) {
        writeBrands({kit("K", "Kit", c.logo)});
        const std::optional<QString> listed = store.brand("K")->logo;
        EXPECT_EQ(listed, c.kept ? std::optional(c.logo) : std::nullopt) << c.logo.toStdString();
    }
}

TEST_F(BrandStoreTest, DefaultIdIsTrimmedAndMustNameAKit) {
    writeBrands({kit("A", "Alpha")});
    const struct {
        QByteArray stored;
        const char* expected;
    } cases[] = {{"A\n", "A"}, {" A ", "A"}, {"Z", "vistrel"}, {"a", "vistrel"}, {"\xff\xfe", "vistrel"}};
    for (const auto& c : cases) {
        writeFile(supportPath("default-brand.txt"), c.stored);
        EXPECT_EQ(store.defaultBrandID(), c.expected) << c.stored.constData();
    }
    store.setDefaultBrandID("A");
    EXPECT_EQ(readFile(supportPath("default-brand.txt")), "A");
    EXPECT_EQ(store.defaultBrand().name, "Alpha");
}

TEST_F(BrandStoreTest, RemovingTheDefaultKitFallsBackToTheBuiltInKit) {
    writeBrands({kit("A", "Alpha"), kit("B", "Beta")});
    store.setDefaultBrandID("A");
    store.remove("A");
    EXPECT_EQ(ids(store.brands()), (QStringList{"vistrel", "B"}));
    EXPECT_EQ(store.defaultBrandID(), "vistrel");

    // Removing the built-in kit while it is not stored changes nothing lasting.
    store.remove("vistrel");
    EXPECT_EQ(ids(store.brands()), (QStringList{"vistrel", "B"}));
}

TEST_F(BrandStoreTest, FailedWritesReachTheCaller) {
    writeFile(dir.path() + "/blocked", "a file where the support folder should be");
    const BrandStore blocked(dir.path() + "/blocked");
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"setDefaultBrandID", [&] { blocked.setDefaultBrandID("A"); }},
        {"save", [&] { blocked.save(BrandPreset("A", "Alpha")); }},
    };
    for (const auto& [name, change] : writes) {
        try {
            change();
            ADD_FAILURE() << name << " reported success";
        } catch (const FileSystemError& error) {
            EXPECT_FALSE(error.description().isEmpty()) << name;
        }
    }

    BrandPreset broken("B", "Broken");
    broken.introDuration = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(store.save(broken), EncodingError);
    EXPECT_FALSE(QFile::exists(supportPath("brands.json")));
}

TEST_F(BrandStoreTest, ImportsPicturesOnly) {
    writeFile(dir.path() + "/Logo.PNG", "png");
    writeFile(dir.path() + "/mark", "png");
    writeFile(dir.path() + "/doc.pdf", "pdf");

    const QRegularExpression copyName(QStringLiteral("^logo-[0-9A-F]{8}\\.(png)$"));
    for (const char* source : {"/Logo.PNG", "/mark"}) {
        const QString copy = store.importLogo(dir.path() + source);
        EXPECT_TRUE(QFileInfo(copy).isAbsolute());
        EXPECT_EQ(QFileInfo(copy).absolutePath(), store.logosFolder());
        EXPECT_TRUE(copyName.match(QFileInfo(copy).fileName()).hasMatch()) << copy.toStdString();
        EXPECT_EQ(readFile(copy), "png");
        EXPECT_EQ(store.validLogoPath(copy), copy);
    }
    EXPECT_TRUE(QFile::exists(dir.path() + "/Logo.PNG"));

    const auto before = QDir(store.logosFolder()).entryList(QDir::Files);
    try {
        store.importLogo(dir.path() + "/doc.pdf");
        ADD_FAILURE() << "imported a PDF";
    } catch (const BrandStoreError& error) {
        EXPECT_EQ(error.kind(), BrandStoreError::Kind::notAPicture);
        EXPECT_EQ(error.description(), "A logo must be a picture (PNG, JPEG, HEIC, TIFF, GIF, WebP or BMP).");
    }
    EXPECT_THROW(store.importLogo(dir.path() + "/missing.jpg"), FileSystemError);
    EXPECT_EQ(QDir(store.logosFolder()).entryList(QDir::Files), before);
}

TEST_F(BrandStoreTest, DefaultStoreLivesInTheSupportFolder) {
    const QByteArray saved = qgetenv("VISTREL_SUPPORT_DIR");
    qputenv("VISTREL_SUPPORT_DIR", QFile::encodeName(dir.path() + "/env-support"));
    const BrandStore standard = BrandStore::inSupportFolder();
    saved.isNull() ? qunsetenv("VISTREL_SUPPORT_DIR") : qputenv("VISTREL_SUPPORT_DIR", saved);
    EXPECT_EQ(standard.supportFolder(), dir.path() + "/env-support");
}

TEST_F(BrandStoreTest, MatchesByIdOrNameIgnoringCase) {
    writeBrands({kit("ABC-1", "Acme"), kit("acme", "Other"), kit("X", "abc-1")});
    EXPECT_EQ(store.brandMatching("  aCME \n")->id, "ABC-1");
    EXPECT_EQ(store.brandMatching("abc-1")->id, "ABC-1");
    EXPECT_EQ(store.brandMatching("other")->id, "acme");
    EXPECT_EQ(store.brandMatching("VISTREL")->id, "vistrel");
    EXPECT_FALSE(store.brandMatching("none"));
    EXPECT_FALSE(store.brand("abc-1"));
}

TEST_F(BrandStoreTest, ADamagedFileIsKeptAsideOnceWhateverTouchesIt) {
    const QByteArray damaged = "[{\"id\": \"A\", \"name\": \"Alpha\"";
    writeFile(supportPath("brands.json"), damaged);
    const auto asides = [&] {
        return QDir(store.supportFolder()).entryList({QStringLiteral("brands.json.corrupt-*")}, QDir::Files);
    };
    EXPECT_TRUE(store.brandsFileDamaged());
    EXPECT_THROW(store.save(BrandPreset("N", "New")), BrandStoreError);
    EXPECT_TRUE(store.brandsFileDamaged());
    ASSERT_EQ(asides().size(), 1) << "one copy of one content";
    EXPECT_EQ(readFile(supportPath(asides().front())), damaged);
    EXPECT_EQ(readFile(supportPath("brands.json")), damaged) << "the file itself is left alone";

    writeBrands({kit("A", "Alpha")});
    EXPECT_FALSE(store.brandsFileDamaged());
    QFile::remove(supportPath("brands.json"));
    EXPECT_FALSE(store.brandsFileDamaged()) << "a missing file is no damage";
}
