#include "Vistrel/recording/overlays/RecordingControlBar.h"

#include "Vistrel/design/theme/ThemeContext.h"
#include "Vistrel/recording/hud/RecordingPill.h"
#include "Vistrel/recording/overlays/PanelPlacement.h"
#include "Vistrel/recording/scripts/ScriptRunner.h"

#include <QCoreApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace vistrel {

RecordingControlBar::RecordingControlBar(const DisplayScreens& screens, const DesktopCompositing& compositing,
                                         RecordingControlBarView::ShortcutLabel shortcutLabel)
    : screens_(screens), compositing_(compositing), shortcutLabel_(std::move(shortcutLabel)) {}

RecordingControlBar::~RecordingControlBar() {
    hide();
}

void RecordingControlBar::show(RecordingController& recorder, std::optional<std::uint32_t> displayID) {
    if (panel_) return;
    QScreen* screen = screens_.screen(displayID);
    auto* panel = new FloatingPanel(FloatingPanel::Level::status);
    panel->setObjectName(QStringLiteral("controlBarPanel"));
    panel->setWindowTitle(QCoreApplication::translate("RecordingControlBar", "Recording controls"));
    panel->setShape(FloatingPanel::Shape::capsule, compositing_);
    panel->setMovableByBackground(true);
    panel->setGeometry(PanelPlacement::controlBar(screen ? screen->availableGeometry() : QRect(), kSize));
    ThemeContext::follow(panel, ThemeScope::matched);
    panel->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    if (style_ && style_() == Style::pill) {
        pill_ = new RecordingPill(recorder, shortcutLabel_, scripts_, panel);
        layout->addWidget(pill_);
        panel->setGeometry(PanelPlacement::controlBar(screen ? screen->availableGeometry() : QRect(), RecordingPill::kSize));
        panel_ = panel;
        QObject::connect(pill_, &RecordingPill::notesChanged, panel, [this] { fitToView(); });
        fitToView();
        panel->show();
        panel->raise();
        return;
    }
    auto* view = new RecordingControlBarView(recorder, shortcutLabel_, scripts_, panel);
    layout->addWidget(view);
    panel_ = panel;
    view_ = view;
    QObject::connect(view, &RecordingControlBarView::notesChanged, panel, [this] { fitToView(); });
    fitToView();
    panel->show();
    panel->raise();
}

void RecordingControlBar::fitToView() {
    if (!panel_ || (!view_ && !pill_)) return;
    const int width = pill_ ? RecordingPill::kSize.width() : view_->showsNotes() ? kWidthWithNotes : kSize.width();
    const QRect old = panel_->geometry();
    QRect fitted(0, old.top(), width, pill_ ? pill_->height() : view_->heightFor(width));
    // Centred on the old frame; QRect::center() rounds down, which would creep a pixel left.
    fitted.moveLeft(old.left() + (old.width() - width) / 2);
    panel_->setGeometry(fitted);
}

RecordingPill* RecordingControlBar::pill() const {
    return pill_;
}

void RecordingControlBar::setScriptRunner(ScriptRunner* scripts) {
    scripts_ = scripts;
}

void RecordingControlBar::hide() {
    if (!panel_) return;
    panel_->hide();
    delete panel_.data();
    panel_.clear();
}

} // namespace vistrel
