// The names the windows show for the built-in catalogues: ids matched exactly, what an item
// outside a table stores, and the few names that do not follow the wallpapers' rule.

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/brands/CardStyleNames.h"
#include "tests/support/QStringPrinter.h"

#include "VistrelCore/library/PresetStore.h"
#include "VistrelCore/look/props/PropLibrary.h"
#include "VistrelCore/look/props/PropNames.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vistrel {
namespace {

// Every case of an enumeration by its stored text: a name of its own that is not that text.
template <typename Enum, typename Name> void expectEveryCaseNamed(const char* catalogue, Name name) {
    QSet<QString> names;
    for (const auto& entry : kEnumTexts<Enum>) {
        const QString shown = name(entry.value);
        const QString stored = QString::fromLatin1(entry.text);
        EXPECT_FALSE(shown.isEmpty()) << catalogue << ": " << entry.text;
        EXPECT_NE(shown, stored) << catalogue << ": " << entry.text << " shows its id";
        names.insert(shown);
    }
    EXPECT_EQ(names.size(), qsizetype(kEnumTexts<Enum>.size())) << catalogue << ": two cases share a name";
}

TEST(CatalogNames, EveryCatalogueIdHasADisplayNameThatIsNotTheId) {
    expectEveryCaseNamed<CursorTheme>("cursor themes", [](auto c) { return CatalogNames::localizedName(c); });
    expectEveryCaseNamed<CursorStyle::ClickEffect>("click effects",
                                                   [](auto c) { return CatalogNames::localizedName(c); });
    expectEveryCaseNamed<CameraStyle::Anchor>("camera places",
                                              [](auto c) { return CatalogNames::localizedName(c); });
    expectEveryCaseNamed<LayoutSegment::Layout>("layouts",
                                                [](auto c) { return CatalogNames::localizedName(c); });
    expectEveryCaseNamed<TextPosition>("text positions",
                                       [](auto c) { return CatalogNames::localizedName(c); });
    expectEveryCaseNamed<DeviceFrame>("device frames", [](auto c) { return CatalogNames::localizedName(c); });
    expectEveryCaseNamed<PausePreset>("pause strengths",
                                      [](auto c) { return CatalogNames::localizedName(c); });
    expectEveryCaseNamed<NiloPlannerKind>("planner kinds",
                                          [](auto c) { return CatalogNames::localizedName(c); });
    expectEveryCaseNamed<ShotCaptureMode>("shot modes",
                                          [](auto c) { return CatalogNames::localizedName(c); });
    expectEveryCaseNamed<TitleCardStyle>("title card styles",
                                         [](auto c) { return CardStyleNames::localizedName(c); });
    expectEveryCaseNamed<ChapterCardStyle>("chapter card styles",
                                           [](auto c) { return CardStyleNames::localizedName(c); });
    expectEveryCaseNamed<ChapterCardMode>("chapter modes",
                                          [](auto c) { return CardStyleNames::localizedName(c); });

    QSet<QString> privateItems;
    for (PIIDetector::Kind kind : PIIDetector::kAllKinds)
        privateItems.insert(CatalogNames::pluralName(kind));
    EXPECT_EQ(privateItems.size(), qsizetype(PIIDetector::kAllKinds.size()));
    EXPECT_FALSE(privateItems.contains(QString())) << "every kind of private item has a name";

    for (PropKind prop : PropLibrary::all()) {
        const QString id = prop.id;
        prop.name = QStringLiteral("stored");
        EXPECT_NE(PropNames::title(prop), QStringLiteral("stored"))
            << id.toStdString() << " has no name of its own";
        EXPECT_NE(PropNames::title(prop), id) << id.toStdString();
    }

    // Built-in items answer their table's name, never the stored one put in to tell them apart.
    const QString stored = QStringLiteral("stored");
    int wallpapers = 0;
    for (Wallpaper wallpaper : Wallpaper::all()) {
        wallpaper.name = stored;
        const QString shown = CatalogNames::localizedName(wallpaper);
        EXPECT_NE(shown, stored) << wallpaper.id.toStdString() << " has no name of its own";
        EXPECT_NE(shown, wallpaper.id) << wallpaper.id.toStdString();
        ++wallpapers;
    }
    EXPECT_EQ(wallpapers, 102) << "the ninety and the twelve patterns";
    for (LayoutTemplate each : LayoutTemplate::builtIn()) {
        each.name = stored;
        each.summary = stored;
        EXPECT_NE(CatalogNames::localizedName(each), stored) << each.id.toStdString();
        EXPECT_FALSE(CatalogNames::localizedSummary(each).contains(stored)) << each.id.toStdString();
    }
    for (ProjectType type : ProjectType::builtIns()) {
        type.name = stored;
        type.summary = stored;
        EXPECT_NE(CatalogNames::localizedName(type), stored) << type.id.toStdString();
        EXPECT_NE(CatalogNames::localizedSummary(type), stored) << type.id.toStdString();
        for (const QString& chip : CatalogNames::chips(type, PresetStore()))
            EXPECT_FALSE(chip.isEmpty()) << type.id.toStdString();
    }
}

TEST(CatalogNames, CasesHaveTheirNames) {
    EXPECT_EQ(CatalogNames::localizedName(CursorTheme::system), QStringLiteral("System"));
    EXPECT_EQ(CatalogNames::localizedName(CursorTheme::vistrel), QStringLiteral("Vistrel"));
    EXPECT_EQ(CatalogNames::localizedName(CursorTheme::retro), QStringLiteral("Retro"));
    EXPECT_EQ(CatalogNames::localizedName(CursorStyle::ClickEffect::spark), QStringLiteral("Vistrel spark"));
    EXPECT_EQ(CatalogNames::localizedName(CursorStyle::ClickEffect::none), QStringLiteral("None"));
    EXPECT_EQ(CatalogNames::localizedName(CameraStyle::Anchor::topCenter), QStringLiteral("Top centre"));
    EXPECT_EQ(CatalogNames::localizedName(CameraStyle::Anchor::center), QStringLiteral("Centre"));
    EXPECT_EQ(CatalogNames::localizedName(LayoutSegment::Layout::sideBySide), QStringLiteral("Split screen"));
    EXPECT_EQ(CatalogNames::localizedLabel(AspectRatio::r4x5), QStringLiteral("4:5"));
    EXPECT_EQ(CatalogNames::localizedLabel(AspectRatio::source), QStringLiteral("Source"));
}

TEST(CatalogNames, LayoutTemplatesReadTheirAspectAndDescription) {
    const auto summaryOf = [](const char* id) {
        const LayoutTemplate* found = LayoutTemplate::builtIn(QString::fromLatin1(id));
        EXPECT_TRUE(found) << id;
        return found ? CatalogNames::localizedSummary(*found) : QString();
    };
    EXPECT_EQ(summaryOf("talking-head-intro"), QStringLiteral("16:9 \u00B7 5 s full camera, then bubble"));
    EXPECT_EQ(summaryOf("reels-camera-top"), QStringLiteral("9:16 \u00B7 camera above the screen"));
    EXPECT_EQ(CatalogNames::localizedName(*LayoutTemplate::builtIn(QStringLiteral("shorts-bubble"))),
              QStringLiteral("Shorts \u00B7 bubble"));
    for (const LayoutTemplate& each : LayoutTemplate::builtIn())
        EXPECT_EQ(CatalogNames::localizedSummary(each), each.summary) << "the stored English summary agrees";

    LayoutTemplate own;
    own.id = QStringLiteral("my-own");
    own.name = QStringLiteral("Mine");
    own.summary = QStringLiteral("camera left");
    EXPECT_EQ(CatalogNames::localizedName(own), QStringLiteral("Mine"));
    EXPECT_EQ(CatalogNames::localizedSummary(own), QStringLiteral("camera left"))
        << "no aspect label in front";
}

TEST(CatalogNames, ProjectTypesByIdAndACustomTypeKeepsItsOwnWords) {
    const std::vector<ProjectType>& builtIn = ProjectType::builtIns();
    ASSERT_FALSE(builtIn.empty());
    for (const ProjectType& type : builtIn) {
        EXPECT_EQ(CatalogNames::localizedName(type), type.name) << type.id.toStdString();
        EXPECT_EQ(CatalogNames::localizedSummary(type), type.summary) << type.id.toStdString();
    }
    ProjectType custom = builtIn.front();
    custom.builtIn = false;
    custom.name = QStringLiteral("Our demos");
    custom.summary = QStringLiteral("Ours.");
    EXPECT_EQ(custom.id, QStringLiteral("type.demo"));
    EXPECT_EQ(CatalogNames::localizedSummary(custom), QStringLiteral("Ours."));
    EXPECT_EQ(CatalogNames::localizedName(custom), QStringLiteral("Our demos"));
    EXPECT_EQ(CatalogNames::projectTypeName(custom.id), QStringLiteral("Product demo"));
    EXPECT_FALSE(CatalogNames::projectTypeName(QStringLiteral("type.other")));
}

// Marks every catalogue text it is asked for, so a test sees which texts went through the
// catalogue and which were shown as stored.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* text, const char*, int) const override {
        if (QLatin1String(context) != QLatin1String("vistrel::CatalogNames")) return {};
        return QStringLiteral("«%1»").arg(QString::fromUtf8(text));
    }
};

