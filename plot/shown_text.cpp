#include "shown_text.h"

#include <QLocale>

#include "number_format.h"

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
