#pragma once

// A one-line text tag in small type. An own tag is outlined in the line colour, in muted text;
// a suggested one (a tag the organiser offers, not yet the item's) has a sparkle before its text
// and a dashed outline, both in gold, which is what tells the two apart at a glance.

#include <QWidget>

namespace vistrel {

class VTag : public QWidget {
    Q_OBJECT
public:
    enum class Kind { own, suggested };

    explicit VTag(const QString& text, QWidget* parent = nullptr) : VTag(text, Kind::own, parent) {}
    VTag(const QString& text, Kind kind, QWidget* parent = nullptr);

    QString text() const { return text_; }
    Kind kind() const { return kind_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    Kind kind_;
};

} // namespace vistrel