TEST(CatalogNames, TagsShowTheSampleAndBuiltInTypesInTheUsersWordsAndEverythingElseAsTyped) {
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    std::vector<ProjectType> types = ProjectType::builtIns();
    ASSERT_EQ(types.front().id, QStringLiteral("type.demo"));
    // A built-in type stored under the name of another language, and a custom type named like the
    // tutorial type.
    types.front().name = QStringLiteral("Produktdemo");
    ProjectType custom = types.at(1);
    custom.builtIn = false;
    custom.id = QStringLiteral("custom.1");
    types.insert(types.begin(), custom);
    const QString sample = QStringLiteral("Sample recording");
    struct Case {
        QString tag;
        QString captured;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("Sample"), sample, QStringLiteral("«Sample»")},
        // Only the sample's own tag: the same word on another project is the user's.
        {QStringLiteral("Sample"), QStringLiteral("Display"), QStringLiteral("Sample")},
        {QStringLiteral("Produktdemo"), QStringLiteral("Display"), QStringLiteral("«Product demo»")},
        // A custom type of that name wins over the built-in one.
        {custom.name, QStringLiteral("Display"), custom.name},
        {QStringLiteral("Social clip"), sample, QStringLiteral("«Social clip»")},
        {QStringLiteral("social clip"), sample, QStringLiteral("social clip")},
        {QStringLiteral("Release notes"), QStringLiteral("Display"), QStringLiteral("Release notes")},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CatalogNames::displayTag(test.tag, test.captured, types), test.shown)
            << test.tag.toStdString() << " on " << test.captured.toStdString();
    QCoreApplication::removeTranslator(&marking);
}

