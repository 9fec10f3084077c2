#pragma once

// One option card of the HUD's side columns: a small framed button with an upper-case header
// (and, at its right end, a status dot with a word, a chevron for cards that open a menu, or a
// read-out) over a value line. Options make the microphone card (a 16-segment level meter under
// the value) and the camera card (a round lens before the texts). A card that is only a
// read-out (storage) takes no clicks.

#include "Vistrel/design/theme/VColor.h"

#include <QAbstractButton>
#include <QImage>

#include <optional>

namespace vistrel {

class HUDCard : public QAbstractButton {
    Q_OBJECT
public:
    enum class Trailing { none, status, chevron, readout };
    enum class ValueFace { label, mono };
    enum class Clicks { taken, ignored };
    struct Meter {
        double level = 0; // 0...1
        bool muted = false;
        static constexpr int kSegments = 16;
        // Segment i is lit when not muted and the level is above i / 16; the last three are coral.
        bool lit(int segment) const { return !muted && level > segment / double(kSegments); }
    };
    struct Content {
        QString title;
        QString value;
        VColor valueColor = VColor::token(&ThemePalette::hudText);
        ValueFace valueFace = ValueFace::label;
        // How a value too long for the card is cut; none: read-outs keep both ends, names their start.
        std::optional<Qt::TextElideMode> valueElide;
        Trailing trailing = Trailing::none;
        bool on = false;            // the status dot
        QString trailingText;       // the status word or the read-out
        VColor trailingColor = {VColor::HudMuted{}, 1};
        std::optional<Meter> meter;
        std::optional<bool> lens;   // a camera lens; true when a camera is chosen
        QImage lensPicture;         // the camera's picture in the lens, mirrored; null: none yet
        bool highlighted = false;
    };

    static constexpr int kColumnWidth = 181;

    explicit HUDCard(Clicks clicks = Clicks::taken, QWidget* parent = nullptr);

    const Content& content() const { return content_; }
    void setContent(Content content);
    // How much of the texts shows while the console opens, 0...1.
    void setBoot(double progress);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintHeader(QPainter& painter, const QRectF& row);
    void paintMeter(QPainter& painter, const QRectF& row);
    void paintLens(QPainter& painter, const QRectF& box);

    Content content_;
    bool hover_ = false;
    double boot_ = 1;
};

} // namespace vistrel
