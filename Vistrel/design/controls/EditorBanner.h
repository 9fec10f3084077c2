#pragma once

// One thin banner above the editor: a tinted symbol, a message that wraps as it needs and the
// buttons that resolve it at the far end. Its background is the tint at 14 % (the solid card
// colour with reduced transparency); with increased contrast a strong line runs along its
// bottom edge.

#include "Vistrel/design/theme/VColor.h"

#include <QWidget>

namespace vistrel {

class VButton;
class VLabel;

class EditorBanner : public QWidget {
    Q_OBJECT
public:
    EditorBanner(const QString& symbol, const VColor& tint, const QStringList& buttons,
                 QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    const VColor& tint() const { return tint_; }
    QList<VButton*> buttons() const { return buttons_; }
    VButton* button(const QString& title) const;
    // The colour the banner is filled with now.
    QColor background() const;
    bool drawsBottomLine() const;

signals:
    void buttonClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VColor tint_;
    VLabel* text_;
    QList<VButton*> buttons_;
};

} // namespace vistrel
