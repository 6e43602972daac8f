/*
 * Builds and runs the part shared by the two repetition windows: five result sections for
 * combination sizes 2 to 6, plus the summary box, the detail list and the info panel. A search
 * button calls Suchen, which locks the buttons through the run guard made by Suchlauf. Suchen then
 * lets zerlegen split every draw into k-combinations with Zerlegungssuche, fill the sorted list
 * and write the summary, and afterwards re-enables the searched group. Details and clicks into a
 * result list turn list lines into detail blocks in Liste3, and the ClipBoard buttons copy a list
 * under a title that names the series. The derived window supplies the progress display, the
 * cancel test and the count labels through the virtual hooks.
 */
#include "search/subsets/WiederholungenQt.h"

#include <QApplication>
#include <QFrame>

#include "core/kit/Kombinatorik.h"
#include "core/kit/clsTimer.h"
#include "platform/Sanduhr.h"
#include "platform/Knopfklick.h"
#include "platform/Laufkit.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"
#include "platform/Zwischenablage.h"


namespace {
const char* const Hinweis = "Suche nach den häufigsten Kombinationen.";
const char* const Detailhinweis = "Erzeugt eine detailierte Suchliste.";
const char* const Lauftext = "       ***************   BITTE WARTEN, SUCHE LÄUFT !  ***************";

QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QString ersterText(int k)
{
    // For k below 6 the title names how many k-subsets each six-number draw splits into, Binom(6,
    // k). For example, k = 4 gives 15 and k = 2 gives 15 as well.
    if (k == 6) return U("Bitte warten, die Sechserkombinationen werden aufbereitet ...");
    return U("Bitte warten, jede Ziehung wird in %1 mögliche %2kombinationen zerlegt ...")
        .arg(Binom(6, k))
        .arg(Q(KombiWort(k)));
}

QString zaehltext(int k)
{
    if (k == 6) return U("Bitte warten, die Sechserkombinationen werden sortiert und gezählt ...");
    return U("Bitte warten, die %1kombinationen werden verglichen, sortiert und gezählt ...").arg(Q(KombiWort(k)));
}

// Window drawing and the hourglass, suspended for a scope.
class Zeichenpause {
public:
    explicit Zeichenpause(QWidget* w) : w_(w) { w_->setUpdatesEnabled(false); }
    // Runs when the scope ends, on early returns too. It ends the hourglass and then turns drawing
    // back on, so the widget repaints once with its final content.
    ~Zeichenpause()
    {
        sanduhr_.Ende();
        w_->setUpdatesEnabled(true);
    }
    // Copying is disabled so that exactly one guard re-enables updates for its widget.
    Zeichenpause(const Zeichenpause&) = delete;
    Zeichenpause& operator=(const Zeichenpause&) = delete;

private:
    QWidget* w_;
    Sanduhr sanduhr_;
};

void fuellen(ListBox* l, const std::vector<std::string>& zeilen)
{
    std::vector<QString> q;
    q.reserve(zeilen.size());
    for (const std::string& s : zeilen) q.push_back(Q(s));
    // The whole converted set is handed over in one call instead of adding the lines one by one.
    l->SetzeZeilen(q);
}

// Courier New lists on light yellow.
ListBox* liste(QWidget* eltern, const char* name, QRect r, bool sortiert)
{
    auto* l = Steuerelement<ListBox>(eltern, QString::fromLatin1(name), r);
    l->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    l->SetBackColor(FarbeCremegelb);
    l->SetForeColor(FarbeSchwarz);
    if (sortiert) l->SetSorted(true);
    return l;
}

void linie(QWidget* rahmen, int oben)
{
    auto* f = new QFrame(rahmen);
    f->setFrameShape(QFrame::HLine);
    // A 2-pixel rule across the full frame width at height Tw(oben). The section captions placed
    // on it by Abschnittstitel are raised above it.
    f->setGeometry(0, Tw(oben), rahmen->width(), 2);
}
}  // namespace

