#pragma once

// A single card of a project as a picture, without playing anything: the brand kit editor shows
// a title card for a brand, the assistant shows the cards of the open project. A chapter preview
// of a project without chapter cards invents two chapters, "Intro" and "Your chapter".

#include "VistrelCore/look/CardSpan.h"

#include <QImage>
#include <QString>

#include <optional>

namespace vistrel {

class Project;
struct BrandPreset;

namespace CardPreview {

// The first card of `kind` at a canvas of `shortSide`; chapter kinds match any chapter card.
// `packageDir` empty: no file of the package is read. None when the project has no such card.
std::optional<QImage> render(const Project& project, const QString& packageDir, CardSpan::Kind::Type kind,
                             double shortSide);

// The title card of a new ten-second project named `title` with `brand` applied.
std::optional<QImage> render(const BrandPreset& brand, const QString& title, double shortSide);

} // namespace CardPreview

} // namespace vistrel
