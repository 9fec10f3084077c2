#pragma once

// The Studio panels' titled card: an optional heading row (symbol and semibold title) above one
// content widget, on a rounded surface of a palette colour with the theme's outline (the strong
// line colour with increased contrast). Spacing and padding follow the density; the card takes
// all the width it is offered.

#include "Vistrel/design/theme/VColor.h"

#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace vistrel {

class StudioCard : public QWidget {
    Q_OBJECT
public:
    StudioCard(std::optional<QString> title, std::optional<QString> icon, const VColor& fill = VColor::card,
               QWidget* parent = nullptr);

    // Takes ownership of `content`, replacing the previous content.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // The heading row; none without a title.
    QWidget* heading() const { return m_heading; }

    static constexpr double kRadius = 12;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyMetrics();

    VColor m_fill;
    QVBoxLayout* m_layout;
    QWidget* m_heading = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace vistrel
