#include "platform/controls/FallbackIcons.h"

#include "platform/controls/Icons.h"

#include <QApplication>
#include <QProxyStyle>

namespace tarn {
namespace {

class FallbackIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (which) {
        case SP_MessageBoxInformation:
            return Icon("information");
        case SP_MessageBoxQuestion:
            return Icon("question");
        case SP_MessageBoxWarning:
            return Icon("warning");
        case SP_MessageBoxCritical:
            return Icon("critical");
        default:
            return QProxyStyle::standardIcon(which, option, widget);
        }
    }

    // Plain buttons, as in the program's own dialogs.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 0
                   : QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

} // namespace

void InstallFallbackIcons()
{
    if (!QIcon::hasThemeIcon("dialog-information"))
        QApplication::setStyle(new FallbackIconStyle(QApplication::style()->name()));
}

} // namespace tarn
