#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace vistrel {

// A card's picture area: the project's thumbnail scaled to fill and cropped, or the brand
// backdrop while there is none, with the edit's length in a chip at the bottom-right corner.
class ProjectThumbnailView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 112;

    // A project's frame fills the area; a shot fits inside it, whole, on a dark backdrop.
    enum class Placement { fill, fit };

    explicit ProjectThumbnailView(QWidget* parent = nullptr);
    void setPlacement(Placement placement) { placement_ = placement; update(); }

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setDuration(const QString& text);
    const QString& duration() const { return duration_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    Placement placement_ = Placement::fill;
    QString duration_;
};

} // namespace vistrel
