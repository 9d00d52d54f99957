#include <QApplication>
#include <cstdio>

#include "my_app.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    CMyApp app;
    if (!app.InitInstance()) {
        std::fputs("resotron: the main window could not be created (no OpenGL rendering context?)\n", stderr);
        return 1;
    }
    return application.exec();
}
