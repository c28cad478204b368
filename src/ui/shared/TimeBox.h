// A masked box for a time on the 12-hour clock; AM or PM is chosen beside it.
#pragma once

#include "core/Globals.h"
#include "platform/controls/MaskedBox.h"

#include <QTime>

#include <optional>

namespace tarn {

class TimeBox : public MaskedBox {
    Q_OBJECT

public:
    explicit TimeBox(QWidget* parent = nullptr);

    std::optional<QTime> Time(Daytime daytime) const;

    // For a lost-focus handler: moves a single hour digit to the units, fills in missing minutes and turns
    // the hours 13 to 23 into 1 to 11. True in that last case, for which the caller selects PM.
    bool Complete();
    // Refuses what is no time with a message, and keeps the focus.
    bool Check(Daytime daytime);

private:
    void keyPressEvent(QKeyEvent* event) override;
};

// "9_:__" becomes "_9:00", and likewise for hours with hundredths.
QString CompleteDigitPairs(QString rawText);

} // namespace tarn
