#pragma once

// Every symbol of the application, from the SVG files of the `:/symbols/` resource, named like
// the symbols the views ask for ("exclamationmark.triangle.fill", "lock.fill", "crop", …). A
// symbol is drawn in one palette colour, rendered at the device's resolution so it stays crisp
// at any size and pixel ratio. Main thread only.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace vistrel {

// Which variant to draw: `filled` takes "<name>.fill" where the set has one (the selected look of
// the line symbols), and the symbol itself otherwise.
enum class SymbolFill { outline, filled };

class SymbolRegistry {
public:
    static bool exists(const QString& name);
    // Every name the set holds, sorted.
    static QStringList names();
    // The resource name drawn for `name` in `fill`; empty for a name the set does not have.
    static QString resolvedName(const QString& name, SymbolFill fill = SymbolFill::outline);

    // The symbol in `color`, `side` pixels square (device pixels); a null image for an unknown name.
    static QImage image(const QString& name, int side, const QColor& color,
                        SymbolFill fill = SymbolFill::outline);
    // Draws the symbol filling `box` (kept square and centred) in `color`, at the resolution of the
    // painter's device and transform. An unknown name draws nothing.
    static void paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& color,
                      SymbolFill fill = SymbolFill::outline);
};

} // namespace vistrel
