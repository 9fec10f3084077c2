#pragma once

// The export sheet's preview tile: one rendered frame framed at the export's shape inside a 4:3
// box, with a tag naming the target and resolution; a backdrop with a busy mark until the frame
// arrives.

#include <QImage>
#include <QWidget>

namespace vistrel {

class ExportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ExportPreview(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    void setRatio(double ratio);
    void setTag(const QString& tag);
    const QString& tag() const { return tag_; }
    bool hasImage() const { return !image_.isNull(); }
    // The frame holder inside the tile, for a tile of `size`.
    static QRectF frameRect(const QSizeF& size, double ratio);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width * 3 / 4; }
    QSize sizeHint() const override { return {304, 228}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    double ratio_ = 16.0 / 9.0;
    QString tag_;
};

} // namespace vistrel
