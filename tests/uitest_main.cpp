// Window tests run in one offscreen QApplication.
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/Oberflaeche.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Windows are measured in the font and style the program uses.
    OberflaecheEinrichten();
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
