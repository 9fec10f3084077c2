#pragma once

// A small selectable label: accent-backed when selected, muted text on nothing otherwise. The
// capture look (the shot capture strip's targets and options) is a rounded card with a symbol, the
// title and an optional shortcut, full-strength and warm-edged when selected. Selection is set by
// its owner; clicking only reports the click.

#include <QAbstractButton>

class QPainter;

namespace vistrel {

class VChip : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { plain, capture };
    struct Options {
        Look look = Look::plain;
        QString symbol; // drawn before the title (the capture look only)
        QString shortcut; // drawn after the title; empty: none
    };

    explicit VChip(const QString& title, bool selected = false, QWidget* parent = nullptr);
    VChip(const QString& title, const Options& options, QWidget* parent = nullptr);

    void setShortcut(const QString& shortcut);
    const Options& options() const { return options_; }

    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected) { setChecked(selected); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCapture(QPainter& painter);

    Options options_;
};

} // namespace vistrel
