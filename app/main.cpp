// Program entry point: starts the main window, optionally opening the
// tournament file named on the command line.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}
