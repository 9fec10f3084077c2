#pragma once

// The header of a Studio panel: an accent symbol, the panel's title at 15 points semibold and a
// trailing widget at the far end (at least 8 points after the title).

#include <QWidget>

#include <optional>

namespace vistrel {

class VLabel;

class VPanelHeader : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of `trailing`, which may be null.
    VPanelHeader(const QString& title, std::optional<QString> icon, QWidget* trailing = nullptr,
                      QWidget* parent = nullptr);

    VLabel* titleText() const { return title_; }
    QWidget* trailing() const { return trailing_; }

private:
    VLabel* title_;
    QWidget* trailing_;
};

} // namespace vistrel
