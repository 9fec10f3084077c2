#pragma once

// The ground behind thumbnails: a diagonal gradient of the given colours at an opacity in the
// colourful themes, the theme's second card colour in the black-and-white and retro themes.

#include <QStringList>
#include <QWidget>

namespace vistrel {

class VThumbBackdrop : public QWidget {
    Q_OBJECT
public:
    // `colors` are hex texts, spread evenly from the top-left to the bottom-right corner.
    explicit VThumbBackdrop(const QStringList& colors, double opacity, QWidget* parent = nullptr);
    // The brand backdrop: violet to coral at 0.6.
    static VThumbBackdrop* brand(QWidget* parent = nullptr);

    static void paint(QPainter& painter, const QRectF& rect, const QStringList& colors, double opacity,
                      const QWidget* themed);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList colors_;
    double opacity_;
};

} // namespace vistrel
