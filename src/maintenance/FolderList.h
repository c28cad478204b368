// A list of one open folder, the folders above it and those in it.
#pragma once

#include <QTreeWidget>

namespace tarn {

// A double click, the space bar or the right arrow opens the highlighted folder; the left arrow goes up.
class FolderList : public QTreeWidget {
    Q_OBJECT

public:
    FolderList();

    // The open folder, whichever is highlighted.
    const QString& Path() const { return mPath; }
    // Throws DeviceUnavailable when the folder is not there.
    void SetPath(const QString& path);

signals:
    void Change();

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    QTreeWidgetItem* AddFolder(QTreeWidgetItem* parent, const QString& name);
    void Open(const QTreeWidgetItem* item);
    void ShowFolder(const QString& path);

    QString mPath;
};

} // namespace tarn