void Abschnittstitel(QLabel* l)
{
    FarbenSetzen(l, FarbeDunkelgruen, FarbeGelb);
    l->adjustSize();
    l->raise();
}

std::vector<std::string> zeilenVon(const ListBox* l)
{
    std::vector<std::string> z;
    z.reserve(static_cast<size_t>(l->ListCount()));
    for (int32_t i = 0; i < l->ListCount(); ++i) z.push_back(l->ListS(i));
    return z;
}

Wiederholungsfenster::Wiederholungsfenster(const QString& name, bool zusammen) : Form(name), zusammen_(zusammen)
{
    hinweise_ = new TitelHinweise(this);
    // hinweise_ has to exist before Aufbauen, because Aufbauen registers every hint with it.
    Aufbauen();
}

void Wiederholungsfenster::Aufbauen()
{
    setWindowTitle(U("Suche nach den häufigsten Vierer-,Fünfer- und Sechserwiederholungen"));
    setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));
    FarbenSetzen(this, FarbeDunkelbraun);

    Rahmen5 = Rahmen(this, QStringLiteral("Rahmen5"), QStringLiteral(" Vierer-Wiederholungen "), TwRect(105, 105, 4230, 5805));
    Rahmen3 = Rahmen(this, QStringLiteral("Rahmen3"), QStringLiteral("Zweier-Wiederholungen"), TwRect(4620, 105, 4260, 5805));
    Rahmen2 = Rahmen(this, QStringLiteral("Rahmen2"), QStringLiteral("Detailliste"), TwRect(9330, 2565, 5340, 3345));
    for (QGroupBox* r : {Rahmen5, Rahmen3, Rahmen2}) FarbenSetzen(r, FarbeDunkelgruen, FarbeGelb);
    // Only the two result frames get separating lines, placed between their three stacked
    // sections.
    for (QGroupBox* r : {Rahmen5, Rahmen3}) {
        linie(r, 1935);
        linie(r, 3960);
    }

    auto knopf = [](QWidget* eltern, const char* name, const char* text, int oben) {
        // Every section button shares the left edge 3200 and the size 920 by 285; only the top
        // differs.
        return Knopf(eltern, QString::fromLatin1(name), U(text), TwRect(3200, oben, 920, 285));
    };
    // k = 4, 5, 6 in Rahmen5; k = 2, 3 in Rahmen3.
    Liste4 = liste(Rahmen5, "Liste4", TwRect(120, 285, 3000, 1500), true);
    Befehl12 = knopf(Rahmen5, "Befehl12", "&Vierer", 330);
    Befehl5 = knopf(Rahmen5, "Befehl5", "Details", 795);
    Befehl4 = knopf(Rahmen5, "Befehl4", "ClipBoard", 1290);
    Bezeichnung5 = Beschriftung(Rahmen5, QStringLiteral("Bezeichnung5"), U(" Fünfer-Wiederholungen"), TwRect(150, 1860, 2000, 195));
    Liste5 = liste(Rahmen5, "Liste5", TwRect(135, 2175, 3000, 1500), true);
    Befehl1 = knopf(Rahmen5, "Befehl1", "&Fünfer", 2220);
    Befehl7 = knopf(Rahmen5, "Befehl7", "Details", 2722);
    Befehl9 = knopf(Rahmen5, "Befehl9", "ClipBoard", 3225);
    Bezeichnung6 = Beschriftung(Rahmen5, QStringLiteral("Bezeichnung6"), U(" Sechser-Wiederholungen"), TwRect(165, 3855, 2000, 195));
    Liste6 = liste(Rahmen5, "Liste6", TwRect(135, 4140, 3000, 1500), true);
    Befehl6 = knopf(Rahmen5, "Befehl6", "&Sechser", 4170);
    Befehl8 = knopf(Rahmen5, "Befehl8", "Details", 4680);
    Befehl10 = knopf(Rahmen5, "Befehl10", "ClipBoard", 5175);
    Abschnittstitel(Bezeichnung5);
    Abschnittstitel(Bezeichnung6);

    Liste7 = liste(Rahmen3, "Liste7", TwRect(105, 285, 3000, 1500), true);
    Befehl11 = knopf(Rahmen3, "Befehl11", "&Zweier", 330);
    Befehl13 = knopf(Rahmen3, "Befehl13", "Details", 795);
    Befehl15 = knopf(Rahmen3, "Befehl15", "ClipBoard", 1290);
    Liste8 = liste(Rahmen3, "Liste8", TwRect(120, 2175, 3000, 1500), true);
    Befehl16 = knopf(Rahmen3, "Befehl16", "&Dreier", 2220);
    Befehl17 = knopf(Rahmen3, "Befehl17", "Details", 2722);
    Befehl19 = knopf(Rahmen3, "Befehl19", "ClipBoard", 3225);
    txtH = Steuerelement<QPlainTextEdit>(Rahmen3, QStringLiteral("txtH"), TwRect(180, 4140, 3885, 1515));
    txtH->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25, true));
    txtH->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtH->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtH->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FarbenSetzen(txtH, FarbeCremegelb, FarbeSchwarz);

    Text15 = Steuerelement<QLineEdit>(Rahmen2, QStringLiteral("Text15"), TwRect(105, 270, 5055, 285));
    Text15->setText(QStringLiteral("Bei diesen Lottoziehungen wurde die Kombination gezogen"));
    Text15->setCursorPosition(0);
    FarbenSetzen(Text15, FarbeGelb, FarbeSchwarz);
    Liste3 = liste(Rahmen2, "Liste3", TwRect(105, 540, 5055, 2340), false);
    Befehl18 = Knopf(Rahmen2, QStringLiteral("Befehl18"), QStringLiteral("ClipBoard"), TwRect(2070, 3000, 1065, 255));

    // abschnitte_ is indexed by k itself, so entries 0 and 1 stay null, and every lookup keeps k
    // within 2..6.
    abschnitte_[2] = {Liste7, Befehl11, Befehl13, Befehl15};
    abschnitte_[3] = {Liste8, Befehl16, Befehl17, Befehl19};
    abschnitte_[4] = {Liste4, Befehl12, Befehl5, Befehl4};
    abschnitte_[5] = {Liste5, Befehl1, Befehl7, Befehl9};
    abschnitte_[6] = {Liste6, Befehl6, Befehl8, Befehl10};
    for (int k = 2; k <= 6; ++k) {
        const Abschnitt& a = abschnitte_[static_cast<size_t>(k)];
        // Details and ClipBoard stay disabled until a search of that size has run. Each lambda
        // captures k, so one handler serves all five sizes.
        a.details->setEnabled(false);
        a.clip->setEnabled(false);
        connect(a.suche, &QPushButton::clicked, this, [this, k] { Suchen(k); });
        connect(a.details, &QPushButton::clicked, this, [this, k] { Details(k); });
        // Each ClipBoard button copies its own result list under that size's title.
        connect(a.clip, &QPushButton::clicked, this, [this, k] { clip(Ergebnisliste(k), Q(Wiederholungstitel(k))); });
        connect(a.liste, &ListBox::MouseUp, this, [this, k] { ListeMouseUp(k); });
        hinweise_->Setzen(a.details, U(Detailhinweis));
    }
    // Befehl18 copies the detail list, so it stays off until Details, or a list click in a window
    // whose KlickGibtClipFrei allows it, has filled that list.
    Befehl18->setEnabled(false);
    hinweise_->Setzen(Befehl11, U("Sucht die häufigsten Zweierkombinationen (Zweierwiederholungen)."));
    hinweise_->Setzen(Befehl16, U("Sucht die häufigsten Dreier-Kombinationen (Dreierwiederholungen)."));
    hinweise_->Setzen(Befehl12, U("Sucht die häufigsten Viererkombinationen. (Viererwiederholungen)"));
    hinweise_->Setzen(Befehl1, U("Sucht die häufigsten Fünferkombinationen. (Fünferwiederholungen)"));
    hinweise_->Setzen(Befehl6, U("Sucht die häufigsten Sechserkombinationen (Sechserwiederholungen)."));
    for (QWidget* w : std::initializer_list<QWidget*>{this, Rahmen2, Rahmen3, Rahmen5}) hinweise_->Setzen(w, U(Hinweis));

    Bezeichnung2 = Beschriftung(this, QStringLiteral("Bezeichnung2"), QString(), TwRect(5100, 6000, 3390, 195));
    Bezeichnung2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FarbenSetzen(Bezeichnung2, FarbeKnopfflaeche, FarbeKnopftext);
    Befehl2 = Knopf(this, QStringLiteral("Befehl2"), QStringLiteral("&<<"), TwRect(9435, 5970, 1050, 285));
    hinweise_->Setzen(Befehl2, QStringLiteral("Zurück"));
    Befehl20 = Knopf(this, QStringLiteral("Befehl20"), QStringLiteral("&Info"), TwRect(11370, 5970, 1155, 285));

    // The info panel is hidden until Befehl20 centres and shows it; Befehl3 hides it again.
    Rahmen1 = Rahmen(this, QStringLiteral("Rahmen1"), QStringLiteral("Info"), TwRect(0, 0, 7740, 3255));
    FarbenSetzen(Rahmen1, FarbeHellgelb, FarbeDunkelblau);
    Liste2 = Steuerelement<ListBox>(Rahmen1, QStringLiteral("Liste2"), TwRect(165, 225, 7305, 2580));
    Liste2->setFont(VBSchrift(QStringLiteral("Courier New"), 8.25));
    Liste2->SetForeColor(FarbeDunkelblau);
    Befehl3 = Knopf(Rahmen1, QStringLiteral("Befehl3"), QStringLiteral("&ok"), TwRect(3420, 2880, 1395, 270));
    Rahmen1->hide();

    KlicksVerbinden(this, {{Befehl18, &Wiederholungsfenster::Befehl18_Click},
                           {Befehl2, &Wiederholungsfenster::Befehl2_Click},
                           {Befehl20, &Wiederholungsfenster::Befehl20_Click},
                           {Befehl3, &Wiederholungsfenster::Befehl3_Click}});
}

