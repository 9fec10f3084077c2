#include "Vistrel/services/ShortcutCommand.h"

namespace vistrel::ShortcutCommand {

namespace {

const QString kMessagePrefix = QStringLiteral("shortcut:");

// Single quotes keep every character but the quote itself; desktops run these through a shell
// or split them the same way.
QString quoted(const QString& program) {
    const bool plain = std::all_of(program.begin(), program.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'/' || c == u'.' || c == u'-' || c == u'_';
    });
    if (plain && !program.isEmpty()) return program;
    QString escaped = program;
    escaped.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + escaped + u'\'';
}

} // namespace

QString name(HotKeys::Action action) {
    using Action = HotKeys::Action;
    switch (action) {
    case Action::toggleRecording: return QStringLiteral("toggle-recording");
    case Action::togglePause: return QStringLiteral("toggle-pause");
    case Action::discard: return QStringLiteral("discard");
    case Action::showHUD: return QStringLiteral("show-hud");
    case Action::shotDisplay: return QStringLiteral("shot-display");
    case Action::shotArea: return QStringLiteral("shot-area");
    case Action::shotWindow: return QStringLiteral("shot-window");
    case Action::shotScrolling: return QStringLiteral("shot-scrolling");
    case Action::captureText: return QStringLiteral("capture-text");
    }
    return {};
}

std::optional<HotKeys::Action> action(QStringView text) {
    for (const HotKeys::Action candidate : HotKeys::allActions)
        if (name(candidate) == text) return candidate;
    return std::nullopt;
}

QString message(HotKeys::Action action) {
    return kMessagePrefix + name(action);
}

std::optional<HotKeys::Action> fromMessage(QStringView text) {
    if (!text.startsWith(kMessagePrefix)) return std::nullopt;
    return action(text.mid(kMessagePrefix.size()));
}

QString commandLine(const QString& program, HotKeys::Action action) {
    return quoted(program) + u' ' + flag + u' ' + name(action);
}

} // namespace vistrel::ShortcutCommand
