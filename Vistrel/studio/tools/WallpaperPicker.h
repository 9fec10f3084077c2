#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

#include <optional>

namespace vistrel {

// One wallpaper of the picker: its swatch, ringed in the accent while selected.
class WallpaperTile final : public QAbstractButton {
    Q_OBJECT
public:
    WallpaperTile(const QString& id, const QString& name, QWidget* parent = nullptr);

    const QString& id() const { return id_; }
    bool isSelected() const { return isChecked(); }
    void setSelected(bool selected);

    static constexpr int kHeight = 36;

    QSize sizeHint() const override { return {56, kHeight}; }

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;

private:
    QString id_;
};

// The built-in wallpapers as a grid of swatches in the catalogue's order, a few rows high and
// scrolling. Each tile's objectName is `identifier` "." the wallpaper's id.
class WallpaperPicker final : public QWidget {
    Q_OBJECT
public:
    WallpaperPicker(const QString& identifier, int columns, QWidget* parent = nullptr);

    const std::optional<QString>& selection() const { return selection_; }
    // Shows a selection made elsewhere (none: no tile); emits nothing.
    void setSelection(const std::optional<QString>& id);
    WallpaperTile* tile(const QString& id) const;

signals:
    void chosen(const QString& id);

private:
    std::optional<QString> selection_;
    QList<WallpaperTile*> tiles_;
};

} // namespace vistrel
