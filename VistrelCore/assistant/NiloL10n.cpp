#include "VistrelCore/assistant/NiloL10n.h"

#include "VistrelCore/library/Wallpaper.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTranslator>

#include <memory>

namespace vistrel {

namespace {

const QString translationsFolder = QStringLiteral(":/vistrel/assistant/i18n");
constexpr const char* translationContext = "Nilo";

struct LanguageState {
    QMutex lock;
    std::optional<QString> requested;
    std::optional<QString> resolved;
    std::shared_ptr<QTranslator> translator;
    NiloL10n::Translator termTranslator;
};

LanguageState& state() {
    static LanguageState shared;
    return shared;
}

QString fileFor(const QString& code) {
    return translationsFolder + QStringLiteral("/nilo_") + code + QStringLiteral(".qm");
}

// The translation's code as its file is named, matched ignoring case; empty when there is none.
QString availableCode(const QString& code) {
    if (QFile::exists(fileFor(code))) return code;
    for (const QString& available : NiloL10n::availableLanguages())
        if (available.compare(code, Qt::CaseInsensitive) == 0) return available;
    return {};
}

// Resolves under the lock on first use after each change of the request.
std::pair<QString, std::shared_ptr<QTranslator>> current() {
    LanguageState& s = state();
    QMutexLocker locker(&s.lock);
    if (!s.resolved) {
        s.resolved = NiloL10n::resolve(s.requested);
        // English has a translation too: it holds the plural forms of counted texts.
        auto translator = std::make_shared<QTranslator>();
        s.translator = translator->load(fileFor(availableCode(*s.resolved))) ? translator : nullptr;
    }
    return {*s.resolved, s.translator};
}

} // namespace

std::optional<QString> NiloL10n::language() {
    QMutexLocker locker(&state().lock);
    return state().requested;
}

void NiloL10n::setLanguage(const std::optional<QString>& code) {
    QMutexLocker locker(&state().lock);
    state().requested = code;
    state().resolved.reset();
    state().translator.reset();
}

QStringList NiloL10n::availableLanguages() {
    QStringList codes;
    const QStringList files = QDir(translationsFolder).entryList({QStringLiteral("nilo_*.qm")}, QDir::Files, QDir::Name);
    for (QString file : files) codes.append(file.mid(5).chopped(3));
    return codes;
}

QString NiloL10n::resolve(const std::optional<QString>& requested) {
    const QString english = QStringLiteral("en");
    if (!requested || requested->isEmpty() || requested->toLower().startsWith(english)) return english;
    QStringList candidates{*requested};
    const QStringList pieces = requested->split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (pieces.size() >= 3) candidates << pieces.mid(0, 2).join(QLatin1Char('-')) << pieces.first();
    else if (pieces.size() == 2) candidates << pieces.first();
    for (const QString& candidate : candidates)
        if (!availableCode(candidate).isEmpty()) return candidate;
    return english;
}

QString NiloL10n::languageCode() { return current().first; }

bool NiloL10n::isEnglish() { return languageCode() == QLatin1String("en"); }

QLocale NiloL10n::locale() {
    const QString code = languageCode();
    if (code == QLatin1String("en")) return QLocale(QLocale::English, QLocale::UnitedStates);
    return QLocale(code);
}

QString NiloL10n::text(const char* english) {
    const auto translator = current().second;
    if (translator) {
        const QString translated = translator->translate(translationContext, english);
        if (!translated.isEmpty()) return translated;
    }
    return QString::fromUtf8(english);
}

QString NiloL10n::counted(const char* english, qint64 count) {
    const auto translator = current().second;
    QString pattern;
    if (translator) pattern = translator->translate(translationContext, english, nullptr, static_cast<int>(count));
    if (pattern.isEmpty()) pattern = QString::fromUtf8(english);
    return pattern.replace(QStringLiteral("%n"), locale().toString(count));
}

QString NiloL10n::fullStop() { return isEnglish() ? QStringLiteral(".") : QStringLiteral("。"); }

QString NiloL10n::andList(const QStringList& items) {
    if (!isEnglish()) return locale().createSeparatedList(items);
    if (items.isEmpty()) return {};
    if (items.size() == 1) return items.first();
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QString NiloL10n::joinedList(const QStringList& items) {
    return items.join(isEnglish() ? QStringLiteral(", ") : QStringLiteral("、"));
}

QString NiloL10n::lowercasedFirst(const QString& text) {
    if (text.isEmpty()) return text;
    if (text.size() > 1 && text.at(1).isUpper()) return text;
    return text.left(1).toLower() + text.mid(1);
}

QString NiloL10n::inSentence(const QString& name) { return isEnglish() ? name.toLower() : name; }

QString NiloL10n::decimal(double value) {
    QLocale numbers = locale();
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return numbers.toString(value, 'g', 12);
}

void NiloL10n::setTranslator(Translator translator) {
    QMutexLocker locker(&state().lock);
    state().termTranslator = std::move(translator);
}

NiloL10n::Translator NiloL10n::translator() {
    QMutexLocker locker(&state().lock);
    return state().termTranslator;
}

QString NiloL10n::term(const QString& englishName) {
    if (isEnglish()) return englishName;
    const Translator translator = NiloL10n::translator();
    if (!translator) return englishName;
    for (const Wallpaper& wallpaper : Wallpaper::all())
        if (wallpaper.name == englishName)
            return translator(NiloTerm{NiloTerm::Kind::wallpaper, wallpaper.id}).value_or(englishName);
    return translator(NiloTerm{NiloTerm::Kind::backgroundPreset, englishName}).value_or(englishName);
}

} // namespace vistrel
