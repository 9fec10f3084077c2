#pragma once

// The application's own language choice: one of the languages it ships in, or none to follow the
// desktop's locale. Stored in the standard settings under "app.language" and applied when the
// application starts (the locale for dates and numbers, and the translations), so a change takes
// effect at the next launch.

#include <QLocale>
#include <QString>

#include <vector>

class QCoreApplication;

namespace vistrel {

class SettingsSuite;

class AppLanguage {
public:
    static inline const QString settingsKey = QStringLiteral("app.language");

    struct Language {
        QString code;
        // Always in its own language, never translated.
        QString name;
    };
    // English, 日本語, 简体中文, 繁體中文, in that order.
    static const std::vector<Language>& languages();

    // The code of the first offered language that the stored value starts with ("en-GB" gives
    // "en", "zh-Hans-CN" gives "zh-Hans"); empty when nothing is stored or the language is not
    // offered (follow the desktop).
    static QString currentOverride(const SettingsSuite& settings);
    // Stores the code, or forgets the choice when it is empty.
    static void writeOverride(SettingsSuite& settings, const QString& code);

    // The locale a code stands for ("zh-Hans" is Simplified Chinese in China); the desktop's own
    // when it speaks that language already ("en" on a British desktop stays British).
    static QLocale locale(const QString& code, const QLocale& system = QLocale::system());

    // At start: with a stored language, makes its locale the default, gives it to the assistant
    // and installs Qt's and the application's translations for it when they exist. Without one,
    // gives the assistant the desktop's language and installs its translations when it is one
    // of the offered languages other than English.
    static void apply(QCoreApplication& app, const SettingsSuite& settings);

private:
    // The first offered code `value` starts with ("zh-Hant-TW" gives "zh-Hant"); empty for none.
    static QString offered(const QString& value);
    // The offered code of the language `locale` speaks; empty for none.
    static QString spokenBy(const QLocale& locale);
    static void installTranslations(QCoreApplication& app, const QLocale& locale);
};

} // namespace vistrel
