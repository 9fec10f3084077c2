#pragma once

#include "Vistrel/studio/topbar/TopBarStyles.h"

#include <QAbstractButton>

namespace vistrel {

// A control of the top bar drawn in one of its looks: an ordinary button (ghost, grouped,
// selected, icon only), a version tab, the add-version button or a suggestion chip. Icon-only
// buttons show their symbol and keep their text for accessibility.
class TopBarButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Kind { button, versionTab, addVersion, chip };

    TopBarButton(Kind kind, const QString& text, const QString& symbol = {}, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    void setFlags(TopBarStyles::ButtonFlags flags);
    const TopBarStyles::ButtonFlags& flags() const { return flags_; }
    // A version tab's shape and whether it is the current version.
    void setGlyph(AspectRatio format, double recordingAspect);
    void setOn(bool on);
    bool isOn() const { return on_; }
    bool isHovered() const { return hover_; }
    // The look for the current theme and state.
    TopBarStyles::Look look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;
    double shapeHeight() const;

    Kind kind_;
    QString symbol_;
    TopBarStyles::ButtonFlags flags_;
    std::optional<std::pair<AspectRatio, double>> glyph_;
    bool on_ = false;
    bool hover_ = false;
};

} // namespace vistrel
