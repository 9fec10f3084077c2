#pragma once

#include "VistrelCore/look/BrandStore.h"

#include <QWidget>

namespace vistrel {

class EditorModel;
class VButton;
class VChipGrid;
class VLabel;

// The brand panel's "Brand kit" card: the saved kits to choose from, "Apply" (the kit's colours,
// cards and logo as one step) and "Save as kit…", which keeps this video's brand as a new kit.
class BrandKitCard final : public QWidget {
    Q_OBJECT
public:
    BrandKitCard(EditorModel& model, BrandStore store, QWidget* parent = nullptr);

    VLabel* inUse() const { return inUse_; }
    VChipGrid* kits() const { return kits_; }
    VButton* apply() const { return apply_; }
    VButton* saveAsKit() const { return save_; }

    // Saves this video's logo, colours and cards as a kit named `name`, off the main thread; the
    // kit list then shows it chosen.
    void saveAs(const QString& name);

private:
    void showKits(const QString& chosen);
    void refresh();

    EditorModel& model_;
    BrandStore store_;
    std::vector<BrandPreset> brands_;
    VLabel* inUse_;
    VChipGrid* kits_ = nullptr;
    QWidget* kitsPlace_;
    VButton* apply_;
    VButton* save_;
};

} // namespace vistrel
