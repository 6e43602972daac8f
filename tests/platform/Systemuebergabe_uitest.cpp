// The hand-over seam between the system windows and the win-table window, with
// plain windows standing in for the senders and the receiver.
#include <QApplication>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "SystemEmpfaengerAttrappe.h"
#include "core/draws/LOTTO1.h"
#include "platform/Form.h"
#include "platform/Systemuebergabe.h"

namespace {

// Plain windows under the names of the three senders while a test runs.
class Absender {
public:
    // For each sender name the constructor saves the registered factory, unloads any window
    // already open under that name, and registers a factory for a plain Form. The lambda captures
    // the pointer to a string literal in namen, so the factory stays valid after the loop.
    Absender()
    {
        for (const char* n : namen) {
            alt_[n] = Forms::Fabrik(n);
            Forms::Unload(n);
            Forms::Register(n, [n] { return new Form(QString::fromLatin1(n)); });
        }
    }
    // Restores each name as it was: the test window is unloaded, then the saved factory is put
    // back, or the name is unregistered if none had been registered. processEvents handles pending
    // events before the next test starts.
    ~Absender()
    {
        for (const char* n : namen) {
            Forms::Unload(n);
            if (alt_[n]) Forms::Register(n, alt_[n]);
            else Forms::Unregister(n);
        }
        QApplication::processEvents();
    }
    // The order matches the preference the first test expects: frmSystem2, then frmSystem, then
    // frmSystemAuswertung.
    static constexpr const char* namen[] = {"frmSystem2", "frmSystem", "frmSystemAuswertung"};

private:
    // An empty Factory stands for a name that had no registration before the test.
    std::map<std::string, Forms::Factory> alt_;
};

// The first test expects the receiver's Tag built from Systemparameter(7, {1..7}) to read
// "7:1|2|3|4|5|6|7|": the count, a colon, then each number followed by a bar.
Systemuebergabe Beispiel()
{
    Systemuebergabe s;
    s.Tag = Systemparameter(7, {1, 2, 3, 4, 5, 6, 7});
    s.List2 = {"*****", " Tipp:0001 01 02 03 04 05 06 "};
    s.List3 = {"01|02|03|04|05|06|"};
    return s;
}

}  // namespace

// absender is built before empfaenger, so the receiver is restored first and the senders after it.
// frmSystemAuswertung is only loaded with Get, so it starts out hidden.
TEST(Systemuebergabe, SenderHiddenReceiverShownAndBackToTheFirstLoadedSystemWindow)
{
    Absender absender;
    EmpfaengerErsetzen empfaenger;
    Form* sender = Forms::Show("frmSystem");
    Form* garantie = Forms::Get("frmSystemAuswertung");
    ASSERT_TRUE(sender && garantie);
    // A value the hand-over does not produce, so the reset to 0 checked below can be seen.
    LOTTO1.SystemGeaendert = -1;

    ASSERT_TRUE(SystemUebergeben(sender, Beispiel()));
    EXPECT_EQ(LOTTO1.SystemGeaendert, 0);
    ASSERT_EQ(empfaenger.empfangen().size(), 1u);
    EXPECT_EQ(empfaenger.empfangen()[0].Tag, "7:1|2|3|4|5|6|7|");
    EXPECT_EQ(empfaenger.empfangen()[0].List3, Beispiel().List3);
    EXPECT_FALSE(sender->isVisible());
    ASSERT_TRUE(empfaenger.fenster());
    EXPECT_TRUE(empfaenger.fenster()->isVisible());

    // Closing the receiver shows frmSystem before frmSystemAuswertung, whoever sent.
    empfaenger.fenster()->close();
    EXPECT_TRUE(EmpfaengerAttrappe::zurueck());
    EXPECT_TRUE(sender->isVisible());
    EXPECT_FALSE(garantie->isVisible());

    // frmSystem2 comes first of all three.
    Form* zwei = Forms::Get("frmSystem2");
    // Once frmSystem is hidden, frmSystem2, which is loaded but hidden, wins over it.
    sender->Hide();
    EXPECT_TRUE(SystemfensterZeigen());
    EXPECT_TRUE(zwei->isVisible());
    EXPECT_FALSE(sender->isVisible());

    // With all three senders unloaded there is no window to show.
    for (const char* n : Absender::namen) Forms::Unload(n);
    EXPECT_FALSE(SystemfensterZeigen());
}

TEST(Systemuebergabe, WithoutReceiverNothingChanges)
{
    Absender absender;
    const Forms::Factory alt = Forms::Fabrik(SystemEmpfaengerName);
    Forms::Unregister(SystemEmpfaengerName);
    Form* sender = Forms::Show("frmSystem2");
    LOTTO1.SystemGeaendert = -1;
    EXPECT_FALSE(SystemUebergeben(sender, Beispiel()));
    EXPECT_TRUE(sender->isVisible());
    EXPECT_EQ(LOTTO1.SystemGeaendert, -1);
    if (alt) Forms::Register(SystemEmpfaengerName, alt);
    // LOTTO1 is shared by all tests, so the -1 set above is put back to 0.
    LOTTO1.SystemGeaendert = 0;
}
