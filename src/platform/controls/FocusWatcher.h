// Turns the application's focus changes into the events of Focus.h.
#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace tarn {

class FocusWatcher : public QObject {
    Q_OBJECT

public:
    static FocusWatcher& Instance();

    bool Commit(QWidget* window);

    // While true, Left is not raised, and a Left that falls due is dropped.
    bool mSilent = false;
    bool mRefused = false;

signals:
    void Entering(QWidget* to);
    void Entered(QWidget* from, QWidget* to);
    // The second argument is null when Commit raises this, since the focus goes nowhere.
    void Left(QWidget* from, QWidget* to);

private:
    FocusWatcher();
    bool eventFilter(QObject* receiver, QEvent* event) override;

    void FocusMoved(QWidget* to);
    void RaiseLeft(QWidget* from, QWidget* to);
    void RaiseWaiting();

    // The pointers turn null when a control dies; a window's entry is removed when the window is
    // destroyed.
    QHash<QWidget*, QPointer<QWidget>> mFocusByWindow;
    bool mByMouse = false;
    QPointer<QWidget> mWaitingFrom;
    QPointer<QWidget> mWaitingTo;
};

} // namespace tarn
