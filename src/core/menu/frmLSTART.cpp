// The main menu window (its buttons come with the menu itself).
#include <QApplication>

#include "platform/Form.h"

class frmLSTART : public Form {
public:
    frmLSTART() : Form(QStringLiteral("frmLSTART"))
    {
        setWindowTitle(QStringLiteral("Lotto-Auswahlmenü"));
        resize(640, 480);
    }
    void Form_Unload(int&) override
    {
        Forms::UnloadAll(this);
        QApplication::quit();
    }
};

TESSARIL_FORM(frmLSTART, "frmLSTART");
