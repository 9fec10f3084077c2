#include "Vistrel/studio/timeline/CaptionsLane.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/design/theme/ThemeFonts.h"
#include "Vistrel/design/theme/ThemeMetrics.h"
#include "Vistrel/design/theme/ThemePainting.h"
#include "Vistrel/design/theme/VColor.h"
#include "Vistrel/editor/EditorModel.h"
#include "Vistrel/studio/assistant/NiloAssistant.h"
#include "Vistrel/studio/state/StudioState.h"
#include "Vistrel/studio/timeline/EmptyTrackHint.h"
#include "Vistrel/studio/timeline/LanePainting.h"
#include "Vistrel/support/LanguageNameText.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace vistrel {
namespace {

QString styleName(CaptionSettings::Style style) {
    switch (style) {
    case CaptionSettings::Style::pill:
        return CaptionsLane::tr("Pill");
    case CaptionSettings::Style::outline:
        return CaptionsLane::tr("Outline");
    case CaptionSettings::Style::karaoke:
        return CaptionsLane::tr("word by word");
    case CaptionSettings::Style::box:
        return CaptionsLane::tr("Box");
    case CaptionSettings::Style::highlight:
        return CaptionsLane::tr("Highlight");
    case CaptionSettings::Style::gradientBar:
        return CaptionsLane::tr("Gradient bar");
    case CaptionSettings::Style::typewriter:
        return CaptionsLane::tr("Typewriter");
    case CaptionSettings::Style::minimal:
        break;
    }
    return CaptionsLane::tr("Minimal");
}

QString languageName(const QString& code) {
    const QLocale locale(code);
    if (locale.language() == QLocale::C) return CaptionsLane::tr("Original");
    return languageNameText(code);
}

} // namespace

CaptionsLane::CaptionsLane(TimelineActions actions, QWidget* parent)
    : TimelineLane<CaptionsLaneValue>(parent), actions_(actions) {
    installTimelineAccessibility();
    setObjectName(QStringLiteral("timeline.captions"));
    setAccessibleName(tr("Captions track"));
    setAccessibleDescription(tr("Opens the Captions tool"));
    setToolTip(tr("Click to style the captions"));
    setCursor(Qt::PointingHandCursor);
    hint_ = new EmptyTrackHint(tr("Captions come from a transcript of your narration"), this);
    // The assistant transcribes as if the request were typed, so its history shows what ran.
    transcribe_ = hint_->addButton(tr("Transcribe"), [actions] {
        actions.studio.assistant().send(QStringLiteral("transcribe"), actions.model);
    });
    setFixedHeight(ThemeMetrics::densityScaled(this, kHeight));
}

QString CaptionsLane::summary(const Project& project) {
    const CaptionSettings& captions = project.captions;
    if (!captions.burnIn) return tr("Captions off · click to turn them on");
    const QString code = captions.displayLanguage.value_or(
        project.transcript ? project.transcript->language : QStringLiteral("en"));
    return tr("Captions · %1 · %2").arg(languageName(code), styleName(captions.style));
}

void CaptionsLane::valueChanged() {
    const int h = ThemeMetrics::densityScaled(this, kHeight);
    setFixedHeight(h);
    hint_->setVisible(!value_.hasTranscript);
    hint_->setGeometry(static_cast<int>(value_.geometry.window.lower), 0, 700, h);
    transcribe_->setEnabled(!value_.busy);
}

void CaptionsLane::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ResolvedTheme& theme = ThemeContext::of(this);
    LanePainting::background(painter, this, rect());
    if (!value_.hasTranscript) return;
    const TimelineGeometry& g = value_.geometry;
    const QRectF area = QRectF(event->rect()) & QRectF(g.window.lower, 0, g.window.upper - g.window.lower, height());
    const double p = g.pixelsPerSecond;
    // Lines are in time order with ends that never decrease: skip to the first one in view.
    const auto first = std::lower_bound(value_.lines.begin(), value_.lines.end(), area.left() / p,
                                        [](const CaptionLine& line, double t) { return line.range.end < t; });
    const QColor fill = VColor::green.opacity(value_.burnIn ? 0.9 : 0.3).color(theme.palette);
    const double radius = ThemeMetrics::radius(theme, 4);
    for (auto line = first; line != value_.lines.end() && line->range.start <= area.right() / p; ++line)
        painter.fillPath(ThemePainting::rounded(QRectF(line->range.start * p, 3,
                                                       std::max(2.0, line->range.duration() * p - 2), height() - 6),
                                                radius),
                         fill);
    // The summary sits on a chip of the lane's own ground so that it reads the same over green
    // blocks, over the gaps between them and in light themes, where white on green washed out.
    const QFont font = ThemeFonts::labelFont(theme, 11, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const QString text = metrics.elidedText(value_.summary, Qt::ElideRight, std::max(0.0, width() - 28.0));
    // A little taller than the blocks (3 points in from the lane's edges), so none shows round it.
    const QRectF chip(3, 2, metrics.horizontalAdvance(text) + 14, height() - 4);
    painter.fillPath(ThemePainting::rounded(chip, ThemeMetrics::radius(theme, 4)),
                     VColor::panel.opacity(0.92).color(theme.palette));
    painter.setFont(font);
    painter.setPen((value_.burnIn ? VColor::text : VColor::muted).color(theme.palette));
    painter.drawText(chip.adjusted(7, 0, -7, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void CaptionsLane::activate() {
    // "Captions off · click to turn them on" keeps its word: the click burns them in (one step to
    // undo) and opens the tool to style them.
    if (value_.hasTranscript && !value_.burnIn)
        actions_.model.document().edit(QCoreApplication::translate("vistrel::CaptionsPanel", "Captions"),
                                       [](Project& project) { project.captions.burnIn = true; });
    actions_.studio.open(StudioTool::captions);
}

void CaptionsLane::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) activate();
}

QStringList CaptionsLane::accessibleActionNames() const {
    return {QAccessibleActionInterface::pressAction()};
}

void CaptionsLane::doAccessibleAction(const QString&) {
    activate();
}

QString CaptionsLane::accessibleValue() const {
    return value_.hasTranscript ? value_.summary : tr("Captions come from a transcript of your narration");
}

} // namespace vistrel
