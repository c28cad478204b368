// The Timer tab's frames are taller than their fields need.
#pragma once

#include <QVBoxLayout>

namespace tarn {

// The contents one below the other, with the spare height shared above and below them.
inline QVBoxLayout* Centred(std::initializer_list<QLayout*> contents)
{
    auto* column = new QVBoxLayout;
    column->addStretch(1);
    for (QLayout* content : contents)
        column->addLayout(content);
    column->addStretch(1);
    return column;
}

} // namespace tarn
