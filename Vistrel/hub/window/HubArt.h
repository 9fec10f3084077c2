#pragma once

// The small drawn pictures of the Hub's cards, in the style of each theme: a capture source (a
// whole display, a window, a dragged area, a phone, a web page) and a project type (its colours, the shape of
// its main format and whether it records the camera). Both share a background and a panel
// painter. Decoration only: the widgets that show them are hidden from assistive technologies.

#include "Vistrel/hub/HubCapture.h"
#include "VistrelCore/library/ProjectType.h"
#include "VistrelCore/look/Look.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QColor>
#include <QList>

class QPainter;
class QRectF;
class QWidget;

namespace vistrel::HubArt {

// A gradient through `colors` (midnight), a flat card colour (mono), the first colour under a
// paper veil (retro), or the gradient faded under a white wash (glass).
void paintBackground(QPainter& painter, const QRectF& rect, const QList<QColor>& colors, const ResolvedTheme& theme);
// The theme's radius for a nominal one: scaled and rounded, never below the theme's minimum.
double panelRadius(const ResolvedTheme& theme, double nominal);
// A rounded panel in the theme's panel fill (with a border in the retro theme).
void paintPanel(QPainter& painter, const QRectF& rect, double nominalRadius, const ResolvedTheme& theme);

void paintSource(QPainter& painter, const QRectF& rect, HubCapture::Source source, const ResolvedTheme& theme);
// `camera`: the type's preset records the camera, drawn as a bubble.
void paintProjectType(QPainter& painter, const QRectF& rect, const ProjectType& type, bool camera,
                      const ResolvedTheme& theme);

// A miniature of a look: its background with the screen inset by its padding and rounded by its
// corner radius, and the camera bubble at the bottom right when the look records the camera.
void paintLook(QPainter& painter, const QRectF& rect, const Look& look, bool camera, const QWidget* themed);

// The type's card colours; a text that is no hex colour is opaque black.
QList<QColor> typeColors(const ProjectType& type);

} // namespace vistrel::HubArt
