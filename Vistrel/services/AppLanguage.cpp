#include "Vistrel/services/AppLanguage.h"

#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/platform/SettingsSuite.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vistrel {

const std::vector<AppLanguage::Language>& AppLanguage::languages() {
    static const std::vector<Language> offered = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
    };
    return offered;
}

QString AppLanguage::offered(const QString& value) {
    if (value.isEmpty()) return {};
    for (const Language& language : languages())
        if (value.startsWith(language.code)) return language.code;
    return {};
}

QString AppLanguage::spokenBy(const QLocale& locale) {
    switch (locale.language()) {
    case QLocale::English: return QStringLiteral("en");
    case QLocale::Japanese: return QStringLiteral("ja");
    case QLocale::Chinese:
        // Taiwan's and Hong Kong's locales ("zh_TW") name no script but imply the Traditional one.
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh-Hant")
                                                                    : QStringLiteral("zh-Hans");
    default: return {};
    }
}

QString AppLanguage::currentOverride(const SettingsSuite& settings) {
    return offered(settings.text(settingsKey).value_or(QString()).trimmed());
}

void AppLanguage::writeOverride(SettingsSuite& settings, const QString& code) {
    if (code.isEmpty())
        settings.remove(settingsKey);
    else
        settings.setText(settingsKey, code);
}

QLocale AppLanguage::locale(const QString& code, const QLocale& system) {
    // Choosing the language the desktop already speaks keeps its region's dates and numbers, so
    // switching back to it writes them as before (the C locale's texts are English).
    const QLocale::Language spoken = system.language() == QLocale::C ? QLocale::English : system.language();
    if (code == QStringLiteral("en") && spoken == QLocale::English) return system;
    if (code == QStringLiteral("zh-Hans"))
        return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    if (code == QStringLiteral("zh-Hant"))
        return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
    return QLocale(code);
}

void AppLanguage::apply(QCoreApplication& app, const SettingsSuite& settings) {
    const QString stored = currentOverride(settings);
    if (stored.isEmpty()) {
        // Following the desktop: its locale is already the default, and English needs nothing.
        const QString spoken = spokenBy(QLocale::system());
        if (spoken.isEmpty() || spoken == QStringLiteral("en")) return;
        NiloL10n::setLanguage(spoken);
        // Looked up by the language's own locale: a Hong Kong desktop reads the Traditional files.
        return installTranslations(app, locale(spoken));
    }
    const QLocale chosen = locale(stored);
    QLocale::setDefault(chosen);
    // The assistant keeps its own tables (its replies, plans and names) and must be told.
    NiloL10n::setLanguage(stored);
    installTranslations(app, chosen);
}

void AppLanguage::installTranslations(QCoreApplication& app, const QLocale& locale) {
    // English is the texts' own language (its plural forms are installed before); the C locale
    // names no language, and its texts are English.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) return;
    // Qt's own texts (dialog buttons, shortcuts), then ours; a missing file leaves English. Each is
    // found by the locale's names from the most particular down: "zh-Hant-TW" finds
    // vistrel_zh_Hant and Qt's qtbase_zh_TW.
    auto* qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    auto* own = new QTranslator(&app);
    if (own->load(locale, QStringLiteral("vistrel"), QStringLiteral("_"), QStringLiteral(":/vistrel/i18n")))
        QCoreApplication::installTranslator(own);
    else
        delete own;
}

} // namespace vistrel
