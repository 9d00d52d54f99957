#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(
        "Лабораторная работа по дифференциальным уравнениям \"Резонанс в линейных колебательных системах\""));
    window.showMaximized();
    return app.exec();
}
