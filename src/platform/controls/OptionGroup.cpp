/*
 * Creates radio buttons numbered from firstIndex, with the number as both button id and part of
 * the object name, and reports a new selection through Click.
 */
#include "platform/controls/OptionGroup.h"

#include <QBoxLayout>

namespace tarn {

OptionGroup::OptionGroup(const QString& name, const QStringList& captions, QObject* owner, int firstIndex)
    : QButtonGroup(owner)
{
    setObjectName(name);
    int index = firstIndex;
    for (const QString& caption : captions) {
        auto* option = new QRadioButton(caption);
        option->setObjectName(QString("%1(%2)").arg(name).arg(index));
        addButton(option, index++);
    }
    // A switch toggles two buttons, the one let go and the one chosen; only the latter counts.
    connect(this, &QButtonGroup::idToggled, this, [this](int toggled, bool selected) {
        if (selected)
            emit Click(toggled);
    });
}

void OptionGroup::AddTo(QBoxLayout* layout) const
{
    for (QAbstractButton* option : buttons())
        layout->addWidget(option);
}

void OptionGroup::Select(int index)
{
    if (QAbstractButton* option = button(index)) {
        option->setChecked(true);
    } else if (QAbstractButton* selected = checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so the rule is lifted
        // for a moment.
        setExclusive(false);
        selected->setChecked(false);
        setExclusive(true);
    }
}

} // namespace tarn
