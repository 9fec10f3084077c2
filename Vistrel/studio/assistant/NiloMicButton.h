#pragma once

#include "Vistrel/studio/assistant/NiloDictation.h"

#include <QAbstractButton>
#include <functional>

namespace vistrel {

// The mic button of one assistant field: starts dictation into it, or stops dictation while it
// listens (into either field). Gold, filled while it listens into its own field.
class NiloMicButton final : public QAbstractButton {
    Q_OBJECT
public:
    // `text` reads the field's text when dictation starts; `size` is the icon's height.
    NiloMicButton(NiloDictation& dictation, NiloDictation::Field field, std::function<QString()> text, int size,
                  QWidget* parent = nullptr);

    bool isActive() const { return dictation_.listening() == field_; }
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    NiloDictation& dictation_;
    NiloDictation::Field field_;
    std::function<QString()> text_;
    int size_;
};

} // namespace vistrel
