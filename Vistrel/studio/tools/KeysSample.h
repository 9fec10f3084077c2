#pragma once

#include "VistrelCore/look/Look.h"

#include <QWidget>

namespace vistrel {

// A live sample of the key badge: the take's first shortcut in the look's key style, on a dark
// screen-like card 110 points high, placed where the video shows it.
class KeysSample final : public QWidget {
    Q_OBJECT
public:
    static constexpr int sampleHeight = 110;

    explicit KeysSample(QWidget* parent = nullptr);

    void setSample(const QString& text, const Look& look);
    // The whole sample fades while shortcuts are off. Painted by the sample itself: a graphics
    // effect draws offset in pictures rendered at two pixels per point.
    void setOpacity(double opacity);
    double opacity() const { return opacity_; }
    // The badge's font size: 15 points at the default size 0.045.
    static double fontSize(double size);
    // Where the badge is drawn now.
    QRectF badgeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont badgeFont() const;

    QString text_;
    Look look_;
    double opacity_ = 1;
};

} // namespace vistrel
