// The "Data Location" box of the Options dialog, with its browse button.
#pragma once

#include "ui/shared/Form.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace tarn {

class DataLocation : public QWidget, public Form {
    Q_OBJECT

public:
    DataLocation();

    // Refuses with a message a new location that is not the full path of a database file.
    bool Check() const;
    // Nothing while the box names the database in use.
    std::optional<QString> NewFolder() const;

signals:
    void Changed();

private:
    void cmdOptionsDataLocation_Click();

    QLineEdit* txtOptionsDataLocation;
};

} // namespace tarn
