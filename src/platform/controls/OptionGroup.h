// A set of option buttons, named "name(0)", "name(1)" and so on.
#pragma once

#include <QButtonGroup>
#include <QRadioButton>

class QBoxLayout;

namespace tarn {

class OptionGroup : public QButtonGroup {
    Q_OBJECT

public:
    OptionGroup(const QString& name, const QStringList& captions, QObject* owner, int firstIndex = 0);

    QAbstractButton* Option(int index) const { return button(index); }
    void AddTo(QBoxLayout* layout) const;

    // -1 when none is selected.
    int Selected() const { return checkedId(); }
    void Select(int index);

signals:
    // Another option became selected, in code or by the user. Only the user raises idClicked, and does so
    // also on the option already selected.
    void Click(int index);
};

} // namespace tarn
