// A phone number or postal code: a masked box and its plain twin, of which the Masks option shows one.
#pragma once

#include <QWidget>

class QLineEdit;

namespace tarn {

class DataControl;
class MaskedBox;

inline const QString kZipMask = "#####-####";
inline const QString kPhoneMask = "(###) ###-####";

// Each box is bound to a field of its own. What is typed into the one shown is copied into the other.
class MaskedTwin : public QWidget {
    Q_OBJECT

public:
    struct Half {
        QString name;
        QString field;
    };

    MaskedTwin(DataControl& data, const QString& label, const QString& mask, const Half& masked,
               const Half& plain);

    void ShowMasks();

signals:
    void Edited();

private:
    MaskedBox* mMasked;
    QLineEdit* mPlain;
};

} // namespace tarn
