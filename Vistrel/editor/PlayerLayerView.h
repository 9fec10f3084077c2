#pragma once

#include <QTimer>
#include <QWidget>

#include <cstdint>

namespace vistrel {

class Player;

// Shows a player's picture: the whole frame fitted into the view (letterboxed) on opaque black.
// It asks the player for the frame due at every refresh of the display and repaints only when
// another frame came. Setting another player replaces the picture without rebuilding the view.
class PlayerLayerView final : public QWidget {
    Q_OBJECT
public:
    explicit PlayerLayerView(QWidget* parent = nullptr);

    // The player must outlive the view or be replaced first; null shows black.
    void setPlayer(Player* player);
    Player* player() const { return player_; }
    // Where the frame is drawn for a view of `viewSize`: `frameSize` scaled to fit, centred.
    static QRect fittedRect(QSize frameSize, QSize viewSize);
    // Rounds the view's corners by `radius` points; what lies behind shows in the corners.
    void setCornerRadius(double radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    Player* player_ = nullptr;
    QImage frame_;
    std::int64_t serial_ = -1;
    double cornerRadius_ = 0;
    QTimer refreshTimer_;
};

} // namespace vistrel
