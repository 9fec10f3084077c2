// What a step's picture shows, for readers who cannot see it: the alternative text of the HTML
// pages, the interactive demo and the Markdown guide.

#include "VistrelCore/guides/GuideBuilder.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

struct Pattern {
    QRegularExpression instruction;
    QString description; // %1 and %2: the instruction's labels in order
    // The roles of the clicked control the pattern is for (none: any), and whether it is also
    // for a step whose role is not known (steps of guides made before roles were kept).
    QStringList controls = {};
    bool forUnknown = true;
};

// The builder's instructions name the kind of control; the picture shows that control.
const std::vector<Pattern>& patterns() {
    static const QStringList dropDowns = {QStringLiteral("AXPopUpButton"), QStringLiteral("AXComboBox")};
    static const std::vector<Pattern> table = {
        {QRegularExpression(QStringLiteral("^Click the \\*\\*(.+?)\\*\\* field")), QStringLiteral("The %1 field")},
        {QRegularExpression(QStringLiteral("^Choose \\*\\*(.+?)\\*\\* from \\*\\*(.+?)\\*\\*$")),
         QStringLiteral("The %1 choice of the %2 drop-down"), dropDowns, false},
        {QRegularExpression(QStringLiteral("^Choose \\*\\*(.+?)\\*\\* from \\*\\*(.+?)\\*\\*$")),
         QStringLiteral("The %1 item of the %2 menu")},
        {QRegularExpression(QStringLiteral("^Choose \\*\\*(.+?)\\*\\* in \\*\\*(.+?)\\*\\*$")),
         QStringLiteral("The %1 choice of %2")},
        {QRegularExpression(QStringLiteral("^Choose \\*\\*(.+?)\\*\\*$")), QStringLiteral("The %1 menu item")},
        {QRegularExpression(QStringLiteral("^(?:Click|Double-click|Right-click) \\*\\*(.+?)\\*\\*$")),
         QStringLiteral("The %1 drop-down"), dropDowns, false},
        {QRegularExpression(QStringLiteral("^(?:Click|Double-click|Right-click) \\*\\*(.+?)\\*\\*$")),
         QStringLiteral("The %1 button"), {QStringLiteral("AXButton"), QStringLiteral("AXMenuButton")}},
        {QRegularExpression(QStringLiteral("^Toggle \\*\\*(.+?)\\*\\*$")), QStringLiteral("The %1 checkbox")},
        {QRegularExpression(QStringLiteral("^Select \\*\\*(.+?)\\*\\*$")), QStringLiteral("The %1 option")},
        {QRegularExpression(QStringLiteral("^Open the \\*\\*(.+?)\\*\\* link$")), QStringLiteral("The %1 link")},
        {QRegularExpression(QStringLiteral("^Press \\*\\*(.+?)\\*\\*$")), QStringLiteral("The screen as you press %1")},
        // A step sent from a shot's unlabelled mark.
        {QRegularExpression(QStringLiteral("^Step (\\S+)$")), QStringLiteral("The spot marked %1")},
    };
    return table;
}

bool appliesTo(const Pattern& pattern, const std::optional<QString>& control) {
    if (pattern.controls.isEmpty()) return true;
    return control ? pattern.controls.contains(*control) : pattern.forUnknown;
}

QString plain(QString text) {
    return text.remove(QStringLiteral("**")).simplified();
}

} // namespace

QString GuideBuilder::altText(const GuideStep& step, const QString& context) {
    const QString title = step.title.simplified();
    QString described;
    for (const Pattern& pattern : patterns()) {
        if (!appliesTo(pattern, step.control)) continue;
        const QRegularExpressionMatch match = pattern.instruction.match(title);
        if (!match.hasMatch()) continue;
        described = pattern.description;
        for (int group = 1; group <= match.lastCapturedIndex(); ++group)
            described = described.arg(plain(match.captured(group)));
        break;
    }
    // A title the writer wrote in words of their own says what the picture is about.
    if (described.isEmpty()) described = plain(title);
    if (described.isEmpty()) return QStringLiteral("Screenshot");
    // The page or dialog the step was taken in, when known, else the guide's subject.
    const QString where = plain(step.place.value_or(context));
    return where.isEmpty() ? described : described + QStringLiteral(" in \u201C") + where + QStringLiteral("\u201D");
}

} // namespace vistrel
