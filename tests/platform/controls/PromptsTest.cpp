#include "platform/controls/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/qtestkeyboard.h>

#include <gtest/gtest.h>

namespace tarn {
namespace {

// The user tries to get rid of the real box, and presses Yes if it stays.
bool AskAndDismiss(Answer preselected)
{
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        if (box->isVisible())
            QTest::keyClick(box->button(QMessageBox::Yes), Qt::Key_Space);
    });
    return Ask(Sign::Question, "Well?", preselected);
}

TEST(Questions, DismissingOneMeansNoOnlyWhereNoIsPreselected)
{
    EXPECT_FALSE(AskAndDismiss(Answer::No));
    EXPECT_TRUE(AskAndDismiss(Answer::Yes));
}

} // namespace
} // namespace tarn
