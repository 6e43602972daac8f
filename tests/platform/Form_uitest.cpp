// The window registry: created on first use, found ignoring case, unloaded unless
// cancelled, created anew afterwards.
#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>

#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

#include "platform/Form.h"
#include "platform/Sanduhr.h"
#include "platform/TitelHinweise.h"

namespace {
struct Zaehler {
    int geladen = 0, entladen = 0, zerstoert = 0;
    int abbrechen = 0;  // Cancel set by the unload handler
};
Zaehler& zaehler()
{
    static Zaehler z;
    return z;
}

class frmFormTest : public Form {
public:
    frmFormTest() : Form(QStringLiteral("frmFormTest")) {}
    ~frmFormTest() override { ++zaehler().zerstoert; }
    void Form_Load() override { ++zaehler().geladen; }
    void Form_QueryUnload(int& Cancel, int) override { Cancel = zaehler().abbrechen; }
    void Form_Unload(int&) override { ++zaehler().entladen; }
    void Form_Activate() override { ++aktiviert; }
    int aktiviert = 0;
};
TESSARIL_FORM(frmFormTest, "frmFormTest");

class frmSelbstEntladen : public Form {
public:
    frmSelbstEntladen() : Form(QStringLiteral("frmSelbstEntladen")) {}
    void Form_Load() override { Unload(); }
};
TESSARIL_FORM(frmSelbstEntladen, "frmSelbstEntladen");

void loeschenAbwarten()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}
}  // namespace

TEST(Forms, ErzeugenFindenEntladenNeuErzeugen)
{
    zaehler() = {};
    EXPECT_TRUE(Forms::Known("frmFormTest"));
    EXPECT_FALSE(Forms::Known("frmGibtEsNicht"));
    EXPECT_EQ(Forms::Get("frmGibtEsNicht"), nullptr);
    EXPECT_EQ(Forms::Show("frmGibtEsNicht"), nullptr);
    EXPECT_EQ(Forms::Find("frmFormTest"), nullptr);
    EXPECT_FALSE(FormGeladen("frmFormTest"));

    Form* a = Forms::Get("frmFormTest");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), QStringLiteral("frmFormTest"));
    EXPECT_EQ(zaehler().geladen, 1);
    EXPECT_EQ(Forms::Get("frmFormTest"), a);  // one instance
    EXPECT_EQ(Forms::Get<frmFormTest>("frmFormTest"), a);
    EXPECT_EQ(zaehler().geladen, 1);
    EXPECT_TRUE(FormGeladen("FRMFORMTEST"));
    EXPECT_TRUE(FormGeladen("frmformtest"));
    EXPECT_FALSE(a->isVisible());  // loading does not show
    Forms::Show("frmFormTest");
    EXPECT_TRUE(a->isVisible());

    // Cancel keeps the window loaded, also when it is closed by its close box.
    zaehler().abbrechen = 1;
    EXPECT_FALSE(a->Unload());
    a->close();
    EXPECT_TRUE(FormGeladen("frmFormTest"));
    EXPECT_EQ(Forms::Find("frmFormTest"), a);
    EXPECT_EQ(zaehler().entladen, 0);

    zaehler().abbrechen = 0;
    a->close();
    EXPECT_FALSE(FormGeladen("frmFormTest"));
    EXPECT_EQ(Forms::Find("frmFormTest"), nullptr);
    EXPECT_EQ(zaehler().entladen, 1);
    loeschenAbwarten();
    EXPECT_EQ(zaehler().zerstoert, 1);

    // The next use creates and loads a new instance.
    Form* b = Forms::Show("frmFormTest");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(zaehler().geladen, 2);
    EXPECT_TRUE(b->isVisible());
    Forms::Unload("frmFormTest");
    EXPECT_FALSE(FormGeladen("frmFormTest"));
    loeschenAbwarten();
    EXPECT_EQ(zaehler().zerstoert, 2);
}

TEST(Forms, EntladenWaehrendDesLadens)
{
    EXPECT_EQ(Forms::Get("frmSelbstEntladen"), nullptr);
    EXPECT_FALSE(FormGeladen("frmSelbstEntladen"));
    loeschenAbwarten();
}

TEST(Forms, AlleEntladenAusserEinem)
{
    // Windows other tests left open (the menu unloads all others with itself).
    Forms::UnloadAll();
    loeschenAbwarten();
    zaehler() = {};
    Form* a = Forms::Get("frmFormTest");
    ASSERT_NE(a, nullptr);
    Forms::UnloadAll(a);
    EXPECT_TRUE(FormGeladen("frmFormTest"));
    Forms::UnloadAll();
    EXPECT_FALSE(FormGeladen("frmFormTest"));
    EXPECT_TRUE(Forms::AllLoaded().empty());
    loeschenAbwarten();
}

namespace {
// A window whose unload handler runs its close button, which unloads the window.
class frmSchliessknopf : public Form {
public:
    frmSchliessknopf() : Form(QStringLiteral("frmSchliessknopf")) {}
    void Befehl1_Click()
    {
        ++knopf;
        Unload();
    }
    void Form_QueryUnload(int&, int UnloadMode) override { modi.push_back(UnloadMode); }
    void Form_Unload(int&) override { Befehl1_Click(); }
    static inline int knopf = 0;
    static inline std::vector<int> modi;
};
TESSARIL_FORM(frmSchliessknopf, "frmSchliessknopf");
}  // namespace