void Wiederholungsfenster::Infotext(bool mitHinweisen)
{
    static const char* const bedienung[] = {
        "Klickt man auf eine gefundene Kombination in den einzelnen ",
        "Ergebnislisten, werden in der rechten Detailliste die Ziehungen",
        "und das Ziehungsdatum für diese Kombination angezeigt.",
        "",
        "Button \"Details\": In der rechten Detailliste werden für alle",
        "gefundenen Kombinationen die Ziehungen und das Ziehungsdatum",
        "angezeigt.",
        ""};
    static const char* const hinweise[] = {
        "Hinweis:",
        "Sechserwiederholungen traten innerhalb einer Spielart bis",
        "heute (1998/17) nicht auf. In der Mittwochsziehung(A) 1995/25",
        "und der Samstagsziehung 1986/51 wurden jedoch die gleichen",
        "Gewinnzahlen (15,25,27,30,42,48) gezogen. Die Zusatzzahlen",
        "waren dabei unterschiedlich.",
        "Die Positionszahl für diese Gewinnzahlen: 12.588.102",
        "",
        "",
        "Unter Windows 98 ist die animierte Listendarstellung möglichst ",
        "abzuschalten. Es kann sonst bei einigen Progrmmteilen zu ",
        "Geschwindigkeitseinbußen kommen.",
        "Start->Einstellungen->Systemsteuerung->Anzeige->",
        "Register \"Effekte\" ->Fenster-Menüs und Listen nicht animieren"};
    // The operating notes always appear; the hint block appears only when mitHinweisen is set. A
    // line of 21 spaces is always appended at the end.
    for (const char* z : bedienung) Liste2->AddItem(U(z));
    if (mitHinweisen)
        for (const char* z : hinweise) Liste2->AddItem(U(z));
    Liste2->AddItem(QString(21, QLatin1Char(' ')));
}

