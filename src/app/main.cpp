#include <QApplication>

#include "core/draws/LOTTO1.h"
#include "platform/Oberflaeche.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessaril"));
    OberflaecheEinrichten();
    // The program ends when the main menu is unloaded, not when the last window hides.
    QApplication::setQuitOnLastWindowClosed(false);
    Main();
    return QApplication::exec();
}
