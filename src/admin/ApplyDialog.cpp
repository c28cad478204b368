/*
 * Builds the three buttons and lets Apply's enabled state stand for whether a change is pending,
 * with no separate flag. MakeButtons must run before the other methods, which look the buttons up.
 */
#include "admin/ApplyDialog.h"

#include "ui/shared/Widgets.h"

namespace tarn {

QBoxLayout* ApplyDialog::MakeButtons(const QString& name, const std::function<void(Button)>& click)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const char* caption : {"&OK", "&Cancel", "&Apply"}) {
        // The position doubles as the Button value, so the captions must keep the order of the
        // enum.
        const auto index = static_cast<int>(mButtons.size());
        auto* button = Make<QPushButton>(Indexed(name, index), caption);
        connect(button, &QPushButton::clicked, this, [click, index] { click(static_cast<Button>(index)); });
        row->addWidget(button);
        mButtons += button;
    }
    SetPending(false);
    return row;
}

bool ApplyDialog::IsPending() const
{
    return ButtonOf(Button::Apply).isEnabled();
}

void ApplyDialog::SetPending(bool pending)
{
    // Focus moves first, because Qt would pass it on from a disabled button to whichever widget
    // comes next.
    if (!pending && focusWidget() == &ButtonOf(Button::Apply))
        ButtonOf(Button::OK).setFocus();
    ButtonOf(Button::Apply).setEnabled(pending);
}

} // namespace tarn
