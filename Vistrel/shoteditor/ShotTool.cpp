#include "Vistrel/shoteditor/ShotTool.h"

#include <QCoreApplication>

namespace vistrel::ShotTools {

namespace {
QString tr(const char* text) { return QCoreApplication::translate("vistrel::ShotTools", text); }
} // namespace

QString identifier(ShotTool tool) {
    switch (tool) {
    case ShotTool::select: return QStringLiteral("select");
    case ShotTool::arrow: return QStringLiteral("arrow");
    case ShotTool::box: return QStringLiteral("box");
    case ShotTool::step: return QStringLiteral("step");
    case ShotTool::text: return QStringLiteral("text");
    case ShotTool::highlight: return QStringLiteral("highlight");
    case ShotTool::blur: return QStringLiteral("blur");
    case ShotTool::spotlight: return QStringLiteral("spotlight");
    case ShotTool::crop: return QStringLiteral("crop");
    case ShotTool::copyText: return QStringLiteral("copyText");
    }
    return {};
}

QString title(ShotTool tool) {
    switch (tool) {
    case ShotTool::select: return tr("Select");
    case ShotTool::arrow: return tr("Arrow");
    case ShotTool::box: return tr("Box");
    case ShotTool::step: return tr("Numbered step");
    case ShotTool::text: return tr("Text");
    case ShotTool::highlight: return tr("Highlight");
    case ShotTool::blur: return tr("Blur");
    case ShotTool::spotlight: return tr("Spotlight");
    case ShotTool::crop: return tr("Crop");
    case ShotTool::copyText: return tr("Copy text");
    }
    return {};
}

QString symbol(ShotTool tool) {
    switch (tool) {
    case ShotTool::select: return QStringLiteral("cursorarrow");
    case ShotTool::arrow: return QStringLiteral("arrow.up.right");
    case ShotTool::box: return QStringLiteral("square");
    case ShotTool::step: return QStringLiteral("list.number");
    case ShotTool::text: return QStringLiteral("textformat");
    case ShotTool::highlight: return QStringLiteral("highlighter");
    case ShotTool::blur: return QStringLiteral("eye.slash");
    case ShotTool::spotlight: return QStringLiteral("light.max");
    case ShotTool::crop: return QStringLiteral("crop");
    case ShotTool::copyText: return QStringLiteral("text.viewfinder");
    }
    return {};
}

QString hint(ShotTool tool) {
    switch (tool) {
    case ShotTool::select: return tr("Click to select · drag to move · handles resize · arrow keys nudge (Shift for 10)");
    case ShotTool::arrow: return tr("Drag from the tail to the head");
    case ShotTool::box: return tr("Drag to draw a box");
    case ShotTool::step: return tr("Click to drop the next numbered step");
    case ShotTool::text: return tr("Click to type a label");
    case ShotTool::highlight: return tr("Drag over text to highlight it");
    case ShotTool::blur: return tr("Drag over anything private · its pixels are replaced in every export");
    case ShotTool::spotlight: return tr("Drag round what matters; the rest dims");
    case ShotTool::crop: return tr("Drag the handles · Return applies · Esc cancels");
    case ShotTool::copyText: return tr("Drag over text to copy it, or click to copy all of it");
    }
    return {};
}

QString shortcutLabel(ShotTool tool) {
    switch (tool) {
    case ShotTool::select: return QStringLiteral("V");
    case ShotTool::arrow: return QStringLiteral("A");
    case ShotTool::box: return QStringLiteral("R");
    case ShotTool::step: return QStringLiteral("N");
    case ShotTool::text: return QStringLiteral("T");
    case ShotTool::highlight: return QStringLiteral("H");
    case ShotTool::blur: return QStringLiteral("B");
    case ShotTool::spotlight: return QStringLiteral("S");
    case ShotTool::crop: return QStringLiteral("C");
    case ShotTool::copyText: return QStringLiteral("Ctrl+Shift+T");
    }
    return {};
}

std::optional<ShotTool> fromShortcutKey(const QString& key) {
    for (ShotTool tool : kAllShotTools) {
        const QString label = shortcutLabel(tool);
        if (label.size() == 1 && key == label.toLower()) return tool;
    }
    return std::nullopt;
}

} // namespace vistrel::ShotTools
