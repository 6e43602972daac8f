// The shared list box: lines, selection, sorting, check boxes, events and helpers.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "core/kit/Textordnung.h"
#include "widgets/ListBox.h"

namespace {
QStringList zeilen(const ListBox& l)
{
    QStringList z;
    for (int32_t i = 0; i < l.ListCount(); ++i) z << l.List(i);
    return z;
}

struct Ereignisse {
    explicit Ereignisse(ListBox& l)
    {
        QObject::connect(&l, &ListBox::Click, [this] { folge << QStringLiteral("Click"); });
        QObject::connect(&l, &ListBox::DblClick, [this] { folge << QStringLiteral("DblClick"); });
        QObject::connect(&l, &ListBox::MouseDown, [this](int b, int, double, double) { folge << QStringLiteral("MouseDown%1").arg(b); });
        QObject::connect(&l, &ListBox::MouseUp, [this](int b, int, double, double) { folge << QStringLiteral("MouseUp%1").arg(b); });
        QObject::connect(&l, &ListBox::ItemCheck, [this](int32_t i) { folge << QStringLiteral("ItemCheck%1").arg(i); });
    }
    int anzahl(const QString& e) const { return static_cast<int>(folge.count(e)); }
    QStringList folge;
};
}  // namespace

TEST(ListBox, ZeilenHinzufuegenEinfuegenEntfernen)
{
    ListBox l;
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.ListIndex(), -1);
    l.AddItem(QStringLiteral("b"));
    l.AddItem(std::string("c"));
    EXPECT_EQ(l.NewIndex(), 1);
    EXPECT_TRUE(l.AddItem(QStringLiteral("a"), 0));
    EXPECT_EQ(l.NewIndex(), 0);
    EXPECT_TRUE(l.AddItem(QStringLiteral("d"), 3));
    EXPECT_FALSE(l.AddItem(QStringLiteral("x"), 5));
    EXPECT_FALSE(l.AddItem(QStringLiteral("x"), -2));
    EXPECT_EQ(zeilen(l), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(l.List(4), QString());
    EXPECT_EQ(l.List(-1), QString());
    l.SetList(1, QStringLiteral("B"));
    EXPECT_TRUE(l.RemoveItem(2));
    EXPECT_FALSE(l.RemoveItem(3));
    EXPECT_EQ(zeilen(l), (QStringList{"a", "B", "d"}));
    l.SetItemData(2, 4711);
    EXPECT_EQ(l.ItemData(2), 4711);
    EXPECT_EQ(l.ItemData(9), 0);
    l.Clear();
    EXPECT_EQ(l.ListCount(), 0);
    EXPECT_EQ(l.model()->rowCount(), 0);
}

TEST(ListBox, ListIndexAusDemCodeLoestClickAus)
{
    ListBox l;
    Ereignisse e(l);
    for (const char* z : {"0", "1", "2"}) l.AddItem(QString::fromLatin1(z));
    EXPECT_TRUE(l.SetListIndex(1));
    EXPECT_EQ(l.ListIndex(), 1);
    EXPECT_TRUE(l.Selected(1));
    EXPECT_EQ(e.anzahl("Click"), 1);
    l.SetListIndex(1);  // no change, no Click
    EXPECT_EQ(e.anzahl("Click"), 1);
    EXPECT_FALSE(l.SetListIndex(3));
    EXPECT_EQ(l.ListIndex(), 1);
    l.SetListIndex(-1);
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_FALSE(l.Selected(1));
    EXPECT_EQ(e.anzahl("Click"), 2);
    l.SetSelected(2, true);
    EXPECT_EQ(l.ListIndex(), 2);
    // Removing the selected line leaves no selection (it does not move to a neighbour).
    l.RemoveItem(2);
    EXPECT_EQ(l.ListIndex(), -1);
    // Removing a line above the selected one keeps the selection on its line.
    l.SetListIndex(1);
    l.RemoveItem(0);
    EXPECT_EQ(l.ListIndex(), 0);
    EXPECT_EQ(l.List(l.ListIndex()), QStringLiteral("1"));
    // Clearing is no Click.
    const int vorher = e.anzahl("Click");
    l.Clear();
    EXPECT_EQ(l.ListIndex(), -1);
    EXPECT_EQ(e.anzahl("Click"), vorher);
}

