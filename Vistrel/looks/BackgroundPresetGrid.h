#pragma once

#include "VistrelCore/look/Background.h"

#include <QAbstractButton>
#include <QWidget>

namespace vistrel {

// One named background as a swatch, ringed in violet while it is the look's background exactly
// and outlined by a hairline otherwise.
class BackgroundPresetSwatch final : public QAbstractButton {
    Q_OBJECT
public:
    BackgroundPresetSwatch(const NamedBackground& preset, QWidget* parent = nullptr);

    const NamedBackground& preset() const { return preset_; }
    void setSelected(bool selected);

    static constexpr double kAspect = 1.2;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    NamedBackground preset_;
};

// The backgrounds offered by name (Background::presets) in six columns; pressing one sends it.
class BackgroundPresetGrid final : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundPresetGrid(QWidget* parent = nullptr);

    // Marks the swatch whose background equals `current` exactly; emits nothing.
    void setCurrent(const Background& current);
    const QList<BackgroundPresetSwatch*>& swatches() const { return swatches_; }

signals:
    void chosen(const Background& background);

private:
    QList<BackgroundPresetSwatch*> swatches_;
};

} // namespace vistrel
