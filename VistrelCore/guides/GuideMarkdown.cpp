#include "VistrelCore/guides/GuideBuilder.h"

#include <QRegularExpression>

namespace vistrel {
namespace {

// Guide texts keep their **bold** spans, but nothing in them may change the document's
// structure: a label or title could otherwise start a heading, a list, a quote, a code span, a
// link or raw HTML. Each text becomes one line, and the characters that would open such
// structures are backslash-escaped (which renders them unchanged).
QString inlineText(const QString& text) {
    static const QRegularExpression lineBreaks(
        QStringLiteral("\\s*(\\r\\n|[\\r\\n\\x{2028}\\x{2029}\\x{85}])\\s*"));
    QString line = text;
    line.replace(lineBreaks, QStringLiteral(" "));
    QString result;
    result.reserve(line.size() + 8);
    for (const QChar c : line) {
        if (c == u'\\' || c == u'`' || c == u'<' || c == u'>' || c == u'[' || c == u']') result += u'\\';
        result += c;
    }
    return result;
}

// A text that starts a line (the intro, a detail) must not read as the start of a block.
QString paragraphText(const QString& text) {
    static const QRegularExpression orderedListStart(QStringLiteral("^(\\d{1,9})([.)])(\\s|$)"));
    static const QRegularExpression starsOnly(QStringLiteral("^[*\\s]+$"));
    QString line = inlineText(text).trimmed();
    if (line.isEmpty()) return line;
    const QChar first = line.front();
    if (QStringView(u"#>+-=_~|").contains(first) ||
        (first == u'*' && (line.size() == 1 || line.at(1).isSpace() || starsOnly.match(line).hasMatch())))
        return u'\\' + line;
    if (const auto list = orderedListStart.match(line); list.hasMatch())
        line.insert(list.capturedStart(2), u'\\');
    return line;
}

// A heading loses a trailing run of "#" as its closing sequence unless the run is escaped.
QString headingText(const QString& text) {
    QString line = inlineText(text).trimmed();
    qsizetype runStart = line.size();
    while (runStart > 0 && line.at(runStart - 1) == u'#')
        --runStart;
    if (runStart < line.size()) line.insert(runStart, u'\\');
    return line;
}

} // namespace

QString GuideBuilder::markdown(const Guide& guide, const ImageNameFunction& imageName) {
    QString text = QStringLiteral("# ") + headingText(guide.title) + QStringLiteral("\n\n");
    if (!guide.intro.isEmpty()) text += paragraphText(guide.intro) + QStringLiteral("\n\n");
    for (int position = 0; position < int(guide.steps.size()); ++position) {
        const GuideStep& step = guide.steps[size_t(position)];
        const QString number = QString::number(position + 1);
        text += QStringLiteral("## ") + number + QStringLiteral(". ") + headingText(step.title) +
                QStringLiteral("\n\n");
        if (!step.detail.isEmpty()) text += paragraphText(step.detail) + QStringLiteral("\n\n");
        if (const auto path = imageName ? imageName(position) : std::nullopt)
            text +=
                QStringLiteral("![") + inlineText(GuideBuilder::altText(step, guide.title)).remove(u'*') +
                QStringLiteral("](") + *path + QStringLiteral(")\n\n");
    }
    return text;
}

QString GuideBuilder::markdownImagePath(int position) {
    return QStringLiteral("%1/step-%2.png")
        .arg(kMarkdownImagesFolder)
        .arg(position + 1, 2, 10, QLatin1Char('0'));
}

} // namespace vistrel
