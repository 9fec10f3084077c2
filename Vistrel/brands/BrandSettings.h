#pragma once

// The Brand tab of the settings window: every brand kit in a list (the default one starred) with
// buttons to add, duplicate and delete kits, and the selected kit's editor beside it. Deleting
// the built-in kit resets it to its factory values. Trouble with the kits file shows at the
// bottom until a later failure replaces it or a later change goes through. All changes go
// through the brand library.

#include <QWidget>

#include <optional>

class QListView;
class QScrollArea;
class QToolButton;

namespace vistrel {

class BrandKitEditor;
class BrandKitListModel;
class BrandLibrary;
class VLabel;

class BrandSettings final : public QWidget {
    Q_OBJECT
public:
    explicit BrandSettings(BrandLibrary& library, QWidget* parent = nullptr);
    ~BrandSettings() override;

    const std::optional<QString>& selection() const { return selection_; }
    void select(const std::optional<QString>& id);

    // The kits, one row each (BrandKitListModel).
    QListView* list() const { return list_; }
    QToolButton* add() const { return add_; }
    QToolButton* duplicate() const { return duplicate_; }
    QToolButton* remove() const { return remove_; }
    // The editor of the selected kit; none while no listed kit is selected.
    BrandKitEditor* editor() const { return editor_; }
    QString errorText() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showList();
    void showDetail();
    void showButtons();
    void dropEditor();

    BrandLibrary& library_;
    std::optional<QString> selection_;
    BrandKitListModel* kits_;
    QListView* list_;
    // Set while the list is being brought to the pane's selection.
    bool showingSelection_ = false;
    QToolButton* add_;
    QToolButton* duplicate_;
    QToolButton* remove_;
    QScrollArea* detail_;
    BrandKitEditor* editor_ = nullptr;
    VLabel* error_;
};

} // namespace vistrel