void Wiederholungsfenster::LeereZusammenfassungSetzen()
{
    // Keeps the empty summary so that each new search can reset txtH to it before running.
    leereZusammenfassung_ = LeereZusammenfassung();
    TextHSetzen(leereZusammenfassung_);
}

QString Wiederholungsfenster::TextH() const
{
    QString t = txtH->toPlainText();
    // The box holds LF-only line breaks, which are turned back into CR LF here. This matches the
    // texts handed to TextHSetzen.
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

void Wiederholungsfenster::TextHSetzen(const std::string& text)
{
    QString t = Q(text);
    // CR is stripped so the box holds plain LF lines; TextH reverses this on the way out.
    t.remove(QLatin1Char('\r'));
    txtH->setPlainText(t);
}

ListBox* Wiederholungsfenster::Ergebnisliste(int k) const
{
    // Any k outside 2..6 gives nullptr. detail_alle, detail_klein and ListeMouseUp check for it;
    // the other callers pass k that is already checked.
    return k >= 2 && k <= 6 ? abschnitte_[static_cast<size_t>(k)].liste : nullptr;
}

QPushButton* Wiederholungsfenster::Suchknopf(int k) const
{
    return k >= 2 && k <= 6 ? abschnitte_[static_cast<size_t>(k)].suche : nullptr;
}

QPushButton* Wiederholungsfenster::Detailknopf(int k) const
{
    return k >= 2 && k <= 6 ? abschnitte_[static_cast<size_t>(k)].details : nullptr;
}

QPushButton* Wiederholungsfenster::Clipknopf(int k) const
{
    return k >= 2 && k <= 6 ? abschnitte_[static_cast<size_t>(k)].clip : nullptr;
}

Form::Laufart Wiederholungsfenster::Suchlauf()
{
    Laufart a;
    // Closed during the run: it ends at its next stop and the window unloads then.
    a.abbrechen = [this] {
        schliessen_ = true;
        abbruch_ = 1;
    };
    // One run at a time: every button that starts a run or copies a list, and what
    // the derived window locks, waits until this one has returned.
    a.sperren = [this](bool an) {
        // Each lock records the enabled state of the fifteen section buttons and of Befehl18
        // before switching them off. Unlocking therefore restores exactly what was enabled before,
        // instead of enabling everything.
        if (an) {
            vorLauf_.clear();
            for (int j = 2; j <= 6; ++j)
                for (QWidget* w : {static_cast<QWidget*>(Suchknopf(j)), static_cast<QWidget*>(Detailknopf(j)),
                                   static_cast<QWidget*>(Clipknopf(j))})
                    vorLauf_.emplace_back(w, w->isEnabled());
            vorLauf_.emplace_back(Befehl18, Befehl18->isEnabled());
            for (auto& [w, vorher] : vorLauf_) w->setEnabled(false);
            // The derived window's locks are applied after the shared ones and lifted before the
            // shared ones are restored.
            Sperren(true);
        } else {
            Sperren(false);
            for (const auto& [w, vorher] : vorLauf_) w->setEnabled(vorher);
        }
    };
    return a;
}

void Wiederholungsfenster::Suchen(int k)
{
    // Nothing happens while a run is active, for a k outside 2..6, or when the window vetoes the
    // search. The detail list and the summary are reset first, so no data of an earlier search
    // stays visible.
    if (Laeuft() || k < 2 || k > 6 || !SucheErlaubt()) return;
    Liste3->Clear();
    TextHSetzen(leereZusammenfassung_);
    Lauf lauf(*this, Suchlauf());
    // A guard that tests false means no run was started; the window stays in its reset state.
    if (!lauf) return;

    // zerlegen and the later Details read the size from Kombigroesse, so it is set before the run.
    Kombigroesse = k;
    zerlegen();

    // Afterwards the buttons of the searched group are enabled as the window always did.
    lauf.Entsperren();
    // After the earlier states are restored, the whole group's search buttons are enabled,
    // together with Details and ClipBoard of k. For example, k = 5 enables the Vierer, Fünfer and
    // Sechser search buttons and the Fünfer Details and ClipBoard buttons.
    const std::vector<int> gruppe = k <= 3 ? std::vector<int>{2, 3} : std::vector<int>{4, 5, 6};
    for (int j : gruppe) Suchknopf(j)->setEnabled(true);
    Detailknopf(k)->setEnabled(true);
    Clipknopf(k)->setEnabled(true);
    NachSuche(k);
    // Details and list clicks rewrite this caption with the size, so it goes back to the neutral
    // text.
    Text15->setText(QStringLiteral("Bei diesen Lottoziehungen wurde die Kombination gezogen"));
    Text15->setCursorPosition(0);
}

void Wiederholungsfenster::zerlegen()
{
    const int k = Kombigroesse;
    ListBox* ergebnis = Ergebnisliste(k);
    Bezeichnung2->setText(QString());
    LaufBeginnt();
    setWindowTitle(ersterText(k));
    setWindowTitle(U(Lauftext));
    Sanduhr sanduhr;
    // Clears any cancel left over from earlier, so this run is not stopped at its first stop.
    abbruch_ = 0;
    clsTimer uhr;
    uhr.ResetTimer();
    ergebnis->Clear();

    Takt takt;
    bool zaehlen = false;
    const Zerlegungsergebnis e =
        Zerlegungssuche(Ziehungen(), k, {zusammen_ && k <= 3 ? 3 : 2, false}, [&](int32_t d) {
            // A positive d is the draw being split; BeiZiehung gets it only when
            // takt.Zwischendurch() is true. Any other d marks the counting phase, whose title is
            // set only once. The return value lets the search stop as soon as Abgebrochen reports
            // true.
            if (d > 0) {
                if (takt.Zwischendurch()) BeiZiehung(d);
            } else {
                if (!zaehlen) setWindowTitle(zaehltext(k));
                zaehlen = true;
                takt.Zwischendurch();
            }
            return !Abgebrochen();
        });
    {
        // The list is filled while drawing is paused. On a cancel the lines found so far are still
        // shown, but the summary and the "Fertig !" title are skipped.
        Zeichenpause z(this);
        fuellen(ergebnis, e.Zeilen);
        if (!e.Abgebrochen) {
            if (k == 6 && ergebnis->ListCount() > 0) SetListIndex(ergebnis, 0);
            TextHSetzen(Zusammenfassung(k, e.Nie, e.Einmal, e.Mehrfach));
            setWindowTitle(QStringLiteral("Fertig !"));
        }
    }
    uhr.StopTimer();
    ZeitZeigen(uhr.Elapsed());
    sanduhr.Ende();
    // Cleared again so that a cancel pressed late does not carry over to the next run.
    abbruch_ = 0;
    LaufEndet();
}

void Wiederholungsfenster::ZeitZeigen(double millisekunden)
{
    Bezeichnung2->setText(Q(SuchzeitTextSekunden(millisekunden)));
    // The window of the series together sizes the label to its text.
    if (zusammen_) Bezeichnung2->adjustSize();
}

void Wiederholungsfenster::Details(int k)
{
    if (Laeuft() || k < 2 || k > 6) return;
    ListBox* l = Ergebnisliste(k);
    // For k = 6 the first line is selected and checked: a line starting with 'K' counts as no
    // result, so the selection is cleared and no details are built.
    if (k == 6) {
        if (l->ListCount() > 0) SetListIndex(l, 0);
        if (l->List(l->ListIndex()).startsWith(QLatin1Char('K'))) {
            SetListIndex(l, -1);
            return;
        }
    }
    Kombigroesse = k;
    Text15->setText(QStringLiteral("Bei diesen Lottoziehungen wurden die %1-er Kombinationen gezogen").arg(k));
    Text15->setCursorPosition(0);
    detail_alle();
    Befehl18->setEnabled(true);
    if (l->ListCount() > 0) {
        SetListIndex(l, 0);
        SetListIndex(l, -1);
    }
}

void Wiederholungsfenster::detail_alle()
{
    setWindowTitle(QStringLiteral("Bitte warten, die detailierte Suchliste wird erstellt !"));
    Zeichenpause z(this);
    Liste3->Clear();
    // Uses Kombigroesse set by the caller; an unknown size leaves Liste3 empty.
    if (ListBox* l = Ergebnisliste(Kombigroesse)) fuellen(Liste3, Detailliste(Ziehungen(), zeilenVon(l), Kombigroesse, zusammen_));
}

void Wiederholungsfenster::ListeMouseUp(int k)
{
    ListBox* l = Ergebnisliste(k);
    if (Laeuft() || !l || l->ListCount() == 0) return;
    // Clears the selection in every other result list, so only one line across the five lists
    // stays selected.
    for (int j = 2; j <= 6; ++j)
        if (j != k) SetListIndex(Ergebnisliste(j), -1);
    // For k = 6 a "Keine" first line means there are no combinations, so no details are built.
    if (k == 6 && l->List(0).left(5) == QStringLiteral("Keine")) return;
    Text15->setText(QStringLiteral("Bei diesen Lottoziehungen wurde die %1-er Kombination gezogen").arg(k));
    Text15->setCursorPosition(0);
    Kombigroesse = k;
    detail_klein(l->ListIndex());
    if (KlickGibtClipFrei()) Befehl18->setEnabled(true);
}

void Wiederholungsfenster::detail_klein(int32_t index)
{
    Zeichenpause z(this);
    Liste3->Clear();
    ListBox* l = Ergebnisliste(Kombigroesse);
    if (!l) return;
    // An index outside the list, such as -1 when nothing is selected, passes nullptr to
    // Detailblock instead of a line.
    const std::string zeile = index >= 0 && index < l->ListCount() ? l->ListS(index) : std::string();
    fuellen(Liste3, Detailblock(Ziehungen(), index >= 0 && index < l->ListCount() ? &zeile : nullptr, Kombigroesse, zusammen_));
}

void Wiederholungsfenster::clip(ListBox* liste, const QString& titel)
{
    const std::string serie = Serientext();
    Sanduhr sanduhr;
    // The text is headed "titel(serie):", followed by the list's lines and the window's
    // LetzteZeile.
    ZwischenablageSetzen(Q(Listenclip(S(titel) + "(" + serie + "):", zeilenVon(liste), LetzteZeile())));
}

void Wiederholungsfenster::detail_clip(const QString& titel)
{
    const std::string serie = Serientext();
    Sanduhr sanduhr;
    ZwischenablageSetzen(Q(Listenclip("Die " + S(titel) + " im Detail (" + serie + "):", zeilenVon(Liste3), LetzteZeile())));
}

void Wiederholungsfenster::Befehl18_Click()
{
    // Uses the size last set by Details or by a list click, which is also the size Liste3 was
    // filled for.
    detail_clip(Q(Wiederholungstitel(Kombigroesse)));
}

void Wiederholungsfenster::Befehl2_Click()
{
    Unload(1);
}

void Wiederholungsfenster::Befehl20_Click()
{
    // Centres the info panel in the window and raises it above the result frames before showing
    // it.
    Rahmen1->move((width() - Rahmen1->width()) / 2, (height() - Rahmen1->height()) / 2);
    Rahmen1->raise();
    Rahmen1->show();
}

void Wiederholungsfenster::Befehl3_Click()
{
    Rahmen1->hide();
}
