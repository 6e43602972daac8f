/*
 * Builds the three series boxes, their report labels and the count label into a parent, and turns
 * the ticked boxes into a mask that Laden passes to SerienLaden along with the object's own draw
 * history. The Anlegen steps create the controls that Maske, Gehakt and Laden read, and Gehakt and
 * Laden skip pointers that were never set. RahmenAnlegen runs all three steps inside one group box
 * and colours every widget it made.
 */
#include "widgets/Spielartenwahl.h"

#include "core/kit/Farben.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

#include <vector>

// The history starts from the draws LOTTO1 holds now, so Ziehungen() has content before the first
// Laden.
Spielartenwahl::Spielartenwahl(QObject* eltern) : QObject(eltern), ziehungen_(LOTTO1) {}

void Spielartenwahl::KaestenAnlegen(QWidget* eltern, const std::array<Kasten, 3>& kaesten)
{
    for (int i = 0; i < 3; ++i) {
        const Kasten& k = kaesten[static_cast<size_t>(i)];
        auto* c = Steuerelement<QCheckBox>(eltern, ArrayName("chkArt", i), k.ort);
        c->setText(k.text);
        c->setChecked(k.gehakt);
        c->setVisible(k.sichtbar);
        // i is captured by value, so each box raises its own index; toggled also fires when code
        // changes the box.
        connect(c, &QCheckBox::toggled, this, [this, i] { emit Click(i); });
        chkArt[static_cast<size_t>(i)] = c;
    }
}

void Spielartenwahl::BerichtAnlegen(QWidget* eltern, const std::array<QRect, 3>& orte, bool sichtbar)
{
    for (int i = 0; i < 3; ++i) {
        QLabel* l = Beschriftung(eltern, ArrayName("lblZ", i), QStringLiteral("-"), orte[static_cast<size_t>(i)]);
        l->setVisible(sichtbar);
        lblZ[static_cast<size_t>(i)] = l;
    }
}

void Spielartenwahl::TippAnlegen(QWidget* eltern, QRect ort, bool sichtbar)
{
    lblTipp = Beschriftung(eltern, QStringLiteral("lblTipp"), QString(), ort);
    lblTipp->setVisible(sichtbar);
}

bool Spielartenwahl::Gehakt(int i) const
{
    // An index outside 0..2 or a box not yet created reads as not ticked, and so does a partially
    // checked box.
    const QCheckBox* c = i >= 0 && i < 3 ? chkArt[static_cast<size_t>(i)] : nullptr;
    return c && c->checkState() == Qt::Checked;
}

uint8_t Spielartenwahl::Maske() const
{
    std::array<int, 3> w{};
    for (int i = 0; i < 3; ++i) w[static_cast<size_t>(i)] = Gehakt(i) ? Kastenwert_Gehakt : 0;
    return Spielartenmaske(w);
}

Ladebericht Spielartenwahl::Laden()
{
    const Ladebericht b = SerienLaden(Maske(), ziehungen_);
    for (size_t k = 0; k < 3; ++k)
        if (lblZ[k]) lblZ[k]->setText(Q(b.teile[k]));
    if (lblTipp) lblTipp->setText(Q(AuszuwertendeZiehungen(ziehungen_.AnzahlZiehungen)));
    return b;
}

QGroupBox* Spielartenwahl::RahmenAnlegen(QWidget* fenster, QRect ort)
{
    auto* rahmen = Rahmen(fenster, QStringLiteral("frmArt"), QStringLiteral("Diese Spielarten in die Auswertung einbeziehen"), ort);
    KaestenAnlegen(rahmen, {{{QStringLiteral("Samstagslotto"), TwRect(120, 300, 2100, 285)},
                             {QStringLiteral("Mittwochslotto"), TwRect(120, 660, 2100, 285)},
                             {QStringLiteral("Mittwochslotto (B)"), TwRect(120, 1020, 2100, 285)}}});
    BerichtAnlegen(rahmen, {TwRect(2280, 300, 2300, 285), TwRect(2280, 660, 2300, 285), TwRect(2280, 1020, 2300, 285)});
    TippAnlegen(rahmen, TwRect(120, 1440, 4400, 285));
    std::vector<QWidget*> teile{rahmen, lblTipp};
    for (QCheckBox* c : chkArt) teile.push_back(c);
    for (QLabel* l : lblZ) teile.push_back(l);
    // The group box, lblTipp and the six array controls all get olive text on black.
    for (QWidget* w : teile) {
        HintergrundSetzen(w, FarbeSchwarz);
        VordergrundSetzen(w, FarbeOliv);
        FarbeSetzen(w, {QPalette::Button}, FarbeSchwarz);  // the face of the check boxes
    }
    return rahmen;
}
