#include "VistrelCore/project/Project.h"

#include <QJsonArray>

#include <functional>

#include <gtest/gtest.h>

using namespace vistrel;

namespace {

using Anchor = CameraStyle::Anchor;
using Selection = Project::VersionSelection;

QStringList displayNames(const Project& project) {
    QStringList names;
    for (const OutputVersion& v : project.versions())
        names << v.displayName();
    return names;
}

QStringList suffixes(const Project& project) {
    const auto map = project.versionFileSuffixes();
    QStringList ordered;
    for (const OutputVersion& v : project.versions())
        ordered << map.value(v.id);
    return ordered;
}

void setCamera(Project& project, Anchor anchor, double size, std::optional<NPoint> center = std::nullopt) {
    project.updateLook([&](Look& look) {
        look.camera.anchor = anchor;
        look.camera.size = size;
        look.camera.customCenter = center;
    });
}

// A project whose stored versions are 16:9 (the project's own id, current) and 9:16.
Project twoVersions() {
    Project project;
    project.addVersion(AspectRatio::r9x16, Selection::keepCurrent);
    return project;
}

} // namespace

TEST(ProjectVersions, ImplicitVersionComesFromTheLook) {
    Project project;
    project.updateLook([](Look& look) { look.aspect = AspectRatio::r4x5; });
    ASSERT_EQ(project.versions().size(), 1u);
    const OutputVersion only = project.currentVersion();
    EXPECT_EQ(only.id, project.id);
    EXPECT_EQ(project.currentVersionID(), project.id);
    EXPECT_FALSE(only.name);
    EXPECT_EQ(only.displayName(), "4:5");
    EXPECT_EQ(suffixes(project), QStringList{"4x5"});
    EXPECT_EQ(project.versionWithID(project.id), only);
    EXPECT_FALSE(project.versionWithID(newId()));

    const Project before = project;
    project.selectVersion(newId());
    project.selectVersion(project.id);
    EXPECT_EQ(project, before);
    EXPECT_FALSE(project.toJson().contains(u"versions"));
}

TEST(ProjectVersions, AddingMaterialisesTheImplicitVersion) {
    Project kept;
    const Look look = kept.look();
    const QUuid added = kept.addVersion(AspectRatio::r9x16, Selection::keepCurrent);
    ASSERT_TRUE(kept.storedVersions);
    ASSERT_EQ(kept.storedVersions->size(), 2u);
    EXPECT_EQ(kept.storedVersions->front().id, kept.id);
    EXPECT_EQ(kept.storedVersions->back().id, added);
    EXPECT_EQ(kept.storedCurrentVersionID, kept.id);
    EXPECT_EQ(kept.look(), look);
    EXPECT_EQ(displayNames(kept), QStringList({"16:9", "9:16"}));

    Project selected;
    const QUuid portrait = selected.addVersion(AspectRatio::r9x16, Selection::selectNew);
    EXPECT_EQ(selected.currentVersionID(), portrait);
    EXPECT_EQ(selected.look().aspect, AspectRatio::r9x16);
    EXPECT_EQ(selected.look().camera.anchor, Anchor::bottomCenter);
    EXPECT_GE(selected.look().camera.size, 0.3);
    EXPECT_EQ(selected.storedVersions->front().aspect, AspectRatio::r16x9);
}

TEST(ProjectVersions, AddedVersionDerivesFromTheCurrentOne) {
    const NPoint dragged{0.3, 0.6};
    const struct {
        AspectRatio from;
        Anchor anchor;
        double size;
        std::optional<NPoint> center;
        AspectRatio to;
        Anchor expectedAnchor;
        double expectedSize;
        std::optional<NPoint> expectedCenter;
    } cases[] = {
        {AspectRatio::r9x16, Anchor::topCenter, 0.35, {}, AspectRatio::r16x9, Anchor::bottomRight, 0.22, {}},
        {AspectRatio::r9x16, Anchor::topLeft, 0.35, {}, AspectRatio::r16x9, Anchor::topLeft, 0.22, {}},
        {AspectRatio::r16x9, Anchor::topLeft, 0.25, dragged, AspectRatio::r1x1, Anchor::topLeft, 0.25, {}},
        {AspectRatio::r16x9, Anchor::topLeft, 0.25, dragged, AspectRatio::r16x9, Anchor::topLeft, 0.25,
         dragged},
    };
    for (const auto& c : cases) {
        Project project;
        project.updateLook([&](Look& look) { look.aspect = c.from; });
        setCamera(project, c.anchor, c.size, c.center);
        const QUuid added = project.addVersion(c.to, Selection::keepCurrent);
        const OutputVersion version = *project.versionWithID(added);
        EXPECT_EQ(version.camera.anchor, c.expectedAnchor);
        EXPECT_EQ(version.camera.size, c.expectedSize);
        EXPECT_EQ(version.camera.customCenter, c.expectedCenter);
    }
}

