#include "VistrelCore/support/DocumentTitle.h"

#include "VistrelCore/support/TextUnits.h"

#include <QRegularExpression>

#include <algorithm>

namespace vistrel {

namespace {

constexpr int kLongestTitle = 120;

bool isSeparator(QChar c) {
    return c.isSpace() || QStringView(u"|-\u2013\u2014\u00B7:\u2022").contains(c);
}

bool namesApp(const QString& part, const QString& app) {
    const QString bare = withoutDanglingSeparators(part);
    if (bare.isEmpty() || app.isEmpty()) return false;
    // "Mozilla Firefox" is the title's name of the application "firefox".
    return bare.contains(app, Qt::CaseInsensitive) || app.contains(bare, Qt::CaseInsensitive);
}

} // namespace

QString withoutDanglingSeparators(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSeparator(text.at(start)))
        ++start;
    while (end > start && isSeparator(text.at(end - 1)))
        --end;
    return text.sliced(start, end - start);
}

std::optional<QString> documentTitle(const QString& windowTitle, const QString& appName) {
    static const QRegularExpression controls(QStringLiteral("[\\p{Cc}\\p{Cf}\\x{2028}\\x{2029}]+"));
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QString title = windowTitle;
    title.replace(controls, QStringLiteral(" ")).replace(spaces, QStringLiteral(" "));
    const QString app = appName.trimmed();
    // The application's name closes the title after the last separator surrounded by spaces.
    static const QRegularExpression lastSeparator(QStringLiteral(" [-\u2013\u2014|\u00B7] (?!.* [-\u2013\u2014|\u00B7] )"));
    if (const QRegularExpressionMatch found = lastSeparator.match(title); found.hasMatch()) {
        if (namesApp(title.sliced(found.capturedEnd()), app)) title.truncate(found.capturedStart());
    }
    title = withoutDanglingSeparators(title);
    if (!app.isEmpty() && app.contains(title, Qt::CaseInsensitive)) return std::nullopt;
    if (std::none_of(title.begin(), title.end(), [](QChar c) { return c.isLetterOrNumber(); })) return std::nullopt;
    if (graphemeCount(title) > kLongestTitle)
        title = withoutDanglingSeparators(graphemePrefix(title, kLongestTitle)) + QStringLiteral("\u2026");
    return title;
}

} // namespace vistrel
