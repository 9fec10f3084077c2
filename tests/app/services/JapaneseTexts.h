#pragma once

// The application in Japanese for the life of the object, as a stored choice of Japanese makes it
// at start (the locale, the assistant's language and the translations); afterwards the process
// is as it was, so the other tests keep their language. Widgets made meanwhile keep their texts.

#include "Vistrel/services/AppLanguage.h"
#include "VistrelCore/assistant/NiloL10n.h"
#include "VistrelCore/platform/testing/InMemorySettingsSuite.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace vistrel {

class JapaneseTexts {
public:
    JapaneseTexts() {
        InMemorySettingsSuite settings;
        settings.setText(AppLanguage::settingsKey, QStringLiteral("ja"));
        AppLanguage::apply(*QCoreApplication::instance(), settings);
    }
    ~JapaneseTexts() {
        QLocale::setDefault(locale_);
        NiloL10n::setLanguage(assistant_);
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
            if (!installed_.contains(translator)) delete translator;
    }
    JapaneseTexts(const JapaneseTexts&) = delete;
    JapaneseTexts& operator=(const JapaneseTexts&) = delete;

private:
    QLocale locale_;
    std::optional<QString> assistant_ = NiloL10n::language();
    QList<QTranslator*> installed_ = QCoreApplication::instance()->findChildren<QTranslator*>();
};

} // namespace vistrel
