#pragma once

// A selectable row of a Studio list: symbol, one line of text that ends in an ellipsis when it
// is too long, and a trailing widget that always stays whole. A selected row has an accent
// border. The row only draws its selection; whoever holds it handles clicks.

#include "Vistrel/design/theme/VColor.h"

#include <QWidget>

#include <optional>

namespace vistrel {

class VLabel;

class VListRow : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of `trailing`, which may be null.
    VListRow(std::optional<QString> icon, const VColor& iconColor, const QString& text, bool selected,
                  QWidget* trailing = nullptr, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    VLabel* textView() const { return text_; }
    QWidget* trailing() const { return trailing_; }

    static constexpr double kRadius = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VLabel* text_;
    QWidget* trailing_;
    bool selected_;
};

} // namespace vistrel
