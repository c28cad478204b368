/*
 * Shows the open folder as a tree that is rebuilt at each move: a chain of folders down from the
 * root, with the subfolders as its last level. Keys, double clicks and SetPath all end in
 * ShowFolder, which stores the path, fills the tree and then emits Change. Only SetPath checks
 * first that the folder exists.
 */
#include "maintenance/FolderList.h"

#include "platform/controls/Icons.h"
#include "platform/db/Error.h"

#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>

namespace tarn {
namespace {

// Joins the names from the root item down, whose text is already absolute: "home" under "/" gives
// "/home".
QString PathOf(const QTreeWidgetItem* item)
{
    return item->parent() ? QDir(PathOf(item->parent())).filePath(item->text(0)) : item->text(0);
}

} // namespace

FolderList::FolderList()
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(fontMetrics().averageCharWidth() * 2);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void FolderList::SetPath(const QString& path)
{
    if (!QFileInfo(path).isDir())
        throw Error(Error::DeviceUnavailable, "Device unavailable");
    ShowFolder(path);
}

void FolderList::ShowFolder(const QString& path)
{
    const QDir folder(path);
    mPath = folder.absolutePath();
    clear();
    QTreeWidgetItem* open = AddFolder(invisibleRootItem(), QDir::rootPath());
    for (const QString& name : mPath.split(u'/', Qt::SkipEmptyParts))
        open = AddFolder(open, name);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::IgnoreCase))
        AddFolder(open, name);

    QFont bold = font();
    bold.setBold(true);
    open->setFont(0, bold);
    expandAll();
    setCurrentItem(open);
    emit Change();
}

QTreeWidgetItem* FolderList::AddFolder(QTreeWidgetItem* parent, const QString& name)
{
    auto* item = new QTreeWidgetItem(parent, {name});
    item->setIcon(0, Icon("folder"));
    return item;
}

// The path is worked out before ShowFolder clears the tree, which deletes the item. Null, as from
// a click beside the items, does nothing.
void FolderList::Open(const QTreeWidgetItem* item)
{
    if (item)
        ShowFolder(PathOf(item));
}

void FolderList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Right)
        Open(currentItem());
    else if (event->key() == Qt::Key_Left)
        ShowFolder(QFileInfo(mPath).path());
    else
        QTreeWidget::keyPressEvent(event);
}

void FolderList::mouseDoubleClickEvent(QMouseEvent* event)
{
    Open(itemAt(event->pos()));
}

} // namespace tarn
