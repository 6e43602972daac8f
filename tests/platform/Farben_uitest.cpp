// The painting helpers of platform/VB.h: each sets exactly the palette roles it
// names (in every colour group), leaves the others, fills the background only where
// it says so, and reads the colours in the designs' byte order (&H00BBGGRR).
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/kit/Farben.h"
#include "platform/VB.h"

namespace {

// Dark yellow: red and blue differ, so a swapped byte order shows.
const QColor Dunkelgelb(192, 192, 0);

struct Fall {
    std::string name;
    std::function<void(QWidget*)> setzen;
    std::set<QPalette::ColorRole> rollen;
    bool gefuellt;
};

}  // namespace

TEST(Farbhelfer, SetzenGenauIhreRollenUndFuellenNurWoSieEsSagen)
{
    const Fall faelle[] = {
        {"FarbeSetzen Base", [](QWidget* w) { FarbeSetzen(w, {QPalette::Base}, FarbeDunkelgelb); }, {QPalette::Base}, false},
        {"FarbeSetzen Window, WindowText",
         [](QWidget* w) { FarbeSetzen(w, {QPalette::Window, QPalette::WindowText}, FarbeDunkelgelb); },
         {QPalette::Window, QPalette::WindowText},
         false},
        {"FlaecheSetzen Window, Button",
         [](QWidget* w) { FlaecheSetzen(w, {QPalette::Window, QPalette::Button}, FarbeDunkelgelb); },
         {QPalette::Window, QPalette::Button},
         true},
        {"HintergrundSetzen", [](QWidget* w) { HintergrundSetzen(w, FarbeDunkelgelb); }, {QPalette::Window}, true},
        {"VordergrundSetzen",
         [](QWidget* w) { VordergrundSetzen(w, FarbeDunkelgelb); },
         {QPalette::WindowText, QPalette::ButtonText},
         false},
        {"FarbenSetzen ohne Text", [](QWidget* w) { FarbenSetzen(w, FarbeDunkelgelb); }, {QPalette::Window, QPalette::Base}, true},
    };
    for (const Fall& f : faelle) {
        QLabel w;
        const QPalette vorher = w.palette();
        f.setzen(&w);
        EXPECT_EQ(w.autoFillBackground(), f.gefuellt) << f.name;
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto gruppe = QPalette::ColorGroup(g);
                const auto rolle = QPalette::ColorRole(r);
                const QColor soll = f.rollen.count(rolle) ? Dunkelgelb : vorher.color(gruppe, rolle);
                EXPECT_EQ(w.palette().color(gruppe, rolle), soll) << f.name << ", group " << g << ", role " << r;
            }
    }
}

TEST(Farbhelfer, FarbenSetzenGibtHintergrundUndTextJeIhreRollen)
{
    QLabel w;
    FarbenSetzen(&w, FarbeDunkelgelb, FarbeDunkelblau);
    const QColor blau(0, 0, 192);
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(w.palette().color(QPalette::Window), Dunkelgelb);
    EXPECT_EQ(w.palette().color(QPalette::Base), Dunkelgelb);
    EXPECT_EQ(w.palette().color(QPalette::WindowText), blau);
    EXPECT_EQ(w.palette().color(QPalette::Text), blau);
    EXPECT_EQ(w.palette().color(QPalette::ButtonText), QApplication::palette().color(QPalette::ButtonText));
}

TEST(Farbhelfer, PaletteAusFarbeFuelltDenHintergrund)
{
    // A frame on a dark blue window, with a label in it: the frame's own palette must
    // be filled, or it shows the window behind it.
    QWidget fenster;
    fenster.resize(120, 80);
    FlaecheSetzen(&fenster, {QPalette::Window}, FarbeDunkelblau);
    QFrame rahmen(&fenster);
    rahmen.setGeometry(10, 10, 100, 60);
    QLabel text(QStringLiteral("Info"), &rahmen);
    text.setGeometry(5, 5, 40, 15);
    PaletteAusFarbeSetzen(&rahmen, FarbeDunkelgelb);

    EXPECT_TRUE(rahmen.autoFillBackground());
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto gruppe = QPalette::ColorGroup(g);
        EXPECT_EQ(rahmen.palette().color(gruppe, QPalette::Window), Dunkelgelb) << "group " << g;
        EXPECT_EQ(rahmen.palette().color(gruppe, QPalette::Button), Dunkelgelb) << "group " << g;
    }
    EXPECT_EQ(text.palette().color(QPalette::Window), Dunkelgelb);  // the controls in it alike

    const QImage bild = fenster.grab().toImage();
    const auto pixel = [&](int x, int y) { return bild.pixelColor(x, y).name().toStdString(); };
    EXPECT_EQ(pixel(5, 5), "#0000c0");     // the window around the frame
    EXPECT_EQ(pixel(60, 60), "#c0c000");   // inside the frame, below the label
    EXPECT_EQ(pixel(105, 65), "#c0c000");
}

TEST(Farbhelfer, SystemfarbenNehmenIhreRolleUndWerdenSoZurueckgelesen)
{
    // The button face, also where it is set as a control's BackColor; the value reads
    // back as it was set, not as the colour it stands for.
    QLabel w;
    HintergrundSetzen(&w, FarbeKnopfflaeche);
    EXPECT_EQ(w.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(Hintergrund(&w), FarbeKnopfflaeche);
    VordergrundSetzen(&w, FarbeKnopftext);
    EXPECT_EQ(w.palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::ButtonText));
    EXPECT_EQ(Vordergrund(&w), FarbeKnopftext);
}

TEST(Farbhelfer, StilvorlagenLesenDieFarbeInIhrerReihenfolge)
{
    const struct {
        uint32_t bgr;
        const char* css;
    } faelle[] = {
        {FarbeRot, "#ff0000"},        {FarbeDunkelblau, "#0000c0"}, {FarbeDunkelgelb, "#c0c000"},
        {FarbeScheinrot, "#c81e28"},  {FarbeSchwarz, "#000000"},    {FarbeWeiss, "#ffffff"},
    };
    for (const auto& f : faelle) EXPECT_EQ(FarbeCss(f.bgr).toStdString(), f.css) << std::hex << f.bgr;
}
