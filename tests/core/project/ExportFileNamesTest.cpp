#include "VistrelCore/project/ExportFileNames.h"
#include "VistrelCore/project/Project.h"
#include "VistrelCore/support/Utf8Length.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace vistrel;
using namespace std::literals;

namespace {

const QString kDash = QStringLiteral(" \u2013 ");

QString fileName(const QString& title, const QString& name = QStringLiteral("Project")) {
    Project project(name);
    project.meta.title = title;
    return project.exportFileName(project.currentVersion(), QStringLiteral("mp4"));
}

} // namespace

TEST(ExportFileNames, SafeTextReplacesSeparatorsAndControls) {
    const struct {
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {u"Q1/Q2: Review", u"Q1-Q2- Review"},
        {u"a\\b", u"a-b"},
        {u"tab\there\nnew\r", u"tab here new"},
        {u"para\u2029line\u2028end", u"para line end"},
        {u"\U0001F468\u200D\U0001F469", u"\U0001F468\u200D\U0001F469"}, // joiners stay
        {u"caf\u00E9 ..", u"caf\u00E9 .."},
        // Bidirectional controls that would show one name as another are removed.
        {u"\u202Etxt.exe", u"txt.exe"},
        {u"a\u202Ab\u202Bc\u202Cd\u202De\u2066f\u2067g\u2068h\u2069", u"abcdefgh"},
        {u"\u200F\u061C", u"\u200F\u061C"}, // marks reorder nothing on their own
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileNameSafeText(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected));
}

TEST(ExportFileNames, TitleBecomesTheBase) {
    const struct {
        QString title, name, expectedBase;
    } cases[] = {
        {"Q1/Q2: Review", "Project", "Q1-Q2- Review"},
        {"  Spaced out \n", "Project", "Spaced out"},
        {"Two\nlines", "Project", "Two lines"},
        {"...Dots...", "Project", "Dots"},
        {" . . ", "Project", "Vistrel export"},
        {"", "   ", "Vistrel export"},
        {" \n", "Named", "Named"},
        {"", "../escaped", "-escaped"},
        {"", "/abs/x", "-abs-x"},
        {"", "..", "Vistrel export"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileName(c.title, c.name), c.expectedBase + kDash + "16x9.mp4") << c.title.toStdString();
}

// A title from outside (a model, a page, an imported project) reaches file names cleaned: an
// escape sequence goes whole, with nothing of its text left.
TEST(ExportFileNames, HostileTitlesLeaveNothingOfTheirSequences) {
    const struct {
        std::u16string_view title, expectedBase;
    } cases[] = {
        {u"Esc\u001B[31mRed\u0007Bell"sv, u"EscRed Bell"sv},
        {u"\u001B[1;31;42mLoud\u001B[0m"sv, u"Loud"sv},
        {u"\u001B]0;owned\u0007Window"sv, u"Window"sv},
        {u"\u001B]8;;http://x/y\u001B\\Link"sv, u"Link"sv},
        {u"Invoice\u202Egpj.exe"sv, u"Invoicegpj.exe"sv},
        {u"\uFEFFMarch\u0000 / April"sv, u"March - April"sv},
        {u"\u001B[31m"sv, u"Vistrel export"sv},
    };
    for (const auto& c : cases) {
        const QString title = QStringView(c.title).toString();
        const QString expected = QStringView(c.expectedBase).toString();
        EXPECT_EQ(exportTitle(title, QStringLiteral("Name")), expected) << title.toStdString();
        EXPECT_EQ(exportTitle(QString(), title), expected) << title.toStdString();
        EXPECT_EQ(fileName(title), expected + kDash + "16x9.mp4") << title.toStdString();
    }
}

TEST(ExportFileNames, ExportTitleIsTheBaseAlone) {
    EXPECT_EQ(exportTitle(QString(), QStringLiteral("../Q1/Q2: Review")), QStringLiteral("-Q1-Q2- Review"));
    EXPECT_EQ(exportTitle(QString(), QStringLiteral("../Q1/Q2: Review"), 4), QStringLiteral("-Q1-"));
    EXPECT_EQ(exportTitle(QStringLiteral("\u202EDemo"), QStringLiteral("Name")), QStringLiteral("Demo"));
}

TEST(ExportFileNames, LongTitlesAreCutAtWholeCharacters) {
    const QString emoji = QStringLiteral("\U0001F600");
    const struct {
        QString title, expectedBase;
    } cases[] = {
        {QString(200, u'a'), QString(150, u'a')},
        {QString(60, u'\u20AC'), QString(50, u'\u20AC')}, // three bytes each
        {QString(149, u'a') + emoji, QString(149, u'a')},
        {QString(146, u'a') + emoji + "b", QString(146, u'a') + emoji},
        {QString(149, u'a') + " b", QString(149, u'a')}, // the cut leaves a blank, trimmed away
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileName(c.title), c.expectedBase + kDash + "16x9.mp4");
}

TEST(ExportFileNames, SuffixComesFromTheVersion) {
    Project project;
    project.meta.title = QStringLiteral("Demo");
    const QUuid portrait = project.addVersion(AspectRatio::r9x16, Project::VersionSelection::keepCurrent);
    project.addVersion(AspectRatio::r9x16, Project::VersionSelection::keepCurrent);
    EXPECT_EQ(project.exportFileName(*project.versionWithID(portrait), "gif"), "Demo" + kDash + "9x16.gif");
    EXPECT_EQ(project.exportFileName(project.storedVersions->back(), "gif"), "Demo" + kDash + "9x16 2.gif");

    OutputVersion elsewhere;
    elsewhere.aspect = AspectRatio::r9x16;
    EXPECT_TRUE(project.exportFileName(elsewhere, "mp4").endsWith(kDash + "9x16.mp4"));
}

TEST(ExportFileNames, WholeNameFitsAFileSystem) {
    Project project;
    project.meta.title = QString(150, u'\u00E9');
    const QUuid second = project.addVersion(AspectRatio::r16x9, Project::VersionSelection::keepCurrent);
    project.renameVersion(project.id, QString(120, u'\u20AC'));
    project.renameVersion(second, QString(120, u'\u20AC'));
    for (const QString& extension : {QStringLiteral("mp4"), QString(16, u'x'), QString(60, u'x')}) {
        for (const OutputVersion& version : project.versions()) {
            const QString name = project.exportFileName(version, extension);
            EXPECT_LE(utf8Length(name), ExportFileNames::kMaxNameBytes) << extension.size();
            EXPECT_TRUE(name.endsWith(u'.' + extension));
        }
    }
    const auto suffixes = project.versionFileSuffixes();
    EXPECT_NE(suffixes.value(project.id), suffixes.value(second));
}

TEST(ExportFileNames, EnsureVersionsAddsOnlyMissingAspects) {
    Project project;
    const Look look = project.look();
    const auto added = project.ensureVersions(
        {AspectRatio::r16x9, AspectRatio::r9x16, AspectRatio::r9x16, AspectRatio::source, AspectRatio::r1x1});
    EXPECT_EQ(added, std::vector<AspectRatio>({AspectRatio::r9x16, AspectRatio::r1x1}));
    ASSERT_EQ(project.versions().size(), 3u);
    EXPECT_EQ(project.currentVersionID(), project.id);
    EXPECT_EQ(project.look(), look);

    EXPECT_TRUE(project.ensureVersions({}).empty());
    EXPECT_TRUE(project.ensureVersions({AspectRatio::r9x16}).empty());
    EXPECT_EQ(project.versions().size(), 3u);
}
