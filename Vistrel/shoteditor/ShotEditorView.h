#pragma once

#include "Vistrel/shoteditor/ShotEditorContext.h"
#include "Vistrel/shoteditor/ShotEditorServices.h"

#include <QWidget>

#include <memory>

namespace vistrel {

class EditorBanner;
class ShotCanvas;
class ShotEditorKeyMonitor;
class ShotEditorModel;
class ShotEditorPanel;
class ShotEditorToast;
class ShotEditorTopBar;
class ShotFilmstrip;
class ShotToolRail;

// Everything inside a shot editor window for one shot: the document model it owns, the top
// bar, at most one banner (read-only, conflict or save error, in that order), the tool rail,
// the canvas with the toast, the side panel and the filmstrip, and the window's keyboard.
class ShotEditorView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinCanvasWidth = 480;
    static constexpr int kPanelWidth = 320;
    static constexpr int kFilmstripHeight = 92;

    ShotEditorView(const QString& packagePath, ShotEditorServices services, const ShotEditorContext& context,
                   QWidget* parent = nullptr);
    ~ShotEditorView() override;

    ShotEditorModel& model() const { return *model_; }
    ShotCanvas& canvas() const { return *canvas_; }
    ShotEditorTopBar& topBar() const { return *topBar_; }
    ShotToolRail& toolRail() const { return *rail_; }
    ShotEditorPanel& panel() const { return *panel_; }
    ShotFilmstrip* filmstrip() const { return filmstrip_; }
    ShotEditorKeyMonitor& keys() const { return *keys_; }
    ShotEditorToast& toast() const { return *toast_; }
    // The banner shown, or none.
    EditorBanner* banner() const;

signals:
    // A filmstrip tile asks for another shot in this window.
    void shotChosen(const QString& packagePath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    std::unique_ptr<ShotEditorModel> model_;
    ShotEditorTopBar* topBar_ = nullptr;
    EditorBanner* readOnly_ = nullptr;
    EditorBanner* conflict_ = nullptr;
    EditorBanner* saveError_ = nullptr;
    ShotToolRail* rail_ = nullptr;
    QWidget* canvasArea_ = nullptr;
    ShotCanvas* canvas_ = nullptr;
    ShotEditorToast* toast_ = nullptr;
    ShotEditorPanel* panel_ = nullptr;
    ShotFilmstrip* filmstrip_ = nullptr;
    ShotEditorKeyMonitor* keys_ = nullptr;
};

} // namespace vistrel
