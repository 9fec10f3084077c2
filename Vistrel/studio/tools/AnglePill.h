#pragma once

#include <QWidget>

namespace vistrel {

// The gold capsule that names the shown camera position in upper case.
class AnglePill final : public QWidget {
    Q_OBJECT
public:
    explicit AnglePill(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font() const;
    QString text_;
};

} // namespace vistrel
