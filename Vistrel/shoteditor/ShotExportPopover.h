#pragma once

#include "Render/shotimaging/ShotImaging.h"

#include <QFrame>

#include <memory>

namespace vistrel {

class SettingsSuite;
class ShotEditorModel;
class VChipGroup;
class VLabel;

// The small form under the top bar's Export button: the format (those this computer writes),
// the scale, the finished size in pixels, Cancel and Save…. The choice is remembered for the
// next export of any shot; a stored format that is unknown or not offered shows and exports
// PNG, and a stored scale outside 0.25–4 (or not a number) counts as 2.
class ShotExportPopover final : public QFrame {
    Q_OBJECT
public:
    static inline const QString formatKey = QStringLiteral("shots.export.format");
    static inline const QString scaleKey = QStringLiteral("shots.export.scale");

    ShotExportPopover(ShotEditorModel& model, std::shared_ptr<SettingsSuite> settings, QWidget* parent = nullptr);

    void showBelow(QWidget* anchor);
    ShotImaging::ExportFormat format() const;
    double scale() const;
    // "2880 × 1800 px".
    QString sizeLine() const;
    void setFormat(ShotImaging::ExportFormat format);
    void setScale(double scale);
    // Closes, then exports with the chosen format and scale.
    void save();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    ShotEditorModel& model_;
    std::shared_ptr<SettingsSuite> settings_;
    VChipGroup* formats_ = nullptr;
    VChipGroup* scales_ = nullptr;
    VLabel* size_ = nullptr;
};

} // namespace vistrel
