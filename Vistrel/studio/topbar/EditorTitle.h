#pragma once

#include "Vistrel/studio/topbar/TopBarTexts.h"

#include "VistrelCore/look/theme/ResolvedTheme.h"

#include <QWidget>

class QLineEdit;

namespace vistrel {

class EditorModel;

// The two-line block at the left of the top bar: the project's name, which turns into a field
// when clicked so the project can be renamed in place (Return or clicking elsewhere renames,
// Escape keeps the old name), and under it a dot and the save status line.
class EditorTitle final : public QWidget {
    Q_OBJECT
public:
    using SaveState = TopBarTexts::SaveState;

    explicit EditorTitle(EditorModel& model, QWidget* parent = nullptr);

    // The status line, its tooltip (the subtitle when empty) and the dot's state.
    void setStatus(const QString& subtitle, const QString& detail, SaveState state);
    bool isEditing() const { return editing_; }
    QLineEdit* field() const { return field_; }

    void startEditing();
    // Renames with the typed text; safe to call more than once (only the first one renames).
    void commit();
    void cancel();
    // The dot's colour for a theme: text in the mono look (faint when read-only), else a status colour.
    static QColor dotColor(const ResolvedTheme& theme, SaveState state);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF titleRect() const;
    QRectF statusRect() const;
    void refresh();

    EditorModel& model_;
    QLineEdit* field_;
    QString subtitle_;
    QString detail_;
    SaveState state_ = SaveState::saved;
    bool editing_ = false;
};

} // namespace vistrel
