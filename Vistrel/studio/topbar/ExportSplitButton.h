#pragma once

#include "Vistrel/studio/state/StudioTool.h"

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QAbstractButton>
#include <QWidget>

class QMenu;

namespace vistrel {

class StudioState;

// The gold two-part button at the end of the top bar: its main part opens the export sheet of the
// current version, its narrow part a menu with every way of exporting. Neither exports anything:
// each opens one of the export sheets. Never disabled.
class ExportSplitButton final : public QWidget {
    Q_OBJECT
public:
    explicit ExportSplitButton(StudioState& studio, QWidget* parent = nullptr);

    void open(StudioSheet sheet);
    QAbstractButton* mainPart() const { return main_; }
    QAbstractButton* menuPart() const { return more_; }
    QMenu* menu() const { return menu_; }

    // The border around the face: only themes with a hard shadow draw one, as wide as their outline.
    static double borderWidth(const ResolvedTheme& theme);
    // Only the midnight theme glows in the accent below the button.
    static bool glows(const ResolvedTheme& theme);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF face() const;

    StudioState& studio_;
    QAbstractButton* main_;
    QAbstractButton* more_;
    QMenu* menu_;
};

} // namespace vistrel
