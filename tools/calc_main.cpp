// resotron-calc: one run of the model without a window, for lab reports and
// for checking the core from outside.
#include <QCoreApplication>
#include <QLocale>
#include <clocale>
#include <cstdio>

#include "tools/calc_options.h"
#include "tools/calc_run.h"
#include "translations/interface_language.h"

using namespace resotron;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // QCoreApplication takes the C library's locale from the environment;
    // the numbers printed are read by scripts and keep their decimal point.
    std::setlocale(LC_NUMERIC, "C");
    InstalledTranslation translation;
    translation.Install(LanguageOption(argc, argv).value_or(LanguageOfLocale(QLocale::system())));
    return RunCalc(argc, argv, stdout, stderr);
}
