#pragma once

// A rendered card as a picture on the theme's panel: fitted into the frame of the given aspect,
// rounded, with a thin border, and a small spinner while there is no picture yet. A new picture
// fades in and settles from a little below, or shows at once when motion is reduced.

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class QThreadPool;
class QVariantAnimation;

namespace vistrel {

class VSpinner;

class CardPicture final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kFadeSeconds = 0.45;
    static constexpr double kRiseDistance = 6; // points

    CardPicture(double aspect, QWidget* parent = nullptr);

    void setImage(const std::optional<QImage>& image);
    // Runs `draw` on `pool` and shows what it gives, unless a later render was asked for first
    // or the view has gone: an older picture never replaces a newer one.
    void render(std::function<std::optional<QImage>()> draw, QThreadPool& pool);
    const std::optional<QImage>& image() const { return image_; }
    // Width over height of the frame.
    void setAspect(double aspect);
    double aspect() const { return aspect_; }
    // How far the current picture has come in, 0 to 1.
    double shown() const { return shown_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRectF frame() const;

    std::optional<QImage> image_;
    double aspect_;
    double shown_ = 0;
    quint64 renders_ = 0;
    VSpinner* spinner_;
    QVariantAnimation* fade_;
};

} // namespace vistrel
