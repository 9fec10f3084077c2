#pragma once

// A window of its own X client, showing a known pattern: cells of twelve distinct colours,
// kCellWidth × kCellHeight each, four across and three down, repeated over the whole window (or
// one plain colour). The server keeps the pattern as the window's background, so it repaints
// itself after moves, resizes and exposures without the test doing anything.
//
//     PatternWindow helper(rig.display(), {.frame = {100, 100, 640, 360}, .className = "RigPattern"});
//     QRgb expected = PatternWindow::colourAt(QPoint(10, 10)); // window-local

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace vistrel {

class PatternWindow {
public:
    static constexpr int kCellWidth = 80;
    static constexpr int kCellHeight = 60;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;

    struct Options {
        QRect frame;
        QString title = QStringLiteral("Pattern");
        QString instance = QStringLiteral("rigpattern");
        QString className = QStringLiteral("RigPattern");
        std::uint32_t pid = 0; // _NET_WM_PID; 0 leaves it out
        // "_NET_WM_WINDOW_TYPE_NOTIFICATION" and the like; empty leaves the type out.
        QString windowType;
        // One plain colour instead of the pattern.
        std::optional<QRgb> plain;
        // _NET_WM_WINDOW_OPACITY, 0…1; none leaves it out.
        std::optional<double> opacity;
        // A 32-bit window with an alpha channel (a plain colour only, its alpha as given, the
        // colour premultiplied as the server keeps it) instead of one of the root's depth.
        bool translucent = false;
    };

    // Maps the window and waits until the server shows it; throws std::runtime_error.
    PatternWindow(const QString& display, const Options& options);
    ~PatternWindow();
    PatternWindow(const PatternWindow&) = delete;
    PatternWindow& operator=(const PatternWindow&) = delete;

    std::uint32_t id() const;
    // Moves and resizes; returns when the server has done it.
    void setFrame(const QRect& frame);
    void hide();
    // Paints the whole window one colour from now on (its background); returns when the server
    // has drawn it.
    void setPlain(QRgb colour);

    // The pattern's colour at a window-local point.
    static QRgb colourAt(QPoint local);
    // The middle of the cell that holds `local`, so samples keep away from cell edges.
    static QPoint cellCentre(QPoint local);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace vistrel
