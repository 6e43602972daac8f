#include "stats/patterns/frmLquer.h"

#include <QGroupBox>

#include "core/LOTTO1.h"
#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "stats/patterns/Muster.h"
#include "stats/patterns/Summen.h"
#include "stats/patterns/frmMusterMenue.h"

namespace {
QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, int l, int t, int w, int h)
{
    auto* b = new QLabel(text, eltern);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(TwRect(l, t, w, h));
    return b;
}

QPushButton* knopf(QWidget* eltern, const char* name, const QString& text, int l, int t, int w, int h)
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(TwRect(l, t, w, h));
    return b;
}
}  // namespace

frmLquer::frmLquer() : Form(QStringLiteral("frmLquer"))
{
    setWindowTitle(QStringLiteral("Ermitteln der Summe der Gewinnzahlen pro Ziehung"));
    setFixedSize(Tw(10500), Tw(7500));

    Bezeichnung8 = beschriftung(this, "Bezeichnung8", QString(), 240, 120, 5000, 360);
    Bezeichnung8->setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 12, true));
    Bezeichnung3 = beschriftung(this, "Bezeichnung3", QString(), 240, 540, 5000, 255);

    auto* r1 = new QGroupBox(QStringLiteral("Detailierte Auflistung"), this);
    r1->setObjectName(QStringLiteral("Rahmen1"));
    r1->setGeometry(TwRect(240, 900, 5400, 6000));
    Bezeichnung2 = beschriftung(r1, "Bezeichnung2", QStringLiteral("    Summe               Ziehung"), 120, 270, 5100, 255);
    Bezeichnung2->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Liste1 = new ListBox(r1);
    Liste1->setObjectName(QStringLiteral("Liste1"));
    Liste1->setGeometry(TwRect(120, 540, 5160, 5340));
    Liste1->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Liste1->SetSorted(true);

    Bezeichnung1 = beschriftung(this, "Bezeichnung1", QStringLiteral("-"), 5880, 900, 4400, 255);
    Bezeichnung4 = beschriftung(this, "Bezeichnung4", QStringLiteral("-"), 5880, 1260, 4400, 255);
    Bezeichnung5 = beschriftung(this, "Bezeichnung5", QStringLiteral("-"), 5880, 1620, 4400, 255);
    Bezeichnung7 = beschriftung(this, "Bezeichnung7", QStringLiteral("-"), 5880, 1980, 4400, 500);
    Bezeichnung6 = beschriftung(this, "Bezeichnung6", QStringLiteral("-"), 5880, 2580, 4400, 500);
    for (QLabel* l : {Bezeichnung4, Bezeichnung5}) l->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    for (QLabel* l : {Bezeichnung7, Bezeichnung6}) l->setWordWrap(true);

    Befehl1 = knopf(this, "Befehl1", QStringLiteral("&ohne Zusatzzahl"), 5880, 3360, 3000, 420);
    Befehl2 = knopf(this, "Befehl2", QStringLiteral("&mit Zusatzzahl"), 5880, 3900, 3000, 420);
    Befehl4 = knopf(this, "Befehl4", QStringLiteral("&Häufigste Summe suchen"), 5880, 4440, 3000, 420);
    Befehl4->setEnabled(false);
    cmdInfo = knopf(this, "cmdInfo", QStringLiteral("&Info"), 5880, 4980, 3000, 420);
    Befehl3 = knopf(this, "Befehl3", QStringLiteral("&Zurück"), 5880, 6480, 3000, 420);

    connect(Befehl1, &QPushButton::clicked, this, [this] { Befehl1_Click(); });
    connect(Befehl2, &QPushButton::clicked, this, [this] { Befehl2_Click(); });
    connect(Befehl3, &QPushButton::clicked, this, [this] { Befehl3_Click(); });
    connect(Befehl4, &QPushButton::clicked, this, [this] { Befehl4_Click(); });
    connect(cmdInfo, &QPushButton::clicked, this, [this] { cmdInfo_Click(); });
}

void frmLquer::Form_Load()
{
    Zentrieren();
    Bezeichnung8->setText(Q(muster::SerienName(LOTTO1.Spielart)));
    Bezeichnung3->setText(Q(SummenBereichText(LOTTO1)));
}

void frmLquer::Form_Unload(int& Cancel)
{
    (void)Cancel;
    muster::MenueWiederZeigen();
}

void frmLquer::fuellen(bool mitZZ)
{
    for (QLabel* l : {Bezeichnung4, Bezeichnung5, Bezeichnung6, Bezeichnung7}) l->clear();
    muster::Sanduhr sanduhr;
    mitZZ_ = mitZZ;
    // Only the draws loaded count, whatever the arrays could hold beyond them.
    const Summenliste l = SummenBerechnen(LOTTO1, mitZZ);
    Liste1->SetzeZeilen([&] {
        std::vector<QString> z;
        z.reserve(l.zeilen.size());
        for (const auto& s : l.zeilen) z.push_back(Q(s));
        return z;
    }());
    Bezeichnung1->setText(Q(SummenAusgewertetText(l.ausgewertet)));
    if (Liste1->ListCount() > 0) {
        Liste1->SetListIndex(0);
        Bezeichnung4->setText(QStringLiteral("Minimum: ") + Liste1->List(0).left(7));
        Liste1->SetListIndex(Liste1->ListCount() - 1);
        Bezeichnung5->setText(QStringLiteral("Maximum: ") + Liste1->List(Liste1->ListCount() - 1).left(7));
    }
    Befehl4->setEnabled(true);
    if (Liste1->ListCount() > 0) Liste1->SetListIndex(0);
    Bezeichnung7->setText(Q(SummenGesamtText(l.gesamt, mitZZ)));
    Liste1->SetListIndex(-1);
}

void frmLquer::Befehl1_Click()
{
    fuellen(false);
}

void frmLquer::Befehl2_Click()
{
    fuellen(true);
}

void frmLquer::Befehl3_Click()
{
    Unload();
}

void frmLquer::Befehl4_Click()
{
    setUpdatesEnabled(false);
    std::vector<std::string> zeilen;
    zeilen.reserve(static_cast<size_t>(Liste1->ListCount()));
    for (int32_t k = 0; k < Liste1->ListCount(); ++k) zeilen.push_back(Liste1->ListS(k));
    const HaeufigsteSumme s = HaeufigsteSummeSuchen(zeilen);
    // A line of 50 characters was filled with the Zusatzzahl.
    const bool mitZZ = zeilen.empty() ? mitZZ_ : zeilen.back().size() == 50;
    Bezeichnung6->setText(Q(HaeufigsteSummeText(s, mitZZ)));
    Liste1->SetListIndex(-1);
    setUpdatesEnabled(true);
}

void frmLquer::cmdInfo_Click()
{
    MsgBox(Q(SummenInfoText()), vbInformation, QStringLiteral("Mögliche Summen max/min pro Lottoziehung 6 aus 49"), this);
}

TESSARIL_FORM(frmLquer, "frmLquer");
