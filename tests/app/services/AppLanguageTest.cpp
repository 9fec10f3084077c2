// The application's own language choice: which stored values name an offered language, and what
// applying one at start changes.

#include "Vistrel/services/AppLanguage.h"

#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"
#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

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
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        if (!installed.contains(translator)) delete translator;
}

} // namespace
} // namespace vistrel
