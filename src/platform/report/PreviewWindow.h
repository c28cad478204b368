// The window that shows a document page by page, above the other windows. Closing it deletes it.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

class QSpinBox;

namespace tarn {

class Error;

namespace report {

class Document;
class PageView;

class PreviewWindow : public QMainWindow {
    Q_OBJECT

public:
    struct Services {
        std::function<QIcon(const QString& name)> icon;
        std::function<void(const Document& document, QWidget* parent)> print;
        std::function<void(const Error& error)> failed;
    };

    // Throws when the first page cannot be made.
    PreviewWindow(std::unique_ptr<const Document> document, Services services);
    ~PreviewWindow() override;

private:
    QAction* AddCommand(const QString& name, const QString& text, const QList<QKeySequence>& keys,
                        std::function<void()> handler);
    void AddPaging();
    void AddZooming();
    void ShowPage(int number);
    void Guarded(const std::function<void()>& work) const;

    const std::unique_ptr<const Document> mDocument;
    const Services mServices;
    QToolBar* mTools;
    PageView* mView;
    QSpinBox* mPage;
    QList<QAction*> mBackward;
    QList<QAction*> mForward;
};

} // namespace report
} // namespace tarn
