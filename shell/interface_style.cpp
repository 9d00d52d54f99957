/*
 * Installs one of four application-wide looks from constant tables: each look names a built-in
 * widget style and carries palette colours and CSS fragments. InstallInterfaceStyle sets the
 * widget style, then the palette built from the look, then a style sheet that fills the fragments
 * into fixed rules for the toolbars, menus and status bar.
 */
#include "shell/interface_style.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace resotron {

namespace {

// Each table below fills these fields by position, so its initializers must follow this field
// order exactly.
struct Look {
    const char* widgetStyle;
    // palette
    QColor window, button, base, text, highlight, highlightedText;
    // style sheet pieces (CSS values)
    const char* dock;          // background around the bars
    const char* bar;           // toolbar background
    // This and the other border fields are whole CSS border values pasted after "border:", not
    // colours.
    const char* barBorder;
    const char* barRadius;
    const char* separator;     // separator colour
    const char* hover;         // hovered button or menu title
    // Used for the pressed toolbar button as well as the hovered one.
    const char* hoverBorder;
    const char* checked;       // checked button (marks of commands)
    const char* checkedBorder;
    const char* pressed;
    const char* menu;          // popup menu background
    const char* menuBorder;
    const char* menuSelected;
    const char* menuSelectedBorder;
    const char* menuSelectedText;
    const char* status;        // status bar background
};

// Visual Studio 2005: warm light bars with a soft gradient, blue selection.
const Look kStudio2005 = {
    "Fusion",
    QColor(0xEC, 0xE9, 0xD8), QColor(0xEC, 0xE9, 0xD8), QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0),
    QColor(0x31, 0x6A, 0xC5), QColor(0xFF, 0xFF, 0xFF),
    "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #E5E5D7, stop:1 #F4F2E8)",
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FCFCF9, stop:0.5 #F0EFE8, stop:1 #D8D6C8)",
    "1px solid #C2C0B0", "3px", "#C5C2B2",
    "#C1D2EE", "1px solid #316AC5",
    "#E1E6F2", "1px solid #316AC5",
    "#98B5E2",
    "#FCFCF9", "1px solid #8A867A",
    "#C1D2EE", "1px solid #316AC5", "#000000",
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F4F2E8, stop:1 #DCD9CB)",
};

// Office 2003: blue gradients, orange selection.
const Look kOffice2003 = {
    "Fusion",
    QColor(0xD6, 0xE5, 0xF9), QColor(0xC4, 0xDA, 0xFA), QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0),
    QColor(0xFF, 0xB6, 0x4C), QColor(0, 0, 0),
    "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #9EBEF5, stop:1 #C4DAFA)",
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E3EFFF, stop:0.45 #C4DBFB, stop:1 #7BA4E0)",
    "1px solid #3B619C", "5px", "#6A8CCB",
    "#FFEEC2", "1px solid #000080",
    "#FFC080", "1px solid #000080",
    "#FE8E4B",
    "#F6F6F6", "1px solid #002D96",
    "#FFEEC2", "1px solid #000080", "#000000",
    "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #9EBEF5, stop:1 #5D8BD5)",
};

// Office XP: flat light bars on grey, blue-grey selection.
const Look kOfficeXP = {
    "Windows",
    QColor(0xD4, 0xD0, 0xC8), QColor(0xD4, 0xD0, 0xC8), QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0),
    QColor(0xB6, 0xBD, 0xD2), QColor(0, 0, 0),
    "#D4D0C8",
    "#F7F6F3",
    "1px solid #A7A39A", "0px", "#A7A39A",
    "#B6BDD2", "1px solid #0A246A",
    "#D4D5D8", "1px solid #0A246A",
    "#8592B5",
    "#FCFCFB", "1px solid #666666",
    "#B6BDD2", "1px solid #0A246A", "#000000",
    "#D4D0C8",
};

// Office 2000 (classic): grey three-dimensional bars, navy selection.
constexpr const char* kRaised = "1px solid; border-color: #FFFFFF #808080 #808080 #FFFFFF";
// Inserted after "border:", these strings end the border declaration early and add a border-color
// one, giving the top, right, bottom and left edges their own colours for a raised or sunken edge.
constexpr const char* kSunken = "1px solid; border-color: #808080 #FFFFFF #FFFFFF #808080";
// In this look a checked button is raised and a pressed one sunken, using the same
// three-dimensional edges as the bars.
const Look kOffice2000 = {
    "Windows",
    QColor(0xD4, 0xD0, 0xC8), QColor(0xD4, 0xD0, 0xC8), QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0),
    QColor(0x0A, 0x24, 0x6A), QColor(0xFF, 0xFF, 0xFF),
    "#D4D0C8",
    "#D4D0C8",
    kRaised, "0px", "#808080",
    "#D4D0C8", kRaised,
    "#E8E6E1", kSunken,
    "#C8C4BC",
    "#D4D0C8", "2px solid; border-color: #FFFFFF #404040 #404040 #FFFFFF",
    "#0A246A", "1px solid #0A246A", "#FFFFFF",
    "#D4D0C8",
};

