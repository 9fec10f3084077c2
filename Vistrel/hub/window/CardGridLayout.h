#pragma once

#include <QLayout>
#include <QList>

namespace vistrel {

// The columns of a CardGridLayout, in points.
struct CardGridMetrics {
    int minimumWidth = 200;
    int maximumWidth = 320;
    int spacing = 12;
};

// An adaptive grid of cards: as many columns of at least `minimumWidth` as fit, each at most
// `maximumWidth` (a narrower grid is centred), rows as high as their tallest card.
class CardGridLayout : public QLayout {
    Q_OBJECT
public:
    using Metrics = CardGridMetrics;
    // The number of columns and the width of each for a grid `width` wide.
    static std::pair<int, int> columns(int width, const Metrics& metrics);

    explicit CardGridLayout(QWidget* parent = nullptr, Metrics metrics = {});
    ~CardGridLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (when `apply`) and answers the height they take.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    Metrics metrics_;
};

} // namespace vistrel
