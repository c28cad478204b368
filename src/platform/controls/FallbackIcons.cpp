/*
 * Puts a proxy around the application's style that steps in only when the desktop has no icon
 * theme. It then supplies the four message box signs and keeps icons off dialog buttons. Every
 * other request goes to the wrapped style.
 */
#include "platform/controls/FallbackIcons.h"

#include "platform/controls/Icons.h"

#include <QApplication>
#include <QProxyStyle>

namespace tarn {
namespace {

// Asked only when a box needs it, because the search for a theme would slow the start.
bool LacksIconTheme()
{
    return !QIcon::hasThemeIcon("dialog-information");
}

// Null for any other picture, which standardIcon tests first, so the theme is looked up for these
// four only.
const char* SignName(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_MessageBoxInformation:
        return "information";
    case QStyle::SP_MessageBoxQuestion:
        return "question";
    case QStyle::SP_MessageBoxWarning:
        return "warning";
    case QStyle::SP_MessageBoxCritical:
        return "critical";
    default:
        return nullptr;
    }
}

class FallbackIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        const char* name = SignName(which);
        return name && LacksIconTheme() ? Icon(name) : QProxyStyle::standardIcon(which, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* answer) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons && LacksIconTheme())
            return 0; // plain, as in the program's own dialogs
        return QProxyStyle::styleHint(hint, option, widget, answer);
    }
};

} // namespace

void InstallFallbackIcons()
{
    // The proxy is given the style's name and not the object, because setStyle deletes the style
    // it replaces. The application then owns the proxy.
    QApplication::setStyle(new FallbackIconStyle(QApplication::style()->name()));
}

} // namespace tarn
