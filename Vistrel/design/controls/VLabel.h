#pragma once

// A themed text: a palette colour and a font chosen from the widget's theme when it paints.
// Headings report themselves as such to assistive technologies.

#include "Vistrel/design/theme/VColor.h"
#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QFont>
#include <QWidget>

#include <functional>

namespace vistrel {

class VLabel : public QWidget {
    Q_OBJECT
public:
    using FontRule = std::function<QFont(const ResolvedTheme&)>;

    VLabel(const QString& text, FontRule font, VColor color = VColor::text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void setColor(const VColor& color);
    bool isHeading() const { return m_heading; }
    void setHeading(bool heading);
    // The font the label draws with now.
    QFont currentFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    FontRule m_font;
    VColor m_color;
    bool m_heading = false;
};

} // namespace vistrel
