#pragma once

// A text-only button in the accent colour, dimmed while pressed; for actions inside text rows.

#include <QAbstractButton>

namespace vistrel {

class VLinkButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit VLinkButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace vistrel
