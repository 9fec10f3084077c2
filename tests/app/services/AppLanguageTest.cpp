// The application's own language choice: which stored values name an offered language, and what
// applying one at start changes.

#include "Vistrel/brands/CatalogNames.h"
#include "Vistrel/hub/LibraryTexts.h"
#include "Vistrel/services/AppLanguage.h"
#include "Vistrel/services/HotKeys.h"
#include "Vistrel/support/DateTimeText.h"
#include "Vistrel/support/RelativeDateText.h"
#include "tests/app/services/LanguageTexts.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/guides/MetaGenerator.h"
#include "VistrelCore/organize/OrganizeNames.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestPaths.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>

#include <gtest/gtest.h>

#include <set>

namespace vistrel {
namespace {

TEST(AppLanguageTest, TheStoredValueNamesAnOfferedLanguageByItsPrefix) {
    const struct {
        std::optional<QString> stored;
        QString expected;
    } cases[] = {
        {std::nullopt, ""},     {"", ""},   {"ja", "ja"},    {"en-GB", "en"}, {"zh-Hans-CN", "zh-Hans"},
        {"zh-Hant", "zh-Hant"}, {"fr", ""}, {"  ja ", "ja"},
    };
    for (const auto& c : cases) {
        InMemorySettingsSuite settings;
        if (c.stored) settings.setText(AppLanguage::settingsKey, *c.stored);
        EXPECT_EQ(AppLanguage::currentOverride(settings), c.expected)
            << c.stored.value_or("(none)").toStdString();
    }
}

TEST(AppLanguageTest, WritingStoresOneCodeOrForgetsTheChoice) {
    InMemorySettingsSuite settings;
    AppLanguage::writeOverride(settings, QStringLiteral("ja"));
    EXPECT_EQ(settings.text(AppLanguage::settingsKey), QStringLiteral("ja"));
    AppLanguage::writeOverride(settings, QString());
    EXPECT_FALSE(settings.contains(AppLanguage::settingsKey));
}

TEST(AppLanguageTest, ApplyingJapaneseMakesDatesAndNumbersJapanese) {
    const QLocale before;
    const std::optional<QString> assistant = NiloL10n::language();
    const QList<QTranslator*> installed = QCoreApplication::instance()->findChildren<QTranslator*>();
    InMemorySettingsSuite settings;
    AppLanguage::apply(*QCoreApplication::instance(), settings);
    EXPECT_EQ(QLocale(), before) << "nothing stored, nothing changes";
    settings.setText(AppLanguage::settingsKey, QStringLiteral("ja"));
    AppLanguage::apply(*QCoreApplication::instance(), settings);
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
    const QString date = QLocale().toString(QDate(2026, 12, 19), QLocale::LongFormat);
    EXPECT_TRUE(date.contains(QStringLiteral("2026年12月19日")) && date.contains(QStringLiteral("土曜日")))
        << date.toStdString();
    EXPECT_EQ(AppLanguage::locale(QStringLiteral("zh-Hant")).territory(), QLocale::Taiwan);
    // The other tests of this process keep their language.
    QLocale::setDefault(before);
    NiloL10n::setLanguage(assistant);
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        if (!installed.contains(translator)) delete translator;
}


// A take is named with the same fields whatever the language, and choosing the language the
// desktop speaks keeps the desktop's region, so names made before and after switching back match.
TEST(AppLanguageTest, TakeNamesReadAlikeAcrossLanguagesAndSwitchingBack) {
    EXPECT_EQ(AppLanguage::locale(QStringLiteral("en"), QLocale(QLocale::English, QLocale::UnitedKingdom)).territory(),
              QLocale::UnitedKingdom);
    EXPECT_EQ(AppLanguage::locale(QStringLiteral("en"), QLocale::c()), QLocale::c());
    EXPECT_EQ(AppLanguage::locale(QStringLiteral("en"), QLocale(QLocale::German, QLocale::Germany)).language(),
              QLocale::English);
    EXPECT_EQ(AppLanguage::locale(QStringLiteral("ja"), QLocale(QLocale::English, QLocale::UnitedKingdom)).language(),
              QLocale::Japanese);

    const QDateTime moment(QDate(2026, 12, 30), QTime(12, 41, 7), QTimeZone(3600));
    const struct {
        const char* locale;
        QString text;
    } rows[] = {
        {"en_US", QStringLiteral("12/30/2026, 12:41\u202FPM")},
        {"en_GB", QStringLiteral("30/12/2026, 12:41")},
        {"ja_JP", QStringLiteral("2026/12/30 12:41")},
        {"de_DE", QStringLiteral("30.12.2026, 12:41")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        const QString text = dateTimeText(moment, QStringLiteral("yMMddjmm"), QLocale(QString::fromLatin1(row.locale)));
        EXPECT_EQ(text, row.text);
        EXPECT_FALSE(text.contains(QStringLiteral("07"))) << "no seconds";
    }
}

QString translated(const char* context, const char* text, int n = -1) {
    return QCoreApplication::translate(context, text, nullptr, n);
}

TEST(AppLanguageTest, JapaneseShowsTheAppsOwnTexts) {
    const JapaneseTexts japanese;
    EXPECT_EQ(translated("vistrel::ShellCommands", "Show Welcome Tour"), QStringLiteral("ウェルカムツアーを表示"));
    // The shortcut rows name their actions in Japanese too.
    EXPECT_EQ(HotKeys::title(HotKeys::Action::toggleRecording), QStringLiteral("録画の開始 / 停止"));
    EXPECT_EQ(HotKeys::title(HotKeys::Action::captureText), QStringLiteral("テキストをキャプチャ"));
    // The built-in catalogues the Hub's cards name, told apart by their translators' notes.
    EXPECT_EQ(CatalogNames::projectTypeName(QStringLiteral("type.demo")), QStringLiteral("製品デモ"));
    EXPECT_EQ(CatalogNames::localizedName(ShotCaptureMode::window), QStringLiteral("ウィンドウ"));
    EXPECT_EQ(translated("vistrel::ProjectsPage", "%n projects", 12), QStringLiteral("12 個のプロジェクト"));
    // The assistant answers from its Japanese tables.
    EXPECT_EQ(NiloL10n::text("%1 needs “%2”."), QStringLiteral("%1 には「%2」が必要です。"));
    EXPECT_EQ(NiloL10n::fullStop(), QStringLiteral("。"));
}

// Each language shows the application's texts, Qt's own (dialog buttons) and the assistant's in
// that language; counts have one form, and a text no file has keeps its English.
TEST(AppLanguageTest, EachLanguageShowsItsOwnTextsQtsAndTheAssistants) {
    const struct {
        const char* code;
        QString general;
        QString pauses;
        QString cancel;
    } rows[] = {
        {"ja", QStringLiteral("一般"), QStringLiteral("3 個の間"), QStringLiteral("キャンセル")},
        {"zh-Hans", QStringLiteral("通用"), QStringLiteral("3 处停顿"), QStringLiteral("取消")},
        {"zh-Hant", QStringLiteral("一般"), QStringLiteral("3 個停頓"), QStringLiteral("取消")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        const LanguageTexts texts(QString::fromLatin1(row.code));
        EXPECT_EQ(translated("vistrel::SettingsWindow", "General"), row.general);
        EXPECT_EQ(translated("StudioTool", "Captions"), QStringLiteral("字幕"));
        EXPECT_EQ(translated("vistrel::TimelineControls", "%n pauses", 1), QString(row.pauses).replace(u'3', u'1'));
        EXPECT_EQ(translated("vistrel::TimelineControls", "%n pauses", 3), row.pauses);
        EXPECT_EQ(translated("QPlatformTheme", "Cancel"), row.cancel) << "Qt's own translations are installed";
        EXPECT_EQ(translated("vistrel::SettingsWindow", "No such text"), QStringLiteral("No such text"));
        EXPECT_EQ(NiloL10n::languageCode(), QString::fromLatin1(row.code));
    }
    EXPECT_EQ(translated("vistrel::TimelineControls", "%n pauses", 1), QStringLiteral("1 pause"))
        << "English again afterwards, with its plural forms";
}

// What the app writes itself reads in each language: how long ago a card's item was made, the
// name a take and a shot are given (which the organiser still knows as its own, to replace) and
// the first scene of its chapters.
TEST(AppLanguageTest, TheTextsTheAppMakesReadInEachLanguage) {
    const struct {
        const char* code;
        QString minutesAgo, yesterday, weeksAgo;
        QString recording, shot, introduction;
    } rows[] = {
        {"ja", QStringLiteral("2 分前"), QStringLiteral("昨日"), QStringLiteral("3 週間前"),
         QStringLiteral("録画 "), QStringLiteral("ショット "), QStringLiteral("はじめに")},
        {"zh-Hans", QStringLiteral("2 分钟前"), QStringLiteral("昨天"), QStringLiteral("3 周前"),
         QStringLiteral("录像 "), QStringLiteral("截图 "), QStringLiteral("简介")},
        {"zh-Hant", QStringLiteral("2 分鐘前"), QStringLiteral("昨天"), QStringLiteral("3 週前"),
         QStringLiteral("錄影 "), QStringLiteral("截圖 "), QStringLiteral("簡介")},
    };
    const QDateTime now(QDate(2026, 12, 30), QTime(12, 41, 7));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        const LanguageTexts texts(QString::fromLatin1(row.code));
        Project project;
        project.createdAt = now.addSecs(-150);
        EXPECT_EQ(LibraryTexts::metaLine(QStringLiteral("1920×1080"), project, now),
                  QStringLiteral("1920×1080 · ") + row.minutesAgo);
        EXPECT_EQ(RelativeDateText::of(now.addDays(-1), now), row.yesterday);
        EXPECT_EQ(RelativeDateText::of(now.addDays(-21), now), row.weeksAgo);

        const QString when = dateTimeText(now, QStringLiteral("yMMddjmm"));
        const QString take = OrganizeNames::recordingName(when);
        EXPECT_EQ(take, row.recording + when);
        EXPECT_TRUE(OrganizeNames::isDefaultName(take)) << take.toStdString();
        // A shot is named by the same date and time as a take, with the seconds.
        const QString shotWhen = dateTimeText(now, QStringLiteral("yMMddjmmss"));
        EXPECT_TRUE(shotWhen.startsWith(when.left(10))) << shotWhen.toStdString() << " beside " << when.toStdString();
        const QString shot = OrganizeNames::shotName(shotWhen);
        EXPECT_EQ(shot, row.shot + shotWhen);
        EXPECT_TRUE(OrganizeNames::isDefaultShotName(shot)) << shot.toStdString();
        EXPECT_TRUE(OrganizeNames::isDefaultShotName(shot + QStringLiteral(" 2")));

        const std::vector<Chapter> chapters = MetaGenerator::generate({}, std::nullopt, std::nullopt, 60);
        ASSERT_FALSE(chapters.empty());
        EXPECT_EQ(chapters.front().title, row.introduction);
    }
}

// A text looked up under another context than the one the translation tools filed it under shows
// in English whatever the language: every context the application's code names is in the files.
// One message of a translation file, as the code looks it up.
struct TranslatedText {
    QString context, source;
    QStringList forms; // the translation, or a counted text's forms
    bool gone = false; // the code no longer has it; it stays in the file for a while, unused
};

// The messages of a translation file under the source tree ("Vistrel/translations/vistrel_ja.ts").
std::vector<TranslatedText> translatedTexts(const QString& path) {
    QFile file(QDir(vistrel::testpaths::fixtures()).filePath(QStringLiteral("../../") + path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::vector<TranslatedText> texts;
    TranslatedText text;
    bool counted = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("name")) text.context = xml.readElementText();
        if (xml.isStartElement() && xml.name() == QStringLiteral("message")) {
            text.forms.clear();
            text.gone = false;
            counted = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
        }
        if (xml.isStartElement() && xml.name() == QStringLiteral("source")) text.source = xml.readElementText();
        if (xml.isStartElement() && xml.name() == QStringLiteral("translation")) {
            const QStringView type = xml.attributes().value(QStringLiteral("type"));
            text.gone = type == QStringLiteral("vanished") || type == QStringLiteral("obsolete");
            if (!counted) text.forms << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        if (xml.isStartElement() && xml.name() == QStringLiteral("numerusform")) text.forms << xml.readElementText();
        if (xml.isEndElement() && xml.name() == QStringLiteral("message")) texts.push_back(text);
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return texts;
}

TEST(AppLanguageTest, EveryContextTheCodeLooksTextsUpInIsTranslated) {
    std::set<QString> filed;
    for (const char* path : {"Vistrel/translations/vistrel_ja.ts", "VistrelCore/assistant/translations/nilo_ja.ts"})
        for (const TranslatedText& text : translatedTexts(QString::fromLatin1(path))) filed.insert(text.context);
    const QRegularExpression named(QStringLiteral("translate\\(\\s*\"([^\"]+)\""));
    int looked = 0;
    // Every folder whose texts reach the user is gathered for translation.
    for (const char* folder : {"Vistrel", "VistrelCore", "Render"}) {
        QDirIterator sources(QDir(vistrel::testpaths::fixtures()).filePath(QStringLiteral("../../") + QLatin1String(folder)),
                             {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile source(sources.next());
            if (source.fileName().contains(QStringLiteral("/testing/"))) continue;
            ASSERT_TRUE(source.open(QIODevice::ReadOnly));
            for (const QRegularExpressionMatch& match : named.globalMatch(QString::fromUtf8(source.readAll()))) {
                ++looked;
                EXPECT_TRUE(filed.count(match.captured(1))) << match.captured(1).toStdString() << " in "
                                                            << source.fileName().toStdString();
            }
        }
    }
    EXPECT_GT(looked, 50);
}

// Run by the test below in a process whose desktop speaks Traditional Chinese.
TEST(AppLanguageChild, DISABLED_NothingStoredFollowsTheDesktop) {
    InMemorySettingsSuite settings;
    AppLanguage::apply(*QCoreApplication::instance(), settings);
    EXPECT_EQ(translated("vistrel::SettingsWindow", "General"), QStringLiteral("一般"));
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    EXPECT_EQ(NiloL10n::languageCode(), QStringLiteral("zh-Hant"));
}

// With no language chosen the application speaks the desktop's language when it ships in it.
TEST(AppLanguageTest, WithNothingStoredTheDesktopsLanguageIsShown) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.insert(QString::fromLatin1(name), QStringLiteral("zh_TW.UTF-8"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=AppLanguageChild.DISABLED_NothingStoredFollowsTheDesktop"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

// Every translated text keeps its source's placeholders and line breaks, is not empty, and a
// counted text has the one form Japanese and Chinese have, so no argument is lost or shown raw
// and no text falls back to English.
TEST(AppLanguageTest, EveryTranslationKeepsItsPlaceholders) {
    const QRegularExpression placeholder(QStringLiteral("%(L?\\d+|n)"));
    const auto placeholders = [&](const QString& text) {
        std::set<QString> found;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found.insert(match.captured());
        return found;
    };
    for (const char* language : {"ja", "zh_Hans", "zh_Hant"}) {
        SCOPED_TRACE(language);
        int messages = 0;
        for (const TranslatedText& text :
             translatedTexts(QStringLiteral("Vistrel/translations/vistrel_%1.ts").arg(QLatin1String(language)))) {
            if (text.gone) continue;
            ++messages;
            const std::string where = (text.context + QStringLiteral(": ") + text.source).toStdString();
            ASSERT_EQ(text.forms.size(), 1) << where;
            EXPECT_FALSE(text.forms.front().trimmed().isEmpty()) << where;
            EXPECT_EQ(placeholders(text.forms.front()), placeholders(text.source)) << where;
            EXPECT_EQ(text.forms.front().count(u'\n'), text.source.count(u'\n')) << where;
        }
        EXPECT_GT(messages, 3000);
    }
}

// Each language's glossary (Vistrel/translations/glossary) holds: the interface's and the
// assistant's translations use its terms and none of the words it puts aside.
TEST(AppLanguageTest, TheTranslationsFollowTheirLanguagesGlossary) {
    const struct {
        const char* glossary;
        const char* interface;
        const char* assistant;
    } languages[] = {{"ja", "ja", "ja"}, {"zh_Hans", "zh_Hans", "zh-Hans"}, {"zh_Hant", "zh_Hant", "zh-Hant"}};
    for (const auto& language : languages) {
        SCOPED_TRACE(language.glossary);
        QFile file(QDir(vistrel::testpaths::fixtures())
                       .filePath(QStringLiteral("../../Vistrel/translations/glossary/glossary_%1.tsv")
                                     .arg(QLatin1String(language.glossary))));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        std::vector<TranslatedText> texts =
            translatedTexts(QStringLiteral("Vistrel/translations/vistrel_%1.ts").arg(QLatin1String(language.interface)));
        for (TranslatedText& text : translatedTexts(
                 QStringLiteral("VistrelCore/assistant/translations/nilo_%1.ts").arg(QLatin1String(language.assistant))))
            texts.push_back(std::move(text));
        int terms = 0;
        int asides = 0;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(u'#')) continue;
            const QStringList fields = line.split(u'\t');
            ASSERT_GE(fields.size(), 3) << line.toStdString();
            if (fields[0] == QStringLiteral("term")) {
                ++terms;
                bool met = false;
                for (const TranslatedText& text : texts) {
                    if (text.gone || text.source != fields[1] || (fields.size() > 3 && text.context != fields[3]))
                        continue;
                    met = true;
                    EXPECT_EQ(text.forms.join(u'|'), fields[2]) << text.context.toStdString() << ": " << fields[1].toStdString();
                }
                EXPECT_TRUE(met) << "no text is " << line.toStdString();
                continue;
            }
            ASSERT_TRUE(fields[0] == QStringLiteral("avoid") || fields[0] == QStringLiteral("avoid-pattern"))
                << line.toStdString();
            ++asides;
            const QRegularExpression pattern(fields[0] == QStringLiteral("avoid") ? QRegularExpression::escape(fields[1])
                                                                                  : fields[1]);
            ASSERT_TRUE(pattern.isValid()) << line.toStdString();
            for (const TranslatedText& text : texts)
                for (const QString& form : text.forms)
                    EXPECT_FALSE(!text.gone && pattern.match(form).hasMatch())
                        << text.context.toStdString() << ": " << form.toStdString() << " — write " << fields[2].toStdString();
        }
        EXPECT_GT(terms, 0);
        EXPECT_GT(asides, 0);
    }
}

} // namespace
} // namespace vistrel
