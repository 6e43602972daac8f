#include "drawfiles/frmOnline.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <optional>

#include "core/kit/Dateien.h"
#include "core/kit/Farben.h"
#include "core/kit/Format.h"
#include "core/draws/LOTTO1.h"
#include "core/draws/Ziehungen.h"
#include "core/kit/Programm.h"
#include "platform/Laufkit.h"
#include "platform/Menue.h"
#include "drawfiles/Aktualisierung.h"
#include "platform/MsgBox.h"
#include "platform/Steuerelemente.h"
#include "platform/VB.h"

TESSARIL_FORM(frmOnline, "frmOnline");

void Fortschrittsbalken::Setzen(int32_t wert, QColor farbe, double maximum)
{
    if (maximum == 0) maximum = 100;
    if (wert < 0) wert = 0;
    if (wert > 100) wert = static_cast<int32_t>(RundenKaufmaennisch(std::fmod(wert, maximum)));
    wert_ = wert;
    maximum_ = maximum;
    farbe_ = farbe;
    update();
}

void Fortschrittsbalken::Leeren()
{
    wert_ = 0;
    update();
}

void Fortschrittsbalken::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (wert_ <= 0) return;
    // The bar ends 50 twips short of its exact position, as it always has.
    const int breite = static_cast<int>(wert_ * width() / maximum_) - Tw(50);
    if (breite > 0) p.fillRect(0, 0, breite, height(), farbe_);
}

namespace {
QString programmOrdner()
{
    return QString::fromStdString(ProgrammOrdner());
}

struct Download {
    const char* pfad;
    const char* datei;
    const char* kopie;
    std::optional<Spielart> serie;  // none for the archive, which is not a draw file
};
const Download downloads[3] = {{"/lotto/ziehungen.zip", "ziehungen.zip", "ziehungen-kopie.zip", std::nullopt},
                               {"/lotto/Salotto.dat", "Salotto.dat", "Salotto-kopie.dat", Spielart::Samstag},
                               {"/lotto/Malotto.dat", "Malotto.dat", "Malotto-kopie.dat", Spielart::MittwochA}};
}  // namespace

frmOnline::frmOnline() : Form(QStringLiteral("frmOnline"))
{
    setWindowTitle(QStringLiteral("Aktualisierung der Ziehungsdateien"));
    setFixedSize(Tw(9000), Tw(5400));
    setFont(VBSchrift(QStringLiteral("MS Sans Serif"), 8.25));

    Label4 = Beschriftung(this, "Label4",
                          QStringLiteral("Hinweis: Für die Aktualisierung muss der Computer mit dem Internet verbunden sein. "
                                         "Das Programm startet selbst keine Verbindung."),
                          TwRect(240, 120, 8520, 480));
    Label4->setWordWrap(true);

    const char* titel[3] = {"Ziehungsdateien als ZipFile downloaden", "Aktualisieren Samstagslotto (Salotto.dat)",
                            "Aktualisieren Mittwochslotto (Malotto.dat)"};
    const char* hinweis[3] = {"Download aller Ziehungsdateien. Für den Fall, dass die Ziehungsdateien nicht mehr vorhanden sind.",
                              "Aktualisieren Samstagslotto", "Aktualisieren Mittwochslotto"};
    const int oben[3] = {2040, 720, 1380};
    for (int i = 0; i < 3; ++i) {
        cmdStart[static_cast<size_t>(i)] =
            Knopf(this, ArrayName("cmdStart", i), QString::fromUtf8(titel[i]), TwRect(240, oben[i], 3900, 540));
        cmdStart[static_cast<size_t>(i)]->setToolTip(QString::fromUtf8(hinweis[i]));
        connect(cmdStart[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdStart_Click(i); });
    }
    lblVerz = Beschriftung(this, "lblVerz", QStringLiteral("Zielverzeichnis :"), TwRect(240, 2760, 3900, 240));
    txtFolder = Steuerelement<QLineEdit>(this, "txtFolder", TwRect(240, 3000, 3900, 315));
    txtSa = new QLineEdit(this);
    txtMa = new QLineEdit(this);
    txtURL = new QLineEdit(this);
    txtSa->setObjectName(QStringLiteral("txtSa"));
    txtMa->setObjectName(QStringLiteral("txtMa"));
    txtURL->setObjectName(QStringLiteral("txtURL"));
    for (QLineEdit* t : {txtSa, txtMa, txtURL}) t->setVisible(false);

    fraStatus = Rahmen(this, "fraStatus", QStringLiteral("Status"), TwRect(4440, 720, 4320, 2600));
    const char* info[6] = {"Größe:", "Empfangen:", "Zeit:", "Restzeit:", "Gesamtzeit:", "Geschwindigkeit:"};
    for (int i = 0; i < 6; ++i) {
        lblInfo[static_cast<size_t>(i)] =
            Beschriftung(fraStatus, ArrayName("lblInfo", i), QString::fromUtf8(info[i]), TwRect(120, 300 + 360 * i, 1500, 240));
        lblStatus[static_cast<size_t>(i)] =
            Beschriftung(fraStatus, ArrayName("lblStatus", i), QStringLiteral("0"), TwRect(1680, 300 + 360 * i, 2520, 240));
    }
    Picture1 = Steuerelement<Fortschrittsbalken>(this, "Picture1", TwRect(240, 3600, 8520, 360));
    Label3 = Beschriftung(Picture1, "Label3", QStringLiteral("0 %"), QRect(0, 0, Picture1->width(), Picture1->height()));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setAttribute(Qt::WA_TranslucentBackground);
    Command1 = Knopf(this, "Command1", QStringLiteral("Hilfe"), TwRect(240, 4140, 1500, 450));
    Command2 = Knopf(this, "Command2", QStringLiteral("<<"), TwRect(7260, 4140, 1500, 450));
    Command2->setToolTip(QStringLiteral("Zum Lotto-Auswahlmenü"));
    lblStatus[6] = Beschriftung(this, ArrayName("lblStatus", 6), QStringLiteral("0"), TwRect(0, 4860, 9000, 300));
    lblStatus[6]->setFrameShape(QFrame::Panel);
    lblStatus[6]->setFrameShadow(QFrame::Sunken);

    connect(Command1, &QPushButton::clicked, this, &frmOnline::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmOnline::Command2_Click);
    connect(&dl, &clsDownload::Update, this, &frmOnline::dl_Update);
}

