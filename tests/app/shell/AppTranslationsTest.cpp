// Counted texts read "1 pause" and "2 pauses": the English plural forms come from the app's own
// translation, looked up under each widget's real context.

#include "Vistrel/hub/window/HubSidebar.h"
#include "Vistrel/recording/panel/RecordPanel.h"
#include "Vistrel/shoteditor/ShotItemTab.h"
#include "Vistrel/shotlibrary/ShotSuggestions.h"
#include "Vistrel/studio/assistant/NiloQuickRequests.h"
#include "Vistrel/studio/timeline/TimelineControls.h"
#include "Vistrel/studio/tools/FillersCard.h"
#include "Vistrel/studio/tools/KeysPanel.h"
#include "Vistrel/studio/tools/PausesCard.h"
#include "Vistrel/studio/tools/ZoomListCard.h"

#include "Vistrel/studio/assistant/NiloQuickRequests.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include "VistrelCore/inputs/InputLog.h"
#include "VistrelCore/project/Project.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace vistrel;

namespace {

// The tree the tests were built from: the fixtures folder is <source>/tests/fixtures.
QString sourceRoot() { return QDir::cleanPath(vistrel::testpaths::fixtures(u"/../..")); }

struct TranslatableText {
    QString file;
    int line = 0;
    QString text;
};

// The C++ string literal at `at` (a run of adjacent literals joined), unescaped as far as user
// texts use escapes; `at` moves past it. Empty when no literal starts there.
QString literalAt(const QString& source, qsizetype& at) {
    static const QRegularExpression start(QStringLiteral(R"(\s*(?:u8|u|L)?")"));
    QString text;
    while (true) {
        const QRegularExpressionMatch opening =
            start.match(source, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!opening.hasMatch()) break;
        qsizetype i = opening.capturedEnd(0);
        QString piece;
        while (i < source.size() && source[i] != u'"') {
            if (source[i] == u'\\' && i + 1 < source.size()) {
                const QChar next = source[i + 1];
                if (next == u'u' && i + 5 < source.size()) {
                    piece += QChar(source.mid(i + 2, 4).toUShort(nullptr, 16));
                    i += 6;
                    continue;
                }
                piece += next == u'n' ? QChar(u'\n') : next;
                i += 2;
                continue;
            }
            piece += source[i++];
        }
        if (i >= source.size()) break;
        text += piece;
        at = i + 1;
    }
    return text;
}

// Every text of the application and its assistant handed to a translation call, from the sources.
std::vector<TranslatableText> translatableTexts() {
    static const QRegularExpression call(QStringLiteral(
        R"(\b(tr|translate|text|counted|QT_TR_NOOP|QT_TR_N_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP)\s*\()"));
    std::vector<TranslatableText> texts;
    for (const char* folder : {"Vistrel", "VistrelCore", "Render", "tools"}) {
        QDirIterator files(sourceRoot() + u'/' + QString::fromLatin1(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) continue;
            const QString source = QString::fromUtf8(file.readAll());
            for (QRegularExpressionMatchIterator each = call.globalMatch(source); each.hasNext();) {
                const QRegularExpressionMatch match = each.next();
                qsizetype at = match.capturedEnd(0);
                QString text = literalAt(source, at);
                // translate("Context", "Text"): the text is the second literal.
                if (match.captured(1).contains(QStringLiteral("TRANSLATE")) || match.captured(1) == u"translate") {
                    static const QRegularExpression comma(QStringLiteral(R"(\s*,)"));
                    const QRegularExpressionMatch next = comma.match(source, at, QRegularExpression::NormalMatch,
                                                                     QRegularExpression::AnchorAtOffsetMatchOption);
                    if (!next.hasMatch()) continue;
                    at = next.capturedEnd(0);
                    text = literalAt(source, at);
                }
                if (text.isEmpty()) continue;
                texts.push_back({file.fileName().mid(sourceRoot().size() + 1),
                                 int(QStringView(source).left(match.capturedStart(0)).count(u'\n')) + 1, text});
            }
        }
    }
    return texts;
}

// The texts an English translation file holds plural forms for.
std::set<QString> numerusSources(const QString& relativePath) {
    QFile file(sourceRoot() + u'/' + relativePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relativePath.toStdString();
    const QString ts = QString::fromUtf8(file.readAll());
    std::set<QString> sources;
    static const QRegularExpression message(QStringLiteral(R"(<message numerus="yes">\s*<source>(.*?)</source>)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    for (QRegularExpressionMatchIterator each = message.globalMatch(ts); each.hasNext();) {
        QString source = each.next().captured(1);
        source.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        sources.insert(source);
    }
    return sources;
}

} // namespace

// A count put in with %1 reads "1 files"; it goes through %n, whose English singular the
// translation files hold ("1 file"). Walks every translatable text of the sources.
TEST(AppTranslations, EveryCountedTextHasPluralForms) {
    // Plural nouns the application counts.
    static const QRegularExpression countedWithArg(QStringLiteral(
        R"(%L?[1-9](?: of %L?[1-9])? (?:[a-z]+ )?(zooms|files|clips|items|scenes|recordings|exports|words|positions|)"
        R"(versions|clicks|lines|cuts|pauses|frames|steps|chapters|props|shots|guides|projects|takes|blurs|overlays|)"
        R"(captions|cards|fillers|findings|kits|presets|tracks|errors|folders|pages|images|changes|rules|languages|)"
        R"(screenshots|videos|shortcuts|keys|badges|rings|jobs|tags|looks|scripts|names|results|matches|entries|)"
        R"(segments|layouts|angles|labels|arrows|boxes|notes|sheets|windows|screens|devices|cameras|sources)\b)"));
    // A figure and its per cent sign stay together: "47%", never "47 %".
    static const QRegularExpression spacedPercent(QStringLiteral(R"(%L?[1-9] %(?![0-9A-Za-z]))"));
    // %1 here is not a count: a file type, a duration, a style's name, a list of formats, a size.
    static const std::set<QString> notCounts = {
        QStringLiteral("%1 files (*.%2)"),
        QStringLiteral("%1 of pauses"),
        QStringLiteral("%1 removes pauses over %2 and keeps %3. You see them in red before anything is removed."),
        QStringLiteral("Uses your “%1” brand kit: colours, %2 type, %3 cards and the logo."),
        QStringLiteral("Uses your “%1” brand kit: colours, %2 type, %3 cards."),
        QStringLiteral("New %1 versions"),
        QStringLiteral("Make the %1 versions"),
        QStringLiteral("Adds the %1 versions, each with its own framing; the cards adapt to each."),
        QStringLiteral("Make %n %1 images from it"), // %1 is the size, the count is %n
    };
    std::set<QString> plurals = numerusSources(QStringLiteral("Vistrel/translations/vistrel_en.ts"));
    plurals.merge(numerusSources(QStringLiteral("VistrelCore/assistant/translations/nilo_en.ts")));

    const std::vector<TranslatableText> texts = translatableTexts();
    ASSERT_GT(texts.size(), 1000u) << "the walk found the sources";
    QStringList faults;
    for (const TranslatableText& each : texts) {
        const QString where = each.file + u':' + QString::number(each.line) + QStringLiteral(": ");
        if (countedWithArg.match(each.text).hasMatch() && !notCounts.contains(each.text))
            faults << where + QStringLiteral("a count through %1: ") + each.text;
        if (spacedPercent.match(each.text).hasMatch()) faults << where + QStringLiteral("“47 %”: ") + each.text;
        if (each.text.contains(QStringLiteral("%n")) && !plurals.contains(each.text))
            faults << where + QStringLiteral("no English plural forms: ") + each.text;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

TEST(AppTranslations, CountedTextsTakeTheSingularForOne) {
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {PausesCard::tr("%n pauses", nullptr, 1), PausesCard::tr("%n pauses", nullptr, 3), "1 pause|3 pauses"},
        {TimelineControls::tr("%n cuts", nullptr, 1), TimelineControls::tr("%n cuts", nullptr, 2), "1 cut|2 cuts"},
        {TimelineControls::tr("%n pauses", nullptr, 1), TimelineControls::tr("%n pauses", nullptr, 0), "1 pause|0 pauses"},
        {ZoomListCard::tr("%n zooms", nullptr, 1), ZoomListCard::tr("%n zooms", nullptr, 12), "1 zoom|12 zooms"},
        {ZoomListCard::tr("Delete all %n zooms?", nullptr, 1), ZoomListCard::tr("Delete all %n zooms?", nullptr, 3),
         "Delete all 1 zoom?|Delete all 3 zooms?"},
        {KeysPanel::tr("%n shortcuts in this take appear on the video as you press them.", nullptr, 1),
         KeysPanel::tr("%n shortcuts in this take appear on the video as you press them.", nullptr, 2),
         "1 shortcut in this take appears on the video as you press it.|"
         "2 shortcuts in this take appear on the video as you press them."},
        {FillersCard::tr("%n filler words like \u201Cum\u201D and \u201Cuh\u201D.", nullptr, 1),
         FillersCard::tr("%n filler words like \u201Cum\u201D and \u201Cuh\u201D.", nullptr, 4),
         QString::fromUtf8("1 filler word like \u201Cum\u201D or \u201Cuh\u201D.|4 filler words like \u201Cum\u201D and \u201Cuh\u201D.")},
        {ShotSuggestions::tr("%n steps", nullptr, 1), ShotSuggestions::tr("%n shots", nullptr, 1), "1 step|1 shot"},
        {ShotItemTab::tr("%n steps", nullptr, 1), ShotItemTab::tr("%n steps", nullptr, 2), "1 step|2 steps"},
    };
    for (const auto& [one, many, expected] : cases) EXPECT_EQ(one + '|' + many, expected);
}

TEST(AppTranslations, CountedTextsBuiltOutsideWidgetsTakeTheSingularForOne) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Project project;
    project.sourceDuration = 30;
    project.timeline.zooms.emplace_back();
    project.timeline.zooms.front().source = ZoomSegment::Source::autoClick;
    project.meta.chapters.emplace_back();
    InputLog log;
    log.clicks.emplace_back();
    EXPECT_EQ(NiloQuickRequests::takeSummary(project, log, project.timeMap()),
              "This take has 1 zoom on your clicks and 1 scene.");
    EXPECT_EQ(RecordPanel::takeLimitLabel(60) + '|' + RecordPanel::takeLimitLabel(300), "1 minute|5 minutes");
    HubNavRow row(QStringLiteral("folder"), QStringLiteral("Projects"));
    row.setCount(1);
    EXPECT_EQ(row.accessibleDescription(), "1 item");
}
