#pragma once

#include <QWidget>

namespace vistrel {

class VButton;

// The crop editor's small bar on the crop box: Reset (only while there is a crop) and Done.
class CropToolbar final : public QWidget {
    Q_OBJECT
public:
    explicit CropToolbar(QWidget* parent = nullptr);

    VButton* reset() const { return reset_; }
    VButton* done() const { return done_; }
    void setResettable(bool resettable);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VButton* reset_;
    VButton* done_;
};

} // namespace vistrel