void frmOnline::Form_Load()
{
    Zentrieren();
    QString ordner = programmOrdner();
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    txtFolder->setText(ordner);
    const QString server = clsDownload::Server();
    txtSa->setText(server + QLatin1String(downloads[1].pfad));
    txtMa->setText(server + QLatin1String(downloads[2].pfad));
    txtURL->setText(server + QLatin1String(downloads[0].pfad));
}

void frmOnline::knoepfe(bool an)
{
    for (QPushButton* b : cmdStart) b->setEnabled(an);
}

void frmOnline::statusLeeren()
{
    for (int i = 0; i <= 6; ++i) lblStatus[static_cast<size_t>(i)]->setText(QStringLiteral("0"));
    Label3->setText(QStringLiteral("0 %"));
    Picture1->Leeren();
}

void frmOnline::cmdStart_Click(int index)
{
    if (Laeuft() || index < 0 || index > 2) return;
    statusLeeren();
    gestoppt_ = false;

    QString ordner = txtFolder->text();
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) {
        MsgBox(QStringLiteral("Bitte ein gültiges, vorhandenes Verzeichnis angeben."), vbOKOnly, QString(), this);
        return;
    }
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');

    const Download& d = downloads[index];
    const std::string programm = ProgrammOrdner();
    // The file that is replaced, backed up and checked: of a series the very file its
    // loader reads, whatever other spellings of its name the folder holds.
    const std::string name = d.serie ? Ziehungsdateiname(*d.serie) : std::string(d.datei);
    auto datei = [&](const std::string& o) {
        return d.serie ? ZiehungsdateiFinden(o, *d.serie) : DateiFinden(o, name);
    };
    // What an update killed before it could tidy up left behind goes first.
    for (const std::string& o : {programm, S(ordner)}) {
        SchreibresteEntfernen(o, name);
        SchreibresteEntfernen(o, d.kopie);
    }
    int32_t vorher = 0;
    if (d.serie) {
        MenueSerieWaehlen(*d.serie);
        vorher = LOTTO1.AnzahlZiehungen;
    }
    if (!SicherungskopieAnlegen(programm, name, d.kopie)) {
        // Without a backup the old file could be lost: nothing is downloaded.
        MsgBox(QStringLiteral("Die Sicherungskopie ") + QLatin1String(d.kopie) +
                   QStringLiteral(" konnte nicht angelegt werden. Die Aktualisierung wird nicht gestartet."),
               vbExclamation, QString(), this);
        return;
    }
    // Which file the program folder holds now: only a download that replaced it is checked.
    const std::string inGebrauch = datei(programm);
    const Dateistand vorDemLaden = DateistandLesen(inGebrauch);
    knoepfe(false);
    // Closed during the update, the transfer stops after its current block, the menu
    // comes back and the window goes when the click has finished its steps.
    // Opened again before that, it shows no transfer: the stopped one is over for the
    // user, and its last block must not bring its progress back.
    Lauf lauf(*this, {.abbrechen = [this] {
        dl.StopDownload(true);
        gestoppt_ = true;
        statusLeeren();
        MenueZeigen();
    }});
    if (!lauf) return;
    lblStatus[6]->setText(d.serie ? QStringLiteral("Status: Aktualisierung wird gestartet. Bitte warten ...")
                                  : QStringLiteral("Status: Download wird gestartet. Bitte warten ..."));
    const QString adresse = index == 1 ? txtSa->text() : index == 2 ? txtMa->text() : txtURL->text();
    const bool uebertragen = dl.Download(adresse, ordner, Q(datei(S(ordner))));
    if (gestoppt_) statusLeeren();

    const std::string geladen = datei(programm);
    // Only this update's own completed transfer counts: while it failed or was stopped,
    // another writer (a second copy of the program, the user) may have put a file in
    // place, which is neither checked, nor reported, nor restored over. A file in use
    // that vanished meanwhile may leave another spelling to be found: no download
    // brought that one either.
    const bool ersetzt = uebertragen && !geladen.empty() && (inGebrauch.empty() || geladen == inGebrauch) &&
                         DateistandLesen(geladen) != vorDemLaden;
    if (!ersetzt) {
        // Failed, stopped or written to another folder: the file in use stays as it is
        // now, whoever wrote it, or comes back from its copy when it vanished.
        KopieZurueck(programm, name, d.kopie, inGebrauch);
    } else if (!d.serie) {
        // The archive's copy stays until the next download of it.
    } else {
        // The new file counts only when every record passes the record check; a web
        // page or a damaged file must not become the history, whatever its length.
        std::string inhalt;
        const bool geprueft = DateiLesen(geladen, inhalt) && DownloadGeprueft(inhalt);
        MenueSerieLaden();
        if (!geprueft || LOTTO1.AnzahlZiehungen == 0 || vorher > LOTTO1.AnzahlZiehungen) {
            Wiederherstellen(programm, name, d.kopie);
            // Work goes on with the restored file, never with the rejected one.
            MenueSerieLaden();
            MsgBox(QStringLiteral("Fehler: Die vom Server geladene Datei ist fehlerhaft oder ist älter als die "
                                  "Ziehungsdatei auf ihrem Rechner! Ihre Ziehungsdatei wird wieder hergestellt."),
                   vbOKOnly, QString(), this);
            // The buttons stay locked: no second update on top of the restored file.
            return;
        }
        const std::string kopie = DateiFinden(programm, d.kopie);
        if (!kopie.empty()) Loeschen(kopie);
        MsgBox(Q(Erfolgsmeldung(LOTTO1, d.serie == Spielart::MittwochA)), vbInformation,
               QStringLiteral("Lotto-Aktualisieren-Nachricht"), this);
    }
    knoepfe(true);
}

