#pragma once

// A short brand text ("PRO", "NEW") on a small capsule in the theme's brand colours.

#include <QWidget>

namespace vistrel {

class VBrandPill : public QWidget {
    Q_OBJECT
public:
    explicit VBrandPill(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace vistrel
