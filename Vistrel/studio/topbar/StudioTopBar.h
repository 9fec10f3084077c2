#pragma once

#include <QWidget>

#include <optional>

#include <vector>

class QHBoxLayout;

namespace vistrel {

class AskBox;
class EditorModel;
class EditorTitle;
class ExportSplitButton;
class StudioState;
class VButton;
class VersionTabs;

// The strip along the top of the editor window: the Hub button, the renamable title with its save
// state, the version tabs, the assistant's ask field with two suggestions, undo and redo, the
// tools (crop, polish, share) and the export button. It owns no document state: every control
// reads the editor model or the Studio state and acts by one call on one of them.
class StudioTopBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 54;
    // The chips show inline when the centre area has this much room beside them.
    static constexpr int chipsRoom = 308;
    static constexpr int longPlaceholderWidth = 520;

    struct Suggestion {
        QString id;
        QString title;
        QString request;
    };
    static std::vector<Suggestion> suggestions();
    static bool showsChipsInline(double centreWidth, double chipsWidth);

    StudioTopBar(EditorModel& model, StudioState& studio, QWidget* parent = nullptr);

    EditorTitle* title() const { return title_; }
    VersionTabs* versionTabs() const { return versions_; }
    AskBox* askBox() const { return ask_; }
    ExportSplitButton* exportButton() const { return export_; }
    VButton* button(const QString& objectName) const;
    double centreWidth() const { return centreWidth_; }
    double chipsWidth() const { return chipsWidth_; }
    bool chipsShown() const;

    void submitAsk();

signals:
    void hubRequested();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void measure();
    // Hands the request to the assistant; `label` is what its history shows instead.
    void send(const QString& request, const std::optional<QString>& label = std::nullopt);

    EditorModel& model_;
    StudioState& studio_;
    EditorTitle* title_;
    VersionTabs* versions_;
    QWidget* centre_;
    AskBox* ask_;
    QWidget* chips_;
    std::vector<VButton*> chipButtons_;
    VButton* undo_;
    VButton* redo_;
    VButton* crop_;
    VButton* polish_;
    VButton* share_;
    ExportSplitButton* export_;
    double centreWidth_ = 0;
    double chipsWidth_ = 0;
};

} // namespace vistrel