TEST(ProjectVersions, NamesStayUniqueIgnoringCase) {
    Project project;
    project.addVersion(AspectRatio::r16x9, Selection::keepCurrent);
    project.duplicateVersion(project.id, Selection::keepCurrent);
    project.duplicateVersion(project.id, Selection::keepCurrent);
    EXPECT_EQ(displayNames(project), QStringList({"16:9", "16:9 2", "16:9 copy", "16:9 copy 2"}));

    project.renameVersion(project.storedVersions->at(1).id, QStringLiteral("16:9 COPY 3"));
    EXPECT_EQ(project.uniqueVersionName(QStringLiteral("16:9 copy")), "16:9 copy 4");
    EXPECT_EQ(project.uniqueVersionName(QStringLiteral("Phone")), "Phone");
    // A free aspect label leaves the version unnamed, shown under its aspect.
    EXPECT_EQ(project.uniqueVersionName(QStringLiteral("4:5")), std::nullopt);
    EXPECT_EQ(project.uniqueVersionName(QStringLiteral("source")), "source");
}

// Each operation is handed a reference into the stored list it replaces; the sanitised build
// reports any read through it after the list is gone.
TEST(ProjectVersions, OperationsTakeAStoredVersionsOwnId) {
    struct Case {
        const char* name;
        std::function<void(Project&)> run;
        std::function<void(const Project&)> check;
    };
    const std::vector<Case> cases = {
        {"rename", [](Project& p) { p.renameVersion(p.storedVersions->at(1).id, QStringLiteral("Phone")); },
         [](const Project& p) { EXPECT_EQ(p.storedVersions->at(1).name, "Phone"); }},
        {"update", [](Project& p) { p.updateVersion(p.storedVersions->at(0).id, [](OutputVersion& v) { v.name = QStringLiteral("Wide"); }); },
         [](const Project& p) { EXPECT_EQ(p.currentVersion().name, "Wide"); }},
        {"append", [](Project& p) { p.appendVersion(p.storedVersions->at(1), Selection::selectNew); },
         [](const Project& p) { EXPECT_EQ(p.currentVersionID(), p.storedVersions->at(1).id); }},
        {"select", [](Project& p) { p.selectVersion(p.storedVersions->at(1).id); },
         [](const Project& p) { EXPECT_EQ(p.currentVersionID(), p.storedVersions->at(1).id); }},
        {"duplicate", [](Project& p) { p.duplicateVersion(p.storedVersions->at(1).id, Selection::selectNew); },
         [](const Project& p) { EXPECT_EQ(p.storedVersions->size(), 3u); }},
        {"delete", [](Project& p) { p.deleteVersion(p.storedVersions->at(0).id); },
         [](const Project& p) { EXPECT_EQ(p.storedVersions->size(), 1u); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project project = twoVersions();
        c.run(project);
        c.check(project);
    }
}

TEST(ProjectVersions, DuplicateCopiesFramingUnderANewId) {
    Project project;
    setCamera(project, Anchor::topLeft, 0.4, NPoint{0.2, 0.2});
    const auto copy = project.duplicateVersion(project.id, Selection::selectNew);
    ASSERT_TRUE(copy);
    EXPECT_NE(*copy, project.id);
    EXPECT_EQ(project.currentVersionID(), *copy);
    OutputVersion expected = *project.versionWithID(project.id);
    expected.id = *copy;
    expected.name = QStringLiteral("16:9 copy");
    EXPECT_EQ(project.versionWithID(*copy), expected);

    const Project before = project;
    EXPECT_FALSE(project.duplicateVersion(newId(), Selection::selectNew));
    EXPECT_EQ(project, before);
}

TEST(ProjectVersions, RenamingTrimsAndMovesBetweenStorageStates) {
    Project project;
    project.renameVersion(project.id, QStringLiteral("  Main  "));
    ASSERT_TRUE(project.storedVersions);
    ASSERT_EQ(project.storedVersions->size(), 1u);
    EXPECT_EQ(project.storedVersions->front().name, "Main");
    EXPECT_EQ(project.storedVersions->front().id, project.id);
    EXPECT_EQ(project.storedCurrentVersionID, project.id);

    project.renameVersion(project.id, QStringLiteral(" \n "));
    EXPECT_FALSE(project.storedVersions);
    EXPECT_FALSE(project.storedCurrentVersionID);

    project.renameVersion(project.id, QStringLiteral("Main"));
    project.renameVersion(project.id, std::nullopt);
    EXPECT_FALSE(project.storedVersions);

    const Project before = project;
    project.renameVersion(newId(), QStringLiteral("Ghost"));
    EXPECT_EQ(project, before);
}

TEST(ProjectVersions, StoredNamesKeepTheirSpacesOnReading) {
    const QString padded = QStringLiteral("  Phone ");
    Project project = twoVersions();
    const QUuid second = project.storedVersions->back().id;
    project.storedVersions->back().name = padded;
    const Project back = Project::fromJson(project.toJson());
    EXPECT_EQ(back.versionWithID(second)->name, padded);
}

TEST(ProjectVersions, UpdateKeepsTheIdAndReachesTheLookOfTheCurrentVersion) {
    Project project = twoVersions();
    const QUuid other = project.storedVersions->back().id;
    project.updateVersion(project.id, [](OutputVersion& v) {
        v.id = newId();
        v.padding = 0.2;
    });
    EXPECT_EQ(project.versionWithID(project.id)->padding, 0.2);
    EXPECT_EQ(project.look().padding, 0.2);

    const Look look = project.look();
    project.updateVersion(other, [](OutputVersion& v) { v.edgeToEdge = true; });
    EXPECT_TRUE(project.versionWithID(other)->edgeToEdge);
    EXPECT_EQ(project.look(), look);

    // A blank name reads back as none, so it is none at once.
    project.updateVersion(other, [](OutputVersion& v) { v.name = QStringLiteral("   "); });
    EXPECT_FALSE(project.versionWithID(other)->name);

    Project implicit;
    implicit.updateVersion(implicit.id, [](OutputVersion& v) { v.aspect = AspectRatio::r1x1; });
    EXPECT_FALSE(implicit.storedVersions);
    EXPECT_EQ(implicit.look().aspect, AspectRatio::r1x1);
}

TEST(ProjectVersions, DeletingSelectsANeighbour) {
    Project project;
    const QUuid first = project.id;
    const QUuid second = project.addVersion(AspectRatio::r9x16, Selection::keepCurrent);
    const QUuid third = project.addVersion(AspectRatio::r1x1, Selection::selectNew);

    project.deleteVersion(third);
    EXPECT_EQ(project.currentVersionID(), second);
    EXPECT_EQ(project.look().aspect, AspectRatio::r9x16);

    project.renameVersion(second, QStringLiteral("Phone"));
    project.selectVersion(first);
    project.deleteVersion(first);
    EXPECT_EQ(project.currentVersionID(), second);
    ASSERT_TRUE(project.storedVersions); // one named version stays stored
    EXPECT_EQ(project.storedVersions->size(), 1u);

    const Project before = project;
    project.deleteVersion(second);
    project.deleteVersion(newId());
    EXPECT_EQ(project, before);

    Project implicit;
    implicit.deleteVersion(implicit.id);
    EXPECT_EQ(implicit.versions().size(), 1u);
}

TEST(ProjectVersions, DeletingDownToOneUnnamedVersionCollapses) {
    Project project = twoVersions();
    const QUuid portrait = project.storedVersions->back().id;
    project.selectVersion(portrait);
    project.deleteVersion(project.id);
    EXPECT_FALSE(project.storedVersions);
    EXPECT_FALSE(project.storedCurrentVersionID);
    EXPECT_EQ(project.currentVersion().id, project.id);
    EXPECT_EQ(project.currentVersion().aspect, AspectRatio::r9x16);
}

TEST(ProjectVersions, LookEditsReachOnlyTheCurrentVersion) {
    Project project = twoVersions();
    const OutputVersion portrait = project.storedVersions->back();
    project.updateLook([](Look& look) { look.padding = 0.3; });
    EXPECT_EQ(project.versionWithID(project.id)->padding, 0.3);
    EXPECT_EQ(project.versionWithID(portrait.id), portrait);

    project.selectVersion(portrait.id);
    EXPECT_EQ(project.look().padding, portrait.padding);
    EXPECT_EQ(project.look().aspect, AspectRatio::r9x16);
    EXPECT_EQ(project.versionWithID(project.id)->padding, 0.3);
}

TEST(ProjectVersions, ReadingRepairsAStaleCurrentId) {
    Project project = twoVersions();
    project.storedCurrentVersionID = newId();
    project.setLook([] {
        Look look;
        look.padding = 0.25;
        look.aspect = AspectRatio::r4x3;
        return look;
    }());
    const Project back = Project::fromJson(project.toJson());
    EXPECT_EQ(back.storedCurrentVersionID, project.id);
    EXPECT_EQ(back.storedVersions->front().padding, 0.25);
    EXPECT_EQ(back.storedVersions->front().aspect, AspectRatio::r4x3);
    EXPECT_EQ(back.storedVersions->back(), project.storedVersions->back());
}

TEST(ProjectVersions, ExportCopyCarriesTheVersionFraming) {
    Project project = twoVersions();
    const OutputVersion portrait = project.storedVersions->back();
    const Project before = project;

    const Project copy = project.withVersion(portrait);
    EXPECT_EQ(project, before);
    EXPECT_EQ(copy.currentVersionID(), portrait.id);
    EXPECT_EQ(copy.look().aspect, AspectRatio::r9x16);
    EXPECT_EQ(copy.look().camera.anchor, portrait.camera.anchor);

    // A version from elsewhere is written into the copy's current version.
    OutputVersion stranger = portrait;
    stranger.id = newId();
    stranger.aspect = AspectRatio::r4x3;
    const Project other = project.withVersion(stranger);
    EXPECT_EQ(other.currentVersionID(), project.id);
    EXPECT_EQ(other.versionWithID(project.id)->aspect, AspectRatio::r4x3);
}

TEST(ProjectVersions, ResetReturnsToTheImplicitVersion) {
    Project project = twoVersions();
    project.resetVersions();
    EXPECT_FALSE(project.storedVersions);
    EXPECT_FALSE(project.storedCurrentVersionID);
    EXPECT_EQ(project.versions().size(), 1u);
}

TEST(ProjectVersions, TypedReferencesResolve) {
    Project project;
    const QUuid firstWide = project.id;
    const QUuid portrait = project.addVersion(AspectRatio::r9x16, Selection::selectNew);
    const QUuid secondWide = project.addVersion(AspectRatio::r16x9, Selection::keepCurrent);
    project.renameVersion(portrait, QStringLiteral("Phone"));
    auto ids = [&](const char* reference) {
        std::vector<QUuid> found;
        for (const OutputVersion& v : project.versionsMatching(QString::fromUtf8(reference)))
            found.push_back(v.id);
        return found;
    };
    EXPECT_EQ(ids(" ALL "), std::vector<QUuid>({firstWide, portrait, secondWide}));
    EXPECT_EQ(ids("16x9"), std::vector<QUuid>{firstWide});
    EXPECT_EQ(ids("phone"), std::vector<QUuid>{portrait});
    EXPECT_EQ(ids("9X16"), std::vector<QUuid>{portrait});
    EXPECT_EQ(ids(uuidText(secondWide).toLower().toUtf8().constData()), std::vector<QUuid>{secondWide});
    EXPECT_TRUE(ids("4:3").empty());
    EXPECT_TRUE(ids("nothing").empty());

    project.selectVersion(secondWide);
    EXPECT_EQ(ids("16:9"), std::vector<QUuid>{secondWide});
}

TEST(ProjectVersions, FileSuffixesAreUniqueAndNameOnlySharedAspects) {
    Project project;
    project.addVersion(AspectRatio::r9x16, Selection::keepCurrent);
    project.addVersion(AspectRatio::r9x16, Selection::keepCurrent);
    EXPECT_EQ(suffixes(project), QStringList({"16x9", "9x16", "9x16 2"}));

    // Same name, different aspects: each alone in its aspect, labelled by the aspect.
    Project sameName;
    const QUuid square = sameName.addVersion(AspectRatio::r1x1, Selection::keepCurrent);
    sameName.renameVersion(sameName.id, QStringLiteral("Launch"));
    sameName.renameVersion(square, QStringLiteral("Launch"));
    EXPECT_EQ(suffixes(sameName), QStringList({"16x9", "1x1"}));

    Project named;
    const QUuid second = named.addVersion(AspectRatio::r16x9, Selection::keepCurrent);
    const QUuid third = named.addVersion(AspectRatio::r16x9, Selection::keepCurrent);
    named.renameVersion(named.id, QStringLiteral("A/B: test"));
    named.renameVersion(second, QStringLiteral("a-b  test"));
    named.renameVersion(third, QStringLiteral("x\u0007y"));
    EXPECT_EQ(suffixes(named), QStringList({"A-Bx test", "a-b  test", "xy"}));
}

TEST(ProjectVersions, FileSuffixesFromNamesAreCleanedAndCut) {
    Project project;
    const QUuid second = project.addVersion(AspectRatio::r16x9, Selection::keepCurrent);
    const QUuid third = project.addVersion(AspectRatio::r16x9, Selection::keepCurrent);
    const QString family =
        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one character, 18 bytes
    const QString longName = QString(70, u'a') + family + family;
    project.renameVersion(project.id, longName);
    project.renameVersion(second, longName);
    project.renameVersion(third, QStringLiteral("line\nbreak\u2028here\u0000"));

    const QStringList all = suffixes(project);
    EXPECT_EQ(all[0], QString(70, u'a')); // the family would pass 83 bytes and is not split
    EXPECT_EQ(all[1], QString(70, u'a') + QStringLiteral(" 2"));
    EXPECT_EQ(all[2], QStringLiteral("linebreakhere"));

    // A name of only control characters falls back to the aspect label.
    project.renameVersion(second, QStringLiteral("\u0001"));
    EXPECT_EQ(suffixes(project)[1], "16x9");
}