TEST(ListBox, MausKlickMeldetMouseDownClickMouseUp)
{
    ListBox l;
    l.resize(200, 200);
    for (int i = 0; i < 5; ++i) l.AddItem(QStringLiteral("Zeile %1").arg(i));
    l.show();
    QApplication::processEvents();
    Ereignisse e(l);
    const QPoint p = l.visualRect(l.model()->index(2, 0)).center();
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(e.folge, (QStringList{"MouseDown1", "Click", "MouseUp1"}));
    EXPECT_EQ(l.ListIndex(), 2);
    // A click on the selected line is a Click again; the right button selects nothing.
    e.folge.clear();
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(e.folge, (QStringList{"MouseDown1", "Click", "MouseUp1"}));
    e.folge.clear();
    QTest::mouseClick(l.viewport(), Qt::RightButton, Qt::NoModifier, l.visualRect(l.model()->index(4, 0)).center());
    EXPECT_EQ(e.folge, (QStringList{"MouseDown2", "MouseUp2"}));
    EXPECT_EQ(l.ListIndex(), 2);
    e.folge.clear();
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, p);
    EXPECT_EQ(e.anzahl("DblClick"), 1);
}

TEST(ListBox, MouseDownSiehtDieGedrueckteZeile)
{
    ListBox l;
    l.resize(200, 200);
    for (int i = 0; i < 5; ++i) l.AddItem(QStringLiteral("Zeile %1").arg(i));
    l.show();
    QApplication::processEvents();
    std::vector<int32_t> beiMouseDown, beiClick;
    QObject::connect(&l, &ListBox::MouseDown, [&](int, int, double, double) { beiMouseDown.push_back(l.ListIndex()); });
    QObject::connect(&l, &ListBox::Click, [&] { beiClick.push_back(l.ListIndex()); });
    // Pressed one after the other, also the same line twice: each handler reads the line pressed.
    for (int zeile : {3, 1, 1, 4}) {
        beiMouseDown.clear();
        beiClick.clear();
        QTest::mousePress(l.viewport(), Qt::LeftButton, Qt::NoModifier, l.visualRect(l.model()->index(zeile, 0)).center());
        QTest::mouseRelease(l.viewport(), Qt::LeftButton, Qt::NoModifier, l.visualRect(l.model()->index(zeile, 0)).center());
        EXPECT_EQ(beiMouseDown, std::vector<int32_t>{zeile});
        EXPECT_EQ(beiClick, std::vector<int32_t>{zeile});
    }
}

TEST(ListBox, SortierteListeInDerOrdnungDerListbox)
{
    ListBox l;
    l.SetSorted(true);
    for (const char* z : {"b", "A", "a", "B", "10", "9", " 9", "_x", "Z", "ä"}) l.AddItem(QString::fromUtf8(z));
    // Symbols before digits before letters; letters ignore case; equal texts keep
    // the order they came in.
    EXPECT_EQ(zeilen(l), (QStringList{" 9", "_x", "10", "9", "A", "a", "b", "B", "Z", QStringLiteral("ä")}));
    EXPECT_EQ(l.NewIndex(), 9);
    // An insert at an index does not sort; a later AddItem goes to its sorted place.
    l.Clear();
    for (const char* z : {"2000/05", "1999/12", "2000/01"}) l.AddItem(QString::fromLatin1(z));
    l.SetListIndex(1);  // "2000/01"
    l.AddItem(QStringLiteral("1955/41"));
    EXPECT_EQ(l.NewIndex(), 0);
    // The selection stays on its line when lines are merged in before it.
    EXPECT_EQ(l.List(l.ListIndex()), QStringLiteral("2000/01"));
    EXPECT_EQ(l.ListIndex(), 2);
    // Switching sorting on sorts what is there.
    ListBox u;
    for (const char* z : {"c", "B", "a"}) u.AddItem(QString::fromLatin1(z));
    u.SetSorted(true);
    EXPECT_EQ(zeilen(u), (QStringList{"a", "B", "c"}));
}

