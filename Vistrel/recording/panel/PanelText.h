#pragma once

// A themed text of the record panel that may wrap over several lines (hints, errors, notices):
// colour and font follow the widget's theme; rich text shows bold where the text asks for it.

#include "Vistrel/design/theme/VColor.h"

#include <QLabel>

namespace vistrel {

class PanelText : public QLabel {
    Q_OBJECT
public:
    // `pixelSize` of the interface sans.
    PanelText(const QString& text, double pixelSize, VColor color, QWidget* parent = nullptr,
              QFont::Weight weight = QFont::Normal);
    void setColor(const VColor& color);
    void setFixedColor(const QColor& color);

protected:
    bool event(QEvent* event) override;

private:
    void applyTheme();

    double size_;
    QFont::Weight weight_;
    VColor color_;
    std::optional<QColor> fixed_;
};

} // namespace vistrel
