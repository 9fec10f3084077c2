#pragma once

// The application in one of its languages for the life of the object, as a stored choice of it
// makes it at start (the locale, the assistant's language and the translations); afterwards the
// process is as it was, so the other tests keep their language. Widgets made meanwhile keep their
// texts.

#include "Vistrel/services/AppLanguage.h"
#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace vistrel {

class LanguageTexts {
public:
    // `code` is one of AppLanguage::languages()' codes ("ja", "zh-Hans", "zh-Hant").
    explicit LanguageTexts(const QString& code) {
        InMemorySettingsSuite settings;
        settings.setText(AppLanguage::settingsKey, code);
        AppLanguage::apply(*QCoreApplication::instance(), settings);
    }
    ~LanguageTexts() {
        QLocale::setDefault(locale_);
        NiloL10n::setLanguage(assistant_);
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            if (!installed_.contains(translator)) delete translator;
    }
    LanguageTexts(const LanguageTexts&) = delete;
    LanguageTexts& operator=(const LanguageTexts&) = delete;

private:
    QLocale locale_;
    std::optional<QString> assistant_ = NiloL10n::language();
    QList<QTranslator*> installed_ = QCoreApplication::instance()->findChildren<QTranslator*>();
};

// The application in Japanese.
class JapaneseTexts : public LanguageTexts {
public:
    JapaneseTexts() : LanguageTexts(QStringLiteral("ja")) {}
};

} // namespace vistrel