TEST(CatalogNames, WallpapersFollowTheirRuleButSix) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"deep-sea", "Deep sea"},
        {"solid-snow", "Snow"},
        {"solid-violet", "Vistrel violet"},
        {"lavender", "Lavender haze"},
        {"rose", "Ros\u00E9"},
        {"felt", "Felt green"},
        {"solid-ink", "Inkwell"},
        {"solid-midnight", "Midnight blue"},
        {"tropic-dusk", "Tropic dusk"},
    };
    for (const auto& [id, name] : cases) {
        Wallpaper wallpaper;
        wallpaper.id = id;
        wallpaper.name = QStringLiteral("stored");
        EXPECT_EQ(CatalogNames::localizedName(wallpaper), name) << id.toStdString();
    }
    Wallpaper other;
    other.id = QStringLiteral("not-built-in");
    other.name = QStringLiteral("Stored name");
    EXPECT_EQ(CatalogNames::localizedName(other), QStringLiteral("Stored name"));
}

ProjectType typeWith(std::vector<ProjectType::Output> outputs, ProjectType::Capture capture, bool captions,
                     bool guide, std::optional<double> maxDuration = std::nullopt) {
    ProjectType type = ProjectType::builtIns().front();
    type.outputs = std::move(outputs);
    type.capture = capture;
    type.captions = captions;
    type.guide = guide;
    type.privacyScan = false;
    type.maxDuration = maxDuration;
    return type;
}