TEST(Forms, UnloadAusDemEigenenUnloadHandler)
{
    // The window is registered, so a test that opens every window may have run it already.
    frmSchliessknopf::knopf = 0;
    frmSchliessknopf::modi.clear();
    auto* f = Forms::Get<frmSchliessknopf>("frmSchliessknopf");
    ASSERT_NE(f, nullptr);
    f->Befehl1_Click();
    EXPECT_EQ(frmSchliessknopf::knopf, 2);  // the button, then once more from Form_Unload
    EXPECT_FALSE(FormGeladen("frmSchliessknopf"));
    loeschenAbwarten();
    // The close box tells QueryUnload that the user closed the window.
    f = Forms::Get<frmSchliessknopf>("frmSchliessknopf");
    f->close();
    EXPECT_EQ(frmSchliessknopf::modi, (std::vector<int>{1, 0}));
    EXPECT_FALSE(FormGeladen("frmSchliessknopf"));
    loeschenAbwarten();
}

TEST(Form, AktivierungBeimZeigenUndTitelHinweise)
{
    auto* f = Forms::Get<frmFormTest>("frmFormTest");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->aktiviert, 0);  // loading is not activating
    f->Show();
    QApplication::processEvents();
    f->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(f->aktiviert, 1);  // showing and becoming active are one activation

    // The hint of a control in the title, the window's own title over its free part.
    auto* knopf = new QWidget(f);
    knopf->setGeometry(0, 0, 20, 20);
    knopf->show();
    auto* h = new TitelHinweise(f);
    h->Setzen(knopf, QStringLiteral("Hinweis"));
    h->Grundtitel(QStringLiteral("Grundtitel"));
    auto bewegen = [](QWidget* w, QPointF p) {
        QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    bewegen(knopf, QPointF(1, 1));  // Qt passes the move on to the window, too
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Hinweis"));
    bewegen(f, QPointF(40, 40));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Grundtitel"));
    // A button with its own hint inside a frame with one: the button's hint stands,
    // although the button passes the move on to the frame.
    auto* rahmen = new QWidget(f);
    rahmen->setGeometry(30, 30, 60, 60);
    auto* innen = new QPushButton(rahmen);
    innen->setGeometry(5, 5, 20, 20);
    rahmen->show();
    h->Setzen(rahmen, QStringLiteral("Rahmen"));
    h->Setzen(innen, QStringLiteral("Knopf"));
    bewegen(innen, QPointF(2, 2));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Knopf"));
    bewegen(rahmen, QPointF(50, 50));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Rahmen"));
    f->Unload();
    loeschenAbwarten();
}

TEST(Sanduhr, BisZumEndeOderZumScopeEnde)
{
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        Sanduhr s;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        s.Ende();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // not restored twice
    {
        Sanduhr s;
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Forms, SchliessenWaehrendEinesLaufs)
{
    zaehler() = {};
    Form* f = Forms::Show("frmFormTest");
    ASSERT_NE(f, nullptr);
    int abgebrochen = 0;
    std::optional<Form::Lauf> lauf;
    lauf.emplace(*f, Form::Laufart{.abbrechen = [&] { ++abgebrochen; }});
    ASSERT_TRUE(*lauf);
    EXPECT_TRUE(f->Laeuft());
    {
        Form::Lauf zweiter(*f, {.abbrechen = [] {}});
        EXPECT_FALSE(zweiter);  // never two at once
    }
    EXPECT_TRUE(f->Laeuft());  // the refused guard ends nothing
    // Closed during the run: the run is asked to end, the window hides and stays loaded.
    f->close();
    EXPECT_EQ(abgebrochen, 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Forms::Find("frmFormTest"), f);
    EXPECT_EQ(zaehler().entladen, 0);
    // Unloaded once the run has returned.
    lauf.reset();
    EXPECT_EQ(zaehler().entladen, 1);
    EXPECT_EQ(Forms::Find("frmFormTest"), nullptr);
    loeschenAbwarten();

    // Closed, then opened again (from the menu) before the run has returned: the window
    // the user asked for stays when the run ends; a second close is pending again.
    f = Forms::Show("frmFormTest");
    lauf.emplace(*f, Form::Laufart{.abbrechen = [&] { ++abgebrochen; }});
    ASSERT_TRUE(*lauf);
    f->close();
    EXPECT_EQ(Forms::Show("frmFormTest"), f);
    lauf.reset();
    loeschenAbwarten();
    ASSERT_EQ(Forms::Find("frmFormTest"), f);
    EXPECT_TRUE(f->isVisible());
    lauf.emplace(*f, Form::Laufart{.abbrechen = [&] { ++abgebrochen; }});
    ASSERT_TRUE(*lauf);
    f->close();
    lauf.reset();
    EXPECT_EQ(Forms::Find("frmFormTest"), nullptr);
    loeschenAbwarten();

    // A run that ends without a close leaves the window loaded.
    f = Forms::Get("frmFormTest");
    lauf.emplace(*f);
    ASSERT_TRUE(*lauf);
    lauf.reset();
    EXPECT_EQ(Forms::Find("frmFormTest"), f);
    f->Unload();
    loeschenAbwarten();
}
