#include "Vistrel/studio/state/StudioTool.h"

#include <QCoreApplication>

namespace vistrel {
namespace {

struct ToolText {
    const char* raw;
    const char* title;
    const char* icon;
    const char* summary;
};

// In the order of StudioTool.
constexpr std::array<ToolText, 15> toolTexts = {{
    {"frame", QT_TRANSLATE_NOOP("StudioTool", "Frame"), "photo.artframe",
     QT_TRANSLATE_NOOP("StudioTool", "Frame: background, padding, corners, shadow and crop")},
    {"cursor", QT_TRANSLATE_NOOP("StudioTool", "Cursor"), "cursorarrow",
     QT_TRANSLATE_NOOP("StudioTool", "Cursor: size, smoothing, clicks and motion blur")},
    {"keys", QT_TRANSLATE_NOOP("StudioTool", "Keys"), "keyboard",
     QT_TRANSLATE_NOOP("StudioTool", "Keys: show the shortcuts you press")},
    {"brand", QT_TRANSLATE_NOOP("StudioTool", "Brand"), "paintpalette",
     QT_TRANSLATE_NOOP("StudioTool", "Brand: brand kit, title, chapter and end cards, logo and colours")},
    {"cut", QT_TRANSLATE_NOOP("StudioTool", "Cut"), "scissors",
     QT_TRANSLATE_NOOP("StudioTool", "Cut: trim, pauses, fillers, removed parts and speed")},
    {"zoom", QT_TRANSLATE_NOOP("StudioTool", "Zoom"), "plus.magnifyingglass",
     QT_TRANSLATE_NOOP("StudioTool", "Zoom: auto-zoom settings and every zoom")},
    {"layout", QT_TRANSLATE_NOOP("StudioTool", "Layout"), "rectangle.3.group",
     QT_TRANSLATE_NOOP("StudioTool", "Layout: screen and camera arrangements over time")},
    {"camera", QT_TRANSLATE_NOOP("StudioTool", "Camera"), "camera",
     QT_TRANSLATE_NOOP("StudioTool", "Camera: shape, size, position and background")},
    {"audio", QT_TRANSLATE_NOOP("StudioTool", "Audio"), "waveform",
     QT_TRANSLATE_NOOP("StudioTool", "Audio: volumes, voice clean-up, music and AI voiceover")},
    {"captions", QT_TRANSLATE_NOOP("StudioTool", "Captions"), "captions.bubble",
     QT_TRANSLATE_NOOP("StudioTool", "Captions: transcribe, style and translate")},
    {"guide", QT_TRANSLATE_NOOP("StudioTool", "Guide"), "list.number",
     QT_TRANSLATE_NOOP("StudioTool", "Guide: a step-by-step article from your clicks")},
    {"privacy", QT_TRANSLATE_NOOP("StudioTool", "Privacy"), "eye.slash",
     QT_TRANSLATE_NOOP("StudioTool",
                       "Privacy scan: find and blur emails, keys, card numbers and other sensitive text")},
    {"clips", QT_TRANSLATE_NOOP("StudioTool", "Clips"), "rectangle.split.3x1",
     QT_TRANSLATE_NOOP(
         "StudioTool",
         "Short clips: turn the best moments into vertical clips for Reels, Shorts and TikTok")},
    {"overlays", QT_TRANSLATE_NOOP("StudioTool", "Overlays"), "square.on.square",
     QT_TRANSLATE_NOOP("StudioTool", "Overlays: text, arrows, boxes, spotlights and blurs")},
    {"project", QT_TRANSLATE_NOOP("StudioTool", "Project"), "doc.badge.gearshape",
     QT_TRANSLATE_NOOP("StudioTool", "Project: presets, name, title, chapters and details")},
}};

const ToolText& texts(StudioTool tool) {
    return toolTexts.at(static_cast<std::size_t>(tool));
}

QString translated(const char* text) {
    return QCoreApplication::translate("StudioTool", text);
}

} // namespace

namespace StudioTools {

QString rawValue(StudioTool tool) {
    return QString::fromLatin1(texts(tool).raw);
}
QString title(StudioTool tool) {
    return translated(texts(tool).title);
}
QString icon(StudioTool tool) {
    return QString::fromLatin1(texts(tool).icon);
}
QString summary(StudioTool tool) {
    return translated(texts(tool).summary);
}

std::vector<Group> groups() {
    // Made at each call, so the titles are in the language in force.
    return {
        {translated(QT_TRANSLATE_NOOP("StudioTool", "Look")),
         {StudioTool::frame, StudioTool::cursor, StudioTool::keys, StudioTool::brand}},
        {translated(QT_TRANSLATE_NOOP("StudioTool", "Edit")),
         {StudioTool::cut, StudioTool::zoom, StudioTool::layout}},
        {translated(QT_TRANSLATE_NOOP("StudioTool", "Media")),
         {StudioTool::camera, StudioTool::audio, StudioTool::captions}},
        {translated(QT_TRANSLATE_NOOP("StudioTool", "Share")),
         {StudioTool::guide, StudioTool::privacy, StudioTool::clips}},
    };
}

std::optional<StudioSheet> sheet(StudioTool tool) {
    switch (tool) {
    case StudioTool::guide:
        return StudioSheet::guide;
    case StudioTool::privacy:
        return StudioSheet::privacy;
    case StudioTool::clips:
        return StudioSheet::clips;
    default:
        return std::nullopt;
    }
}

} // namespace StudioTools

} // namespace vistrel