TEST(CatalogNames, ProjectTypeChipsAndShortSummaries) {
    using Output = ProjectType::Output;
    using Capture = ProjectType::Capture;
    const PresetStore presets;
    const QString dot = QStringLiteral(" \u00B7 ");

    const ProjectType tall = typeWith({Output::vertical, Output::landscape}, Capture::current, true, false);
    const QString camera =
        tall.recordingPreset(presets).useCamera ? QStringLiteral("Camera") : QStringLiteral("No camera");
    EXPECT_EQ(CatalogNames::chips(tall, presets), (QStringList{QStringLiteral("9:16"), QStringLiteral("16:9"),
                                                               camera, QStringLiteral("Captions")}));
    EXPECT_EQ(CatalogNames::shortSummary(tall),
              QStringLiteral("9:16") + dot + QStringLiteral("word captions"));

    const ProjectType guided = typeWith({Output::vertical}, Capture::current, true, true);
    EXPECT_EQ(CatalogNames::shortSummary(guided), QStringLiteral("9:16") + dot + QStringLiteral("guide"))
        << "captions are not named beside the guide";

    const ProjectType window = typeWith({Output::square}, Capture::window, true, false);
    EXPECT_EQ(CatalogNames::shortSummary(window),
              QStringLiteral("Window") + dot + QStringLiteral("captions"));
    EXPECT_TRUE(CatalogNames::chips(window, presets).contains(QStringLiteral("Window")));

    const ProjectType bare = typeWith({}, Capture::iPhone, false, false);
    EXPECT_EQ(CatalogNames::chips(bare, presets), (QStringList{QStringLiteral("iPhone"), camera}));
    EXPECT_EQ(CatalogNames::shortSummary(bare), QStringLiteral("16:9"));

    // Whole seconds, cut toward zero; a limit that is no number or endless still reads as a count.
    const std::vector<std::pair<double, QString>> limits = {
        {30, QStringLiteral("\u2264 30 s")},
        {29.99, QStringLiteral("\u2264 29 s")},
        {90.5, QStringLiteral("\u2264 90 s")},
        {std::numeric_limits<double>::quiet_NaN(), QStringLiteral("\u2264 0 s")},
        {std::numeric_limits<double>::infinity(), QStringLiteral("\u2264 9223372036854775807 s")},
    };
    for (const auto& [seconds, text] : limits) {
        const ProjectType limited = typeWith({Output::landscape}, Capture::current, false, false, seconds);
        EXPECT_EQ(CatalogNames::chips(limited, presets).last(), text) << seconds;
        EXPECT_EQ(CatalogNames::shortSummary(limited), QStringLiteral("16:9") + dot + text) << seconds;
    }

    // In English the built-in types read exactly as the core writes them.
    for (const ProjectType& type : ProjectType::builtIns()) {
        EXPECT_EQ(CatalogNames::chips(type, presets), type.badges(presets)) << type.id.toStdString();
        EXPECT_EQ(CatalogNames::shortSummary(type), type.plainSummary()) << type.id.toStdString();
    }
}

TEST(CatalogNames, ACopyIsNamedAfterTheShownNameOfABuiltInTypeOnly) {
    const auto tutorial =
        std::find_if(ProjectType::builtIns().begin(), ProjectType::builtIns().end(),
                     [](const ProjectType& t) { return t.id == QLatin1String("type.tutorial"); });
    ASSERT_NE(tutorial, ProjectType::builtIns().end());
    const ProjectType copy = CatalogNames::duplicated(*tutorial);
    EXPECT_EQ(copy.name, QStringLiteral("Tutorial + guide copy"));
    EXPECT_FALSE(copy.builtIn);
    EXPECT_NE(copy.id, tutorial->id);
    EXPECT_NE(CatalogNames::duplicated(*tutorial).id, copy.id) << "every copy has a fresh id";
    ProjectType same = copy;
    same.id = tutorial->id;
    same.name = tutorial->name;
    same.builtIn = true;
    EXPECT_EQ(same, *tutorial) << "every other field is copied";

    ProjectType custom = *tutorial;
    custom.builtIn = false;
    custom.id = QStringLiteral("type.demo");
    custom.name = QStringLiteral("Our demos");
    custom.summary = QStringLiteral("Ours.");
    EXPECT_EQ(CatalogNames::duplicated(custom).name, QStringLiteral("Our demos copy"));
    EXPECT_EQ(CatalogNames::duplicated(custom).summary, QStringLiteral("Ours."));
}

