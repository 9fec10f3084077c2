#pragma once

// How a destination preset's card looks: its title, its symbol and the two colours of its tile.

#include <QString>
#include <QStringList>

namespace vistrel {

struct ExportPresetLook {
    QString title;
    QString symbol;
    QStringList colors; // hex, drawn as a gradient from the top-left corner

    // The look of the preset with this name; names it does not know show themselves.
    static ExportPresetLook forPreset(const QString& presetName);
};

} // namespace vistrel
