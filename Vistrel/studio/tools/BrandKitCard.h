#pragma once

#include <QWidget>

#include <optional>

namespace vistrel {

class BrandLibrary;
class EditorModel;
class VButton;
class VChipGrid;
class VLabel;

// The brand panel's "Brand kit" card: the library's kits to choose from (the video's own kit, or
// the default one, until the user picks another), "Apply" (the kit's colours, cards and logo as
// one step), "Edit kits…" (the settings window's Brand tab) and "Save as kit…", which keeps this
// video's card design as a new kit.
class BrandKitCard final : public QWidget {
    Q_OBJECT
public:
    BrandKitCard(EditorModel& model, BrandLibrary& library, QWidget* parent = nullptr);

    VLabel* inUse() const { return inUse_; }
    VChipGrid* kits() const { return kits_; }
    VButton* apply() const { return apply_; }
    VButton* editKits() const { return edit_; }
    VButton* saveAsKit() const { return save_; }

    // The kit the picker shows: the one picked here, else the video's kit, else the default kit.
    QString selection() const;
    // The name "Save as kit…" proposes: the video's kit's name or the project's, made unique.
    QString proposedName() const;
    // Saves this video's cards as a kit named `name` ("My brand" when blank); answers whether
    // it was stored.
    bool saveAs(const QString& name);

private:
    void showKits();
    void refresh();

    EditorModel& model_;
    BrandLibrary& library_;
    std::optional<QString> chosen_;
    VLabel* inUse_;
    VChipGrid* kits_ = nullptr;
    QWidget* kitsPlace_;
    VButton* apply_;
    VButton* edit_;
    VButton* save_;
};

} // namespace vistrel