TEST(ListBox, MehrfachauswahlUndHaekchen)
{
    ListBox m;
    m.SetMultiSelect(2);
    Ereignisse e(m);
    for (int i = 0; i < 4; ++i) m.AddItem(QString::number(i));
    m.SetSelected(0, true);
    m.SetSelected(2, true);
    EXPECT_TRUE(m.Selected(0));
    EXPECT_FALSE(m.Selected(1));
    EXPECT_EQ(m.SelCount(), 2);
    EXPECT_EQ(e.anzahl("Click"), 2);
    m.SetSelected(0, false);
    EXPECT_EQ(m.SelCount(), 1);
    // Many lines at once: added to what is selected, neighbours and repeats
    // and lines outside the list as they come, one Click for the whole step.
    for (int i = 4; i < 10; ++i) m.AddItem(QString::number(i));
    m.ZeilenMarkieren({9, 4, 5, 3, 5, -1, 10, 7});
    std::vector<int> an;
    for (int i = 0; i < m.ListCount(); ++i)
        if (m.Selected(i)) an.push_back(i);
    EXPECT_EQ(an, (std::vector<int>{2, 3, 4, 5, 7, 9}));
    EXPECT_EQ(m.SelCount(), 6);
    EXPECT_EQ(e.anzahl("Click"), 4);
    m.ZeilenMarkieren({2, 3});  // nothing new: no Click
    EXPECT_EQ(e.anzahl("Click"), 4);

    ListBox c(nullptr, 1);
    EXPECT_EQ(c.Style(), 1);
    Ereignisse ec(c);
    for (int i = 0; i < 3; ++i) c.AddItem(QString::number(i));
    c.SetSelected(1, true);
    EXPECT_TRUE(c.Selected(1));
    EXPECT_EQ(c.model()->data(c.model()->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(ec.folge, QStringList{"ItemCheck1"});
    c.SetSelected(1, true);  // unchanged: no event
    EXPECT_EQ(ec.folge.size(), 1);
    // Ticking by the user is an ItemCheck too.
    c.model()->setData(c.model()->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    EXPECT_TRUE(c.Selected(2));
    EXPECT_EQ(c.SelCount(), 2);
    EXPECT_EQ(ec.folge, (QStringList{"ItemCheck1", "ItemCheck2"}));
}

TEST(ListBox, ZeilenMarkierenInEinfacherAuswahlMarkiertEineZeile)
{
    // A list of single selection holds one selected line after the step, also when it
    // had one before: the last line named that is in the list, as selecting the lines
    // one by one leaves it.
    ListBox l;
    ASSERT_EQ(l.MultiSelect(), 0);
    for (int i = 0; i < 10; ++i) l.AddItem(QString::number(i));
    l.SetListIndex(1);
    l.ZeilenMarkieren({2, 3, 4, 7, -1, 12});
    EXPECT_EQ(l.SelCount(), 1);
    QList<int> markiert;
    for (const QModelIndex& i : l.selectionModel()->selectedIndexes()) markiert << i.row();
    EXPECT_EQ(markiert, QList<int>{7});
    EXPECT_EQ(l.ListIndex(), 7);
}

TEST(ListBox, VieleZeilenOhneEinzelneWidgets)
{
    ListBox l;
    l.resize(300, 400);
    l.show();
    const int32_t n = 600000;
    for (int32_t i = 0; i < n; ++i) l.AddItem(QStringLiteral("%1").arg(i, 7, 10, QLatin1Char('0')));
    EXPECT_EQ(l.ListCount(), n);
    EXPECT_EQ(l.List(n - 1), QStringLiteral("0599999"));
    QApplication::processEvents();
    EXPECT_EQ(l.model()->rowCount(), n);
    l.SetListIndex(n - 1);
    EXPECT_GT(l.TopIndex(), n - 100);
    l.SetTopIndex(1000);
    EXPECT_EQ(l.TopIndex(), 1000);
    EXPECT_TRUE(l.findChildren<QLabel*>().isEmpty());
}

TEST(ListBox, HilfsfunktionenMitFehlernummern)
{
    ListBox l;
    QLabel keineListe;
    struct Aufruf {
        const char* name;
        std::function<void()> f;
    };
    for (const Aufruf& a : {Aufruf{"AddItem", [&] { AddItem(&keineListe, QStringLiteral("x")); }},
                            Aufruf{"ClearList", [&] { ClearList(&keineListe); }},
                            Aufruf{"GetListCount", [&] { GetListCount(&keineListe); }},
                            Aufruf{"GetListIndex", [&] { GetListIndex(&keineListe); }},
                            Aufruf{"GetListItem", [&] { GetListItem(&keineListe, 0); }},
                            Aufruf{"SetListIndex", [&] { SetListIndex(&keineListe, 0); }},
                            Aufruf{"null", [&] { GetListCount(nullptr); }}}) {
        try {
            a.f();
            ADD_FAILURE() << a.name;
        } catch (const ListBoxFehler& f) {
            EXPECT_EQ(f.Nummer, 419) << a.name;
            EXPECT_EQ(f.Text, QStringLiteral("Zugriff auf dieses Objekt verweigert. Objekt ist keine Listbox.")) << a.name;
        }
    }

    AddItem(&l, QStringLiteral("eins"));
    AddItem(&l, QStringLiteral("zwei"), -1);
    AddItem(&l, QStringLiteral("null"), 0);
    EXPECT_EQ(GetListCount(&l), 3);
    EXPECT_EQ(GetListItem(&l, 0), QStringLiteral("null"));
    EXPECT_EQ(GetListIndex(&l), -1);
    SetListIndex(&l, 2);
    EXPECT_EQ(GetListIndex(&l), 2);
    SetListIndex(&l, -1);  // removes the selection, no error
    EXPECT_EQ(GetListIndex(&l), -1);
    try {
        GetListItem(&l, 3);
        ADD_FAILURE();
    } catch (const ListBoxFehler& f) {
        EXPECT_EQ(f.Nummer, 9);
        EXPECT_EQ(f.Text, QStringLiteral("Index außerhalb des gültigen Bereichs."));
    }
    try {
        SetListIndex(&l, 3);
        ADD_FAILURE();
    } catch (const ListBoxFehler& f) {
        EXPECT_EQ(f.Nummer, 1413);
        EXPECT_EQ(f.Text, QStringLiteral("Index außerhalb des gültigen Bereichs."));
    }
    ClearList(&l);
    EXPECT_EQ(GetListCount(&l), 0);
}

TEST(ListBox, ListBoxSortierenNachZeichencode)
{
    struct Fall {
        QStringList vorher;
        bool absteigend;
        QStringList nachher;
    } faelle[] = {
        {{"B", "a", "C"}, false, {"B", "C", "a"}},
        {{"B", "a", "C"}, true, {"a", "C", "B"}},
        {{"10", "9", "01"}, false, {"01", "10", "9"}},
        {{"x"}, true, {"x"}},
        {{}, false, {}},
    };
    for (const auto& f : faelle) {
        ListBox l;
        for (const QString& z : f.vorher) l.AddItem(z);
        l.SetListIndex(l.ListCount() - 1);
        ListBoxSortieren(l, f.absteigend);
        EXPECT_EQ(zeilen(l), f.nachher) << f.vorher.join(',').toStdString();
        EXPECT_EQ(l.ListIndex(), -1);
    }
    // A list that keeps itself sorted stays as it is, in both directions.
    ListBox s;
    s.SetSorted(true);
    for (const char* z : {"b", "C", "a"}) s.AddItem(QString::fromLatin1(z));
    ListBoxSortieren(s, true);
    EXPECT_EQ(zeilen(s), (QStringList{"a", "b", "C"}));
}

TEST(ListBox, ListBoxSortierenLangeListen)
{
    // Longer than the 65,534 lines the old helper gave up at: shuffled, in order
    // and in reverse order, both directions.
    const int n = 70000;
    std::vector<QString> zeilen;
    for (int i = 0; i < n; ++i) zeilen.push_back(QStringLiteral("%1 |").arg((i * 7919) % n, 6));
    std::vector<QString> auf = zeilen;
    std::sort(auf.begin(), auf.end());
    std::vector<QString> ab(auf.rbegin(), auf.rend());
    for (const auto* vorher : {&zeilen, &auf, &ab})
        for (bool absteigend : {false, true}) {
            ListBox l;
            l.SetzeZeilen(*vorher);
            ListBoxSortieren(l, absteigend);
            const std::vector<QString>& soll = absteigend ? ab : auf;
            ASSERT_EQ(l.ListCount(), n);
            bool gleich = true;
            for (int i = 0; i < n && gleich; ++i) gleich = l.List(i) == soll[static_cast<size_t>(i)];
            EXPECT_TRUE(gleich) << absteigend;
        }
}

TEST(ListBox, OrdnungWieImRechenteil)
{
    const char* texte[] = {"a", "A", "Z", "_", "ä", "Ä", "z", "10", "9", "", " ", "ab", "ß", "×", "é", "É", "\xF0\x9F\x98\x80", "~"};
    for (const char* x : texte)
        for (const char* y : texte) {
            const int q = ListBoxVergleich(QString::fromUtf8(x), QString::fromUtf8(y));
            const int e = ListBoxOrdnung(x, y);
            EXPECT_EQ((q > 0) - (q < 0), (e > 0) - (e < 0)) << x << " / " << y;
        }
}

TEST(ListBox, EinBildGleichNachDemFuellenZeigtDieZeilen)
{
    // A picture taken before the event loop ran (a window filled and grabbed at once)
    // shows the same lines as one taken later.
    for (bool sortiert : {false, true}) {
        ListBox l;
        l.SetSorted(sortiert);
        l.resize(200, 120);
        l.show();
        QApplication::processEvents();
        l.AddItems(std::vector<QString>{QStringLiteral("3 mal: 07 12"), QStringLiteral("2 mal: 19"),
                                        QStringLiteral("1 mal: 33 41 48")});
        const QImage sofort = l.grab().toImage();
        QApplication::processEvents();
        const QImage spaeter = l.grab().toImage();
        EXPECT_TRUE(sofort == spaeter) << "sortiert " << sortiert;
        int dunkel = 0;
        const QRect innen = l.viewport()->geometry();
        for (int y = innen.top(); y <= innen.bottom(); ++y)
            for (int x = innen.left(); x <= innen.right(); ++x) dunkel += qGray(spaeter.pixel(x, y)) < 128;
        EXPECT_GT(dunkel, 0) << "sortiert " << sortiert;
    }
}

namespace {
// Lines written on demand from numbers, counting how many it was asked to write.
struct Zeilenquelle {
    std::vector<int> werte;
    std::shared_ptr<int> geschrieben = std::make_shared<int>(0);
    std::function<QString(int32_t)> text() const
    {
        return [w = werte, g = geschrieben](int32_t i) {
            ++*g;
            return QStringLiteral("%1 |").arg(w[static_cast<size_t>(i)], 6);
        };
    }
    QStringList zeilen() const
    {
        QStringList z;
        for (int w : werte) z << QStringLiteral("%1 |").arg(w, 6);
        return z;
    }
};
}  // namespace

TEST(ListBox, ZeilenAufAbrufWerdenErstBeimLesenGeschrieben)
{
    // 600,000 lines shown: only the visible ones are written.
    Zeilenquelle q;
    for (int i = 0; i < 600000; ++i) q.werte.push_back(i);
    ListBox l;
    l.setFocusPolicy(Qt::NoFocus);
    l.resize(300, 200);
    l.show();
    l.SetzeZeilen(600000, q.text(), true);
    QApplication::processEvents();
    const QImage bild = l.grab().toImage();
    EXPECT_EQ(l.ListCount(), 600000);
    EXPECT_EQ(l.model()->rowCount(), 600000);
    EXPECT_LT(*q.geschrieben, 1000);
    EXPECT_EQ(l.List(599999), QStringLiteral("599999 |"));
    EXPECT_EQ(l.List(600000), QString());
    l.SetListIndex(599999);
    EXPECT_EQ(l.ListIndex(), 599999);
    EXPECT_GT(l.TopIndex(), 599900);
    // Sorting a list known to ascend only turns it, both ways, without writing a line.
    const int vorher = *q.geschrieben;
    ListBoxSortieren(l, true);
    EXPECT_EQ(l.ListIndex(), -1);
    ListBoxSortieren(l, true);
    EXPECT_EQ(*q.geschrieben, vorher);
    EXPECT_EQ(l.List(0), QStringLiteral("599999 |"));
    ListBoxSortieren(l, false);
    EXPECT_EQ(l.List(0), QStringLiteral("     0 |"));
    EXPECT_EQ(l.List(599999), QStringLiteral("599999 |"));
    EXPECT_EQ(*q.geschrieben, vorher + 3);
    // A picture of the list shows its lines as one of held lines does.
    ListBox gehalten;
    gehalten.setFocusPolicy(Qt::NoFocus);
    gehalten.resize(300, 200);
    gehalten.show();
    std::vector<QString> erste;
    for (int i = 0; i < 600000; ++i) erste.push_back(QStringLiteral("%1 |").arg(i, 6));
    gehalten.SetzeZeilen(erste);
    QApplication::processEvents();
    EXPECT_TRUE(gehalten.grab().toImage() == bild);
}

TEST(ListBox, ZeilenAufAbrufVerhaltenSichWieGehalteneZeilen)
{
    // Unknown order: sorting gives what sorting the held lines gives, in both
    // directions, also after the order changed once.
    Zeilenquelle q;
    q.werte = {5, 12, 3, 3, 40, 1};
    for (bool absteigend : {false, true}) {
        ListBox a, b;
        a.SetzeZeilen(static_cast<int32_t>(q.werte.size()), q.text());
        std::vector<QString> z;
        for (const QString& s : q.zeilen()) z.push_back(s);
        b.SetzeZeilen(z);
        for (bool zuerst : {!absteigend, absteigend}) {
            ListBoxSortieren(a, zuerst);
            ListBoxSortieren(b, zuerst);
            EXPECT_EQ(zeilen(a), zeilen(b)) << absteigend << zuerst;
        }
    }
    // A changed, added, inserted or removed line makes the lines held ones; the
    // lines stay what they were.
    ListBox l;
    l.SetzeZeilen(static_cast<int32_t>(q.werte.size()), q.text());
    EXPECT_EQ(zeilen(l), q.zeilen());
    EXPECT_EQ(l.ItemData(1), 0);
    l.SetList(1, QStringLiteral("x"));
    l.AddItem(QStringLiteral("y"));
    EXPECT_TRUE(l.AddItem(QStringLiteral("z"), 0));
    EXPECT_TRUE(l.RemoveItem(3));
    QStringList soll = q.zeilen();
    soll[1] = QStringLiteral("x");
    soll << QStringLiteral("y");
    soll.prepend(QStringLiteral("z"));
    soll.removeAt(3);
    EXPECT_EQ(zeilen(l), soll);
    QApplication::processEvents();
    EXPECT_EQ(l.model()->rowCount(), soll.size());
    // A list that keeps itself sorted sorts them; no lines, no list.
    ListBox s;
    s.SetSorted(true);
    s.SetzeZeilen(static_cast<int32_t>(q.werte.size()), q.text());
    QStringList sortiert = q.zeilen();
    std::sort(sortiert.begin(), sortiert.end());
    EXPECT_EQ(zeilen(s), sortiert);
    s.SetzeZeilen(0, q.text());
    EXPECT_EQ(s.ListCount(), 0);
    l.SetzeZeilen(3, nullptr);
    EXPECT_EQ(l.ListCount(), 0);
}

namespace {
// Notes each line the view paints, as "row:text".
class Maler : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        gemalt << QStringLiteral("%1:%2").arg(i.row()).arg(i.data().toString());
        QStyledItemDelegate::paint(p, o, i);
    }
    mutable QStringList gemalt;
};

// Lets the event loop run until the view has painted `zeile` (or a hundred times,
// when it never does).
bool GemaltAbwarten(const Maler& m, const QString& zeile)
{
    for (int i = 0; i < 100 && !m.gemalt.contains(zeile); ++i) QApplication::processEvents();
    return m.gemalt.contains(zeile);
}
}  // namespace

TEST(ListBox, ZeilenAufAbrufZeigenIhrenNeuenText)
{
    // A window changes a line written on demand in place (the title of the guarantee
    // table after its check was cancelled) and says so: the view paints it anew, with
    // the new text.
    const QString titel = QStringLiteral("   *** G A R A N T I E T A B E L L E ***");
    auto zeilen_ = std::make_shared<std::vector<QString>>(
        std::vector<QString>{titel, QStringLiteral("  |  2aus2 |"), QStringLiteral("  |  2aus3 |")});
    ListBox l;
    auto* maler = new Maler(&l);
    l.setItemDelegate(maler);
    l.resize(300, 100);
    l.show();
    l.SetzeZeilen(3, [z = zeilen_](int32_t i) { return (*z)[static_cast<size_t>(i)]; });
    ASSERT_TRUE(GemaltAbwarten(*maler, QStringLiteral("0:") + titel));
    QApplication::processEvents();
    maler->gemalt.clear();

    const QString abgebrochen = titel + QStringLiteral("  (Prüfung abgebrochen)");
    (*zeilen_)[0] = abgebrochen;
    l.ZeilenGeaendert(3);
    EXPECT_TRUE(GemaltAbwarten(*maler, QStringLiteral("0:") + abgebrochen))
        << maler->gemalt.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(maler->gemalt.contains(QStringLiteral("0:") + titel));
}

TEST(ListBox, ZeilenAufAbrufAendernSichUndWachsen)
{
    // The source changes a line and gains two: selection and place stay, the list
    // reads the new lines; a sorted order given before no longer counts as known.
    auto zeilen_ = std::make_shared<std::vector<QString>>();
    for (int i = 0; i < 300; ++i) zeilen_->push_back(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    ListBox l;
    l.resize(200, 100);
    l.show();
    l.SetzeZeilen(300, [z = zeilen_](int32_t i) { return (*z)[static_cast<size_t>(i)]; }, true);
    QApplication::processEvents();
    l.SetListIndex(250);
    const int32_t oben = l.TopIndex();
    (*zeilen_)[0] = QStringLiteral("zzz");
    zeilen_->push_back(QStringLiteral("300"));
    zeilen_->push_back(QStringLiteral("301"));
    l.ZeilenGeaendert(302);
    QApplication::processEvents();
    EXPECT_EQ(l.ListCount(), 302);
    EXPECT_EQ(l.model()->rowCount(), 302);
    EXPECT_EQ(l.List(0), QStringLiteral("zzz"));
    EXPECT_EQ(l.List(301), QStringLiteral("301"));
    EXPECT_EQ(l.ListIndex(), 250);
    EXPECT_EQ(l.TopIndex(), oben);
    ListBoxSortieren(l, false);
    EXPECT_EQ(l.List(0), QStringLiteral("001"));
    EXPECT_EQ(l.List(300), QStringLiteral("301"));
    EXPECT_EQ(l.List(301), QStringLiteral("zzz"));
    // Shorter again: the lines gone leave, the others keep their order.
    zeilen_->resize(3);
    l.ZeilenGeaendert(3);
    EXPECT_EQ(zeilen(l), (QStringList{"001", "002", "zzz"}));
    // A list of held lines is not touched.
    ListBox h;
    h.AddItem(QStringLiteral("a"));
    h.ZeilenGeaendert(5);
    EXPECT_EQ(zeilen(h), QStringList{"a"});
}
