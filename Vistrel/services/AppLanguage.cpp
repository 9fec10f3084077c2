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

QString AppLanguage::currentOverride(const SettingsSuite& settings) {
    const QString stored = settings.text(settingsKey).value_or(QString()).trimmed();
    if (stored.isEmpty()) return {};
    for (const Language& language : languages())
        if (stored.startsWith(language.code)) return language.code;
    return {};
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
    const QString code = currentOverride(settings);
    if (code.isEmpty()) return;
    const QLocale chosen = locale(code);
    QLocale::setDefault(chosen);
    // The assistant keeps its own tables (its replies, plans and names) and must be told.
    NiloL10n::setLanguage(code);
    // Qt's own texts (dialog buttons, shortcuts), then ours; a missing file leaves English. The C
    // locale names no language to load, and its texts are English.
    const QLocale texts = chosen.language() == QLocale::C ? QLocale(QLocale::English) : chosen;
    auto* qt = new QTranslator(&app);
    if (qt->load(texts, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* own = new QTranslator(&app);
    if (own->load(texts, QStringLiteral("vistrel"), QStringLiteral("_"), QStringLiteral(":/vistrel/i18n")))
        QCoreApplication::installTranslator(own);
}

} // namespace vistrel
