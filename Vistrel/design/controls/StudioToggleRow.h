#pragma once

// A titled Studio switch: the title, a flexible gap and the kit's switch at the far end. The
// switch carries the title as its accessible name; the row's tooltip is the help text, or the
// title without one.

#include <QWidget>

#include <optional>

namespace vistrel {

class VToggle;

class StudioToggleRow : public QWidget {
    Q_OBJECT
public:
    StudioToggleRow(const QString& title, bool isOn, std::optional<QString> help = std::nullopt,
                    QWidget* parent = nullptr);

    bool isOn() const;
    // Shows a flag changed elsewhere; emits nothing.
    void setOn(bool on);
    VToggle* toggle() const { return m_toggle; }

signals:
    void toggled(bool on);

private:
    VToggle* m_toggle;
};

} // namespace vistrel
