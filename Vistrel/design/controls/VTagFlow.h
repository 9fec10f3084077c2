#pragma once

// Tags in wrapping rows, 4 apart: the item's own tags, then the suggested ones (drawn as
// suggestions), each list in its order; repeated texts show once.

#include <QStringList>
#include <QWidget>

namespace vistrel {

class VTagFlow : public QWidget {
    Q_OBJECT
public:
    explicit VTagFlow(const QStringList& tags, QWidget* parent = nullptr) : VTagFlow(tags, {}, parent) {}
    VTagFlow(const QStringList& tags, const QStringList& suggested, QWidget* parent = nullptr);
    void setTags(const QStringList& tags, const QStringList& suggested = {});
    QStringList tags() const { return tags_; }
    QStringList suggested() const { return suggested_; }

private:
    QStringList tags_;
    QStringList suggested_;
};

} // namespace vistrel
