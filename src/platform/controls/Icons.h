// The pictures in assets/icons, drawn sharp at any scale and in the palette's text colour.
#pragma once

#include <QIcon>

namespace tarn {

QIcon Icon(const QString& name);

} // namespace tarn