TEST(CatalogNames, LookSummariesPlaceTheCamera) {
    using Layout = LayoutSegment::Layout;
    struct Case {
        AspectRatio aspect;
        Layout layout;
        bool cameraFirst;
        bool withCamera;
        const char* text;
    };
    const Case cases[] = {
        {AspectRatio::r9x16, Layout::pictureInPicture, false, true, "9:16 \u00B7 camera bottom right"},
        {AspectRatio::r4x5, Layout::sideBySide, true, true, "4:5 \u00B7 split, camera top"},
        {AspectRatio::r9x16, Layout::sideBySide, false, true, "9:16 \u00B7 split, camera bottom"},
        {AspectRatio::r1x1, Layout::sideBySide, true, true, "1:1 \u00B7 split, camera left"},
        {AspectRatio::r16x9, Layout::sideBySide, false, true, "16:9 \u00B7 split, camera right"},
        {AspectRatio::r16x9, Layout::cameraOnly, false, true, "16:9 \u00B7 camera only"},
        {AspectRatio::source, Layout::screenOnly, false, true, "Source \u00B7 screen only"},
        {AspectRatio::r4x3, Layout::pictureInPicture, false, false, "4:3 \u00B7 no camera"},
    };
    for (const Case& c : cases) {
        Look look;
        look.aspect = c.aspect;
        look.camera.defaultLayout = c.layout;
        look.camera.anchor = CameraStyle::Anchor::bottomRight;
        look.camera.splitCameraFirst = c.cameraFirst;
        EXPECT_EQ(CatalogNames::lookSummary(look, c.withCamera), QString::fromUtf8(c.text));
    }
    Look centred;
    centred.camera.defaultLayout = Layout::pictureInPicture;
    centred.camera.anchor = CameraStyle::Anchor::topCenter;
    EXPECT_TRUE(CatalogNames::lookSummary(centred, true).endsWith(QStringLiteral("camera top centre")));
}

TEST(CatalogNames, WhatAProjectCapturedReadsInTheUsersWordsAndAWindowTitleAsRecorded) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"Sample recording", "Sample recording"},
        {"Imported video", "Imported video"},
        {"Display", "Display"},
        {"Display 3024\u00D71964", "Display 3024\u00D71964"},
        {"Area of 1512\u00D7982 display", "Area of 1512\u00D7982 display"},
        // Anything else is shown as it was recorded.
        {"Display 3024x1964", "Display 3024x1964"},
        {"Display 3024\u00D71964 (main)", "Display 3024\u00D71964 (main)"},
        {"Area of 1512\u00D7982", "Area of 1512\u00D7982"},
        {"Display 99999999999999999999\u00D71964", "Display 99999999999999999999\u00D71964"},
        {"Terminal \u2014 zsh", "Terminal \u2014 zsh"},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(CatalogNames::sourceDescription(stored), shown) << stored.toStdString();
}

TEST(CatalogNames, PrivateItemsAndTheOtherSmallCatalogues) {
    EXPECT_EQ(CatalogNames::pluralName(PIIDetector::Kind::secret), QStringLiteral("API keys or secrets"));
    EXPECT_EQ(CatalogNames::pluralName(PIIDetector::Kind::iban), QStringLiteral("bank account numbers"));
    EXPECT_EQ(CatalogNames::localizedName(TextPosition::lowerThirdCentre),
              QStringLiteral("Lower third centre"));
    EXPECT_EQ(CatalogNames::localizedName(PausePreset::tight), QStringLiteral("Tight"));
    EXPECT_EQ(CatalogNames::localizedName(NiloPlannerKind::onDeviceModel), QStringLiteral("On-device model"));
    EXPECT_EQ(CatalogNames::localizedName(ShotCaptureMode::fromVideo), QStringLiteral("From video"));
    EXPECT_EQ(CatalogNames::localizedName(ShotCaptureMode::web), QStringLiteral("Web page"));
}

} // namespace
} // namespace vistrel