// Every value other than the three listed, kStudio2005 included, yields kStudio2005's table.
const Look& LookOf(InterfaceStyle style)
{
    switch (style) {
    case InterfaceStyle::kOffice2003:
        return kOffice2003;
    case InterfaceStyle::kOfficeXP:
        return kOfficeXP;
    case InterfaceStyle::kOffice2000:
        return kOffice2000;
    case InterfaceStyle::kStudio2005:
        break;
    }
    return kStudio2005;
}

QPalette PaletteOf(const Look& look)
{
    // This constructor derives the remaining roles, such as the light and dark shades, from the
    // button and window colours; the calls below then override the roles the look names.
    QPalette palette(look.button, look.window);
    palette.setColor(QPalette::Base, look.base);
    palette.setColor(QPalette::Text, look.text);
    palette.setColor(QPalette::WindowText, look.text);
    palette.setColor(QPalette::ButtonText, look.text);
    palette.setColor(QPalette::Highlight, look.highlight);
    palette.setColor(QPalette::HighlightedText, look.highlightedText);
    // Disabled text is the same grey in every look.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}

// Only the bars, menus and the status bar are styled by sheet; the panes keep
// the widget style with the look's palette.
QString StyleSheetOf(const Look& look)
{
    // Each multi-string arg call replaces the lowest-numbered markers still present, in order, so
    // the first call fills %1 to %9 and the second %10 to %16. A marker used several times, such
    // as %6 or %7, is replaced everywhere. popupMode 1 and 2 match QToolButton's MenuButtonPopup
    // and InstantPopup.
    return QString(R"(
QMainWindow { background: %1; }
QMainWindow::separator { background: %1; width: 4px; height: 4px; }
QToolBar { background: %2; border: %3; border-radius: %4; padding: 1px; spacing: 1px; }
QToolBar::separator { background: %5; width: 1px; height: 1px; margin: 3px; }
QToolBar QToolButton { background: transparent; border: 1px solid transparent; padding: 2px; }
QToolBar QToolButton:hover { background: %6; border: %7; }
QToolBar QToolButton:checked { background: %8; border: %9; }
QToolBar QToolButton:pressed { background: %10; border: %7; }
QToolBar QToolButton[popupMode="1"] { padding-right: 13px; }
QToolBar QToolButton::menu-button { border: 1px solid transparent; width: 11px; }
QToolBar QToolButton::menu-button:hover { background: %6; border: %7; }
QToolBar QToolButton[popupMode="2"]::menu-indicator { image: none; }
QMenuBar { background: transparent; }
QMenuBar::item { background: transparent; padding: 3px 7px; border: 1px solid transparent; }
QMenuBar::item:selected { background: %6; border: %7; }
QMenuBar::item:pressed { background: %11; border: %12; }
QMenu { background: %11; border: %12; }
QMenu::item { padding: 4px 28px 4px 30px; border: 1px solid transparent; }
QMenu::item:selected { background: %13; border: %14; color: %15; }
QMenu::item:disabled { color: #8D8D8D; }
QMenu::icon:checked { background: %8; border: %9; }
QMenu::separator { height: 1px; background: %5; margin: 3px 4px 3px 30px; }
QStatusBar { background: %16; }
QStatusBar::item { border: none; }
)")
        .arg(look.dock, look.bar, look.barBorder, look.barRadius, look.separator, look.hover, look.hoverBorder,
             look.checked, look.checkedBorder)
        .arg(look.pressed, look.menu, look.menuBorder, look.menuSelected, look.menuSelectedBorder,
             look.menuSelectedText, look.status);
}

} // namespace

// All three settings are application-wide, so widgets already shown are restyled as well.
void InstallInterfaceStyle(InterfaceStyle style)
{
    const Look& look = LookOf(style);
    QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(look.widgetStyle)));
    // The palette is set after the style because changing the application style resets the palette
    // to its defaults.
    QApplication::setPalette(PaletteOf(look));
    qApp->setStyleSheet(StyleSheetOf(look));
}

} // namespace resotron