void frmOnline::dl_Update()
{
    if (gestoppt_) return;
    if (dl.ErrorNumber() != 0) {
        lblStatus[6]->setText(QStringLiteral("Status: Fehler ") + QString::number(dl.ErrorNumber()) + QStringLiteral(", ") +
                              dl.ErrorDescription());
        return;
    }
    const double t = dl.Downloadtime();
    const double s = dl.Size();
    const double r = dl.ReceivedBytes();
    const int64_t gesamt = RundenGerade(t * s / (r + 1));
    const int64_t rest = gesamt - static_cast<int64_t>(t);
    lblStatus[0]->setText(QString::number(dl.Size()) + QStringLiteral(" Bytes"));
    lblStatus[1]->setText(QString::number(dl.ReceivedBytes()) + QStringLiteral(" Bytes"));
    lblStatus[2]->setText(Q(Zeittext(static_cast<int64_t>(t))));
    lblStatus[3]->setText(Q(Zeittext(rest)));
    lblStatus[4]->setText(Q(Zeittext(gesamt)));
    lblStatus[5]->setText(Q(Geschwindigkeit(dl.Speed())));
    const double anteil = s > 0 ? r / s : 0;
    lblStatus[6]->setText(QStringLiteral("Status: Download  ") + Q(Prozent(anteil, false)) + QStringLiteral(" empfangen"));
    Label3->setText(Q(Prozent(anteil, true)));
    Picture1->Setzen(static_cast<int32_t>(RundenGerade(s > 0 ? r * 100 / s : 0)), VBFarbe(FarbeDunkelgelb), 100);
    Weiterlaufen();
}

void frmOnline::Command1_Click()
{
    MsgBox(QStringLiteral("Das Programm baut selbst keine Verbindung zum Internet auf. Es muss eine Verbindung ins Internet "
                          "aktiv sein. Ist keine Verbindung aktiv, erscheint in der Statuszeile die Meldung \"Server nicht "
                          "gefunden\".\r\n\r\n"
                          "Die Ziehungsdateien stehen ca. 10 min nach jeder Ziehung aktualisiert zum Download bereit.\r\n\r\n"
                          "Vor dem Download wird eine Kopie der jeweiligen Ziehungsdatei erstellt. Dies dient der Sicherheit "
                          "für den Fall, dass keine Verbindung zum Server hergestellt werden kann oder Übertragungsprobleme "
                          "auftreten.  Wenn die Aktualisierung erfolgreich war, werden die Kopien wieder gelöscht.\r\n\r\n"
                          "Bei Verlust oder Defekt der Ziehungsdateien (Salotto.dat, Malotto.dat, Mblotto.dat) können diese "
                          "zusammen als Zip-File neu geladen werden. Sie müssen dann noch mit einem Zip-Programm entpackt "
                          "werden."),
           vbInformation, QStringLiteral("Download-Info"), this);
}

void frmOnline::Command2_Click()
{
    MenueZeigen();
    Unload();
}

void frmOnline::Form_Unload(int&)
{
    MenueZeigen();
    dl.StopDownload(true);
}
