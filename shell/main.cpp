/*
 * Starts Qt, builds the application's window through InitInstance, and exits with 1 and a message
 * when that fails.
 */
#include <QApplication>
#include <cstdio>

#include "shell/application.h"

using namespace resotron;

int main(int argc, char** argv)
{
    QApplication qtApplication(argc, argv);
    Application app;
    if (!app.InitInstance()) {
        std::fputs("resotron: the main window could not be created (no OpenGL rendering context?)\n", stderr);
        return 1;
    }
    return qtApplication.exec();
}
