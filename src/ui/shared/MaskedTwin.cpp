/*
 * Keeps two boxes, each bound to its own field, in step: an edit in the one that is shown is
 * copied into the hidden one, so both fields follow.
 */
#include "ui/shared/MaskedTwin.h"

#include "core/Globals.h"
#include "platform/controls/DataControl.h"
#include "platform/controls/MaskedBox.h"
#include "ui/shared/Widgets.h"

namespace tarn {
namespace {

constexpr int kPlainLength = 15;

} // namespace

MaskedTwin::MaskedTwin(DataControl& data, const QString& label, const QString& mask, const Half& masked,
                       const Half& plain)
    : mMasked(Make<MaskedBox>(masked.name, mask)), mPlain(MakeTextBox(plain.name, kPlainLength))
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    for (QLineEdit* box : {static_cast<QLineEdit*>(mMasked), mPlain}) {
        layout->addWidget(box);
        box->setAccessibleName(label);
    }
    data.Bind(mMasked, masked.field);
    data.Bind(mPlain, plain.field);

    connect(mMasked, &MaskedBox::Change, this, [this, &data] {
        // Copying the text makes the twin signal a change too, but the twin is hidden and its
        // handler stops there, so nothing echoes back. isHidden is true only for a box hidden
        // explicitly, so a box on a tab that is not showing still counts as shown.
        if (!mMasked->isHidden() && !data.IsFilling()) {
            mPlain->setText(mMasked->StoredText());
            emit Edited();
        }
    });
    connect(mPlain, &QLineEdit::textChanged, this, [this, &data](const QString& text) {
        if (!mPlain->isHidden() && !data.IsFilling()) {
            mMasked->SetStoredText(text);
            emit Edited();
        }
    });
    ShowMasks();
}

void MaskedTwin::ShowMasks()
{
    mMasked->setHidden(!gMasks);
    mPlain->setHidden(gMasks);
}

} // namespace tarn
