/*
 * Builds the shared left column of the one-number windows and routes its input to the subclass. A
 * click on a number label goes through zahl_waehlen, which marks the number, stores it in zahl and
 * calls the virtual Auswerten. An option click stores modus, calls ModusGewechselt and then calls
 * Auswerten if a number is set. ZahlwahlBauen must run before any of this, because both handlers
 * use Feld and optZ.
 */
#include "stats/frequency/ZahlwahlQt.h"

#include "platform/MsgBox.h"
#include "platform/VB.h"
#include "platform/Steuerelemente.h"
#include "widgets/Tippfeld.h"

QLabel* Zahlwahlfenster::ZahlwahlBauen(const QString& serie, const QString& erste, const QString& letzte,
                                       const QString& anzahl)
{
    Frame = Rahmen(this, QStringLiteral("Frame"), QString::fromUtf8("Bitte eine Zahl auswählen:"), TwRect(240, 120, 3500, 3100));
    // The spacing is 28 twips across and 35 down. The callback passes the clicked number to
    // zahl_waehlen.
    Feld = new Zahlenfeld(Frame, 240, 360, 390, 345, 28, 35, [this](int k) { zahl_waehlen(k); });
    // This copies the pointers, so both arrays name the same labels.
    Bezeichnung6 = Feld->Bezeichnung6;

    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Auswertung"), TwRect(240, 3300, 3500, 1200));
    const char* texte[3] = {"ohne Zusatzzahl", "mit Zusatzzahl", "nur Zusatzzahl"};
    for (int i = 0; i < 3; ++i) {
        optZ[static_cast<size_t>(i)] = Option(Rahmen1, ArrayName("optZ", i), QString::fromLatin1(texte[i]), 240, 300 + i * 280, 2800, 255);
        // i is captured by value, so each button reports its own index.
        connect(optZ[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { optZ_Click(i); });
    }
    optZ[0]->setChecked(true);

    Rahmen3 = Rahmen(this, QStringLiteral("Rahmen3"), QString(), TwRect(240, 4600, 3500, 1900));
    QLabel* serienname = Beschriftung(Rahmen3, serie, QString(), TwRect(120, 120, 3200, 255));
    serienname->setFont(VBSchrift(QStringLiteral("Arial"), 10, true));
    Bezeichnung1 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung1"), erste, TwRect(120, 420, 1600, 255));
    Bezeichnung4 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung4"), QString(), TwRect(1800, 420, 1400, 255));
    Bezeichnung5 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung5"), letzte, TwRect(120, 700, 1600, 255));
    Bezeichnung16 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung16"), QString(), TwRect(1800, 700, 1400, 255));
    Bezeichnung57 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung57"), anzahl, TwRect(120, 980, 1700, 255));
    Bezeichnung58 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung58"), QString(), TwRect(1800, 980, 1400, 255));
    Bezeichnung7 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung7"), QStringLiteral("Ziehungen mit"), TwRect(120, 1260, 1100, 255));
    Bezeichnung8 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung8"), QString(), TwRect(1250, 1260, 500, 255));
    Bezeichnung9 = Beschriftung(Rahmen3, QStringLiteral("Bezeichnung9"), QStringLiteral("ausgew. Gewinnzahl"), TwRect(1800, 1260, 1600, 255));
    Bezeichnung2 = Beschriftung(this, QStringLiteral("Bezeichnung2"),
                                QStringLiteral("Hinweis: Eine Zusatzzahl wurde erst ab der 25. Spielwoche 1956 ermittelt."),
                                TwRect(240, 6600, 6000, 255));
    return serienname;
}

void Zahlwahlfenster::zahl_waehlen(int k)
{
    // Numbers outside 1..49 are ignored, so zahl only ever holds 0 or a valid number.
    if (k < 1 || k > 49) return;
    Feld->Markieren(k);
    // zahl is stored before Auswerten runs, because Auswerten reads it.
    zahl = static_cast<int16_t>(k);
    Auswerten();
}

void Zahlwahlfenster::optZ_Click(int i)
{
    // Checking the button here makes a direct call behave like a click on it.
    optZ[static_cast<size_t>(i)]->setChecked(true);
    modus = ZusatzzahlModusAusOption(i);
    ModusGewechselt();
    // zahl stays 0 until a number has been clicked, so in that case the message asks for one
    // first.
    if (zahl > 0)
        Auswerten();
    else
        MsgBox(QStringLiteral("Bitte zunächst eine Gewinnzahl auswählen."), vbInformation, QString(), this);
}
