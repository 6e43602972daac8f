/*
 * Builds the 7 x 7 grid of number labels with value labels beneath, and resets the value labels.
 * Anlegen stores the label pointers at indices 1..49 that Leeren later dereferences, so Anlegen
 * must run first; index 0 stays null.
 */
#include "combined/frequency/ZahlenfeldQt.h"

#include "core/kit/Farben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

void Zahlenwertfeld::Anlegen(QWidget* eltern, int links, int obenZahl, int obenWert, int breite, int hoehe,
                             const QFont& schrift, uint32_t zahlHinter, uint32_t zahlText)
{
    for (int n = 1; n <= 49; ++n) {
        // For n = 9: column (8 mod 7) = 1 and row (8 div 7) = 1, so x = links + breite + 60 and dy
        // = hoehe + 368.
        const int x = links + ((n - 1) % 7) * (breite + 60), dy = ((n - 1) / 7) * (hoehe + 368);
        QLabel* z = Beschriftung(eltern, ArrayName("bezeichnung59", n), QString::number(n), TwRect(x, obenZahl + dy, breite, hoehe));
        QLabel* w = Beschriftung(eltern, ArrayName("bezeichnung114", n), QStringLiteral("0"), TwRect(x, obenWert + dy, breite, hoehe));
        for (QLabel* l : {z, w}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Box);
            l->setFont(schrift);
        }
        HintergrundSetzen(z, zahlHinter);
        VordergrundSetzen(z, zahlText);
        HintergrundSetzen(w, FarbeFensterHintergrund);  // the window colour until the first evaluation
        bezeichnung59[static_cast<size_t>(n)] = z;
        bezeichnung114[static_cast<size_t>(n)] = w;
    }
}

void Zahlenwertfeld::Leeren()
{
    for (int n = 1; n <= 49; ++n) {
        bezeichnung114[static_cast<size_t>(n)]->setText(QStringLiteral("0"));
        // Unlike Anlegen, which leaves the window colour, a reset paints the value labels white.
        HintergrundSetzen(bezeichnung114[static_cast<size_t>(n)], FarbeWeiss);
    }
}
