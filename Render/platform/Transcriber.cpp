#include "Render/platform/Transcriber.h"

#include <QCoreApplication>

namespace vistrel {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("vistrel::Transcriber", text);
}

// A locale's name for people, such as "French (France)"; the identifier when Qt has none.
QString displayName(const QLocale& locale, const QString& identifier) {
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) return identifier;
    const QString language = QLocale::languageToString(locale.language());
    if (!identifier.contains(u'-') && !identifier.contains(u'_')) return language;
    return QStringLiteral("%1 (%2)").arg(language, QLocale::territoryToString(locale.territory()));
}

} // namespace

Transcriber::Failure Transcriber::Failure::unavailable() {
    return Failure(QCoreApplication::translate("Transcriber", "Speech recognition isn't installed on this computer."));
}

Transcriber::Failure Transcriber::Failure::timedOut() {
    return Failure(QCoreApplication::translate(
        "Transcriber", "Transcription stopped responding. Try again, or restart this computer if it keeps happening."));
}

Transcriber::Failure Transcriber::Failure::noAudio() {
    return Failure(QCoreApplication::translate("Transcriber", "This recording has no narration to transcribe."));
}

std::optional<QString> Transcriber::fallbackNote(const QString& language, const QLocale& requested) {
    if (requested.language() == QLocale::C || requested.language() == QLocale::AnyLanguage)
        return std::nullopt;
    const QLocale used(language);
    if (used.language() == requested.language()) return std::nullopt;
    const QString requestedName = displayName(requested, requested.name());
    return tr("On-device transcription doesn't support %1 on this computer, so %2 was used.")
        .arg(requestedName, displayName(used, language));
}

} // namespace vistrel
