#pragma once

#include <QWidget>

#include <map>
#include <memory>

class QAbstractButton;
class QScrollArea;
class QStackedWidget;

namespace vistrel {

class BrandStore;
class ShotEditorModel;
class ShotItemTab;
class ShotLookTab;
class ShotNiloInput;
class ShotNiloTab;

// The right-hand column of the shot editor: the Nilo, Look and Item tabs (the model keeps which
// one shows, so other parts can switch it), the tab's scrolling content and, on the Nilo tab
// only, the request box at its foot. Leaving the Nilo tab drops what was typed in the box.
class ShotEditorPanel final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        std::shared_ptr<const BrandStore> brands; // the watermark's brand kits
    };

    ShotEditorPanel(ShotEditorModel& model, const Options& options, QWidget* parent = nullptr);

    static QString title(int tab);
    QAbstractButton* tabButton(int tab) const { return tabs_.at(tab); }
    ShotNiloTab& niloTab() const { return *nilo_; }
    ShotLookTab& lookTab() const { return *look_; }
    ShotItemTab& itemTab() const { return *item_; }
    ShotNiloInput& niloInput() const { return *input_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    ShotEditorModel& model_;
    std::map<int, QAbstractButton*> tabs_;
    QStackedWidget* pages_ = nullptr;
    ShotNiloTab* nilo_ = nullptr;
    ShotLookTab* look_ = nullptr;
    ShotItemTab* item_ = nullptr;
    ShotNiloInput* input_ = nullptr;
    int shownTab_ = -1;
};

} // namespace vistrel
