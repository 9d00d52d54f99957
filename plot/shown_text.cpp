#include "plot/shown_text.h"

#include <QLocale>

#include "core/number_format.h"

namespace resotron {

QString InterfaceDecimalSign()
{
    // The interface writes a point, as its forms show the values and its
    // messages quote their ranges ("0.1 ... 50").
    return QLocale::c().decimalPoint();
}

QString ShownText(double value)
{
    static const std::string sign = InterfaceDecimalSign().toStdString();
    return QString::fromStdString(ShownNumber(value, sign));
}

} // namespace resotron
