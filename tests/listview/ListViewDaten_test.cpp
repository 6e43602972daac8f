/*
 * Checks the list's data layer without a window: the text order used for sorting and its sort
 * keys, column keys and lookup by key or position, row storage growth, inserting, moving and
 * removing rows, per-row text storage, and the column sort. Rows built by Zeilen carry their
 * starting index in column 1. A sort's exact permutation, including where equal keys end up, can
 * therefore be read back.
 */
#include <gtest/gtest.h>

#include "ListViewTestHelfer.h"
#include "listview/ListViewDaten.h"
#include "listview/ListViewFehler.h"

#include <random>

namespace {

// Collects one column's text from every row in row order, so a whole list can be compared with one
// expected vector.
std::vector<std::string> Spalte(const ListItemCollection& c, int32_t spalte)
{
    std::vector<std::string> r;
    for (int32_t i = 0; i < c.ItemCount(); ++i) r.emplace_back(c.Item(i).Text(spalte));
    return r;
}

// Builds a two-column collection whose column 1 holds each row's starting index as text, so after
// a sort or move Spalte(c, 1) shows where every row came from.
ListItemCollection Zeilen(const std::vector<std::string>& texte)
{
    ListItemCollection c;
    c.ColumnCount(2);
    for (size_t i = 0; i < texte.size(); ++i) {
        ListItem& z = c.AddItem();
        z.Text(0, texte[i]);
        z.Text(1, std::to_string(i));
    }
    return c;
}

}  // namespace

TEST(ListViewTextVergleich, OrdersLikeTheLocaleWithoutCase)
{
    struct Fall {
        const char* a;
        const char* b;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"10", "9", -1},          {"9", "2", 1},          {"a", "B", -1},           {"Jahr", "JAHR", 0},
        {"jahr", "Jahr", 0},      {"", "a", -1},          {"Mi", "Mi(B)", -1},      {" 9", "10", -1},
        {"_", "0", -1},           {"~", "0", -1},         {"9", "a", -1},           {"1998/13", "1998/2", -1},
        {"Ä", "b", -1},           {"a", "ä", -1},         {"ä", "Ä", 0},            {"ä", "ab", -1},
        {"Z", "ä", 1},            {"straße", "strasse", 1}, {"co-op", "coop", 1},   {"co-op", "cop", -1},
        {"Sa, 02.02.1974", "sa, 02.02.1974", 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(TextVergleichAlphabetisch(f.a, f.b), f.erwartet) << f.a << " / " << f.b;
        // Each case is also checked with the arguments swapped, so the comparison must give the
        // opposite sign, and 0 both ways for equal texts.
        EXPECT_EQ(TextVergleichAlphabetisch(f.b, f.a), -f.erwartet) << f.b << " / " << f.a;
        // The sort keys agree with the direct comparison.
        const int k = SortSchluessel(f.a).compare(SortSchluessel(f.b));
        // compare may return any negative or positive int, so its result is folded to -1, 0 or 1
        // before matching.
        EXPECT_EQ(k < 0 ? -1 : k > 0 ? 1 : 0, f.erwartet) << f.a << " / " << f.b;
    }
}

TEST(ListViewColumns, KeysAreUniqueWithoutCaseAndNumbersArePositions)
{
    ColumnCollection c;
    c.Add();
    // The first Add() took an empty key, so a second key-less column is a duplicate and gives
    // error 300.
    EXPECT_EQ(FehlerNummer([&] { c.Add(); }), 300);
    try {
        // No FAIL follows this call, so the message is only checked if the call throws.
        c.Add("");
    } catch (const ListViewFehler& e) {
        EXPECT_EQ(e.Text(), "Objekt nicht eindeutig in Aufzählung!");
    }
    c.Add("Jahr");
    EXPECT_EQ(FehlerNummer([&] { c.Add("JAHR"); }), 300);
    c.Add("3");
    c.Add("SW");
    EXPECT_EQ(c.Count(), 4);
    // "3" reads as a number: position 3, not the column keyed "3".
    EXPECT_EQ(c.Item("3").key, "SW");
    EXPECT_EQ(c.Item(" 1 ").key, "Jahr");
    // A decimal is rounded half to even, an exponent is read.
    EXPECT_EQ(c.Item("2,5").key, "3");
    EXPECT_EQ(c.Item("1e0").key, "Jahr");
    EXPECT_EQ(c.Item("jahr").key, "Jahr");
    EXPECT_EQ(FehlerNummer([&] { c.Item("Woche"); }), 9);
    EXPECT_EQ(FehlerNummer([&] { c.Item(4); }), 9);
    EXPECT_EQ(FehlerNummer([&] { c.Item(-1); }), 9);
    EXPECT_EQ(FehlerNummer([&] { c.Remove(4); }), 9);
    EXPECT_EQ(FehlerNummer([&] { c.Remove("Woche"); }), 9);
    // Removal by key ignores case like lookup, and the columns behind the removed one move up a
    // position.
    c.Remove("JAHR");
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Item(0).key, "");
    EXPECT_EQ(c.Item(1).key, "3");
    EXPECT_EQ(c.Item(2).key, "SW");
}

TEST(ListViewItems, CapacityGrowsByHalfRoundedToEven)
{
    ListItemCollection c;
    c.ColumnCount(1);
    EXPECT_EQ(c.Capacity(), 1000);
    // Each step is the previous one times 1.5, rounded half to even: 3375 * 1.5 = 5062.5 gives
    // 5062, 7593 * 1.5 = 11389.5 gives 11390, 17085 * 1.5 = 25627.5 gives 25628.
    const int32_t stufen[] = {1500, 2250, 3375, 5062, 7593, 11390, 17085, 25628};
    int32_t n = 0;
    for (int32_t ziel : stufen) {
        const int32_t vorher = c.Capacity();
        // Adds rows until exactly one empty slot is left; the capacity must not change on the way.
        while (n < vorher - 1) {
            c.AddItem();
            ++n;
            ASSERT_EQ(c.Capacity(), vorher) << n;
        }
        c.AddItem();  // the row that leaves no empty slot
        ++n;
        EXPECT_EQ(c.Capacity(), ziel) << n;
    }
    c.Clear();
    EXPECT_EQ(c.ItemCount(), 0);
    // Clear empties the rows but keeps the grown capacity.
    EXPECT_EQ(c.Capacity(), 25628);
}

TEST(ListViewItems, InsertMoveAndRemoveShiftRows)
{
    ListItemCollection c = Zeilen({"A", "B"});
    c.AddItem(0).Text(0, "neu");
    EXPECT_EQ(Spalte(c, 0), (std::vector<std::string>{"neu", "A", "B"}));
    // An index equal to ItemCount appends; one past it raises error 9 and adds no row, as the
    // count of 4 shows.
    c.AddItem(c.ItemCount()).Text(0, "Ende");
    EXPECT_EQ(Spalte(c, 0).back(), "Ende");
    EXPECT_EQ(FehlerNummer([&] { c.AddItem(c.ItemCount() + 1); }), 9);
    EXPECT_EQ(c.ItemCount(), 4);

    ListItemCollection m = Zeilen({"A", "B", "C"});
    // MoveItem(0, 2) takes row 0 out and puts it at index 2, so the rows between shift up by one.
    m.MoveItem(0, 2);
    EXPECT_EQ(Spalte(m, 0), (std::vector<std::string>{"B", "C", "A"}));
    ListItemCollection m2 = Zeilen({"A", "B", "C"});
    m2.MoveItem(2, 0);
    EXPECT_EQ(Spalte(m2, 0), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(FehlerNummer([&] { m2.MoveItem(0, 3); }), 9);
    EXPECT_EQ(FehlerNummer([&] { m2.MoveItem(-1, 0); }), 9);

    EXPECT_EQ(FehlerNummer([&] { m2.RemoveItem(3); }), 9);
    EXPECT_EQ(m2.ItemCount(), 3);
    // After removing row 1 only two rows of two columns are left, so row 2 and column 2 are out of
    // range below.
    m2.RemoveItem(1);
    EXPECT_EQ(Spalte(m2, 0), (std::vector<std::string>{"C", "B"}));
    EXPECT_EQ(FehlerNummer([&] { m2.Item(2); }), 9);
    EXPECT_EQ(FehlerNummer([&] { m2.Item(0).Text(2); }), 9);
}

TEST(ListViewItems, TextsOfARowInAnyOrder)
{
    ListItem z;
    // Sizes the row for five texts, all of which start empty.
    z.SetSubItemCount(5);
    for (int32_t c = 0; c < 5; ++c) EXPECT_EQ(z.Text(c), "");
    z.Text(3, "drei");
    z.Text(0, "null");
    z.Text(4, "vier");
    z.Text(3, "3");
    // Texts are written out of order, replaced by shorter and longer ones and emptied, and each
    // neighbour must keep its own text every time.
    z.Text(1, std::string(300, 'x'));  // more than the spare room
    z.Text(2, "Größe");
    EXPECT_EQ(z.Text(0), "null");
    EXPECT_EQ(z.Text(1), std::string(300, 'x'));
    EXPECT_EQ(z.Text(2), "Größe");
    EXPECT_EQ(z.Text(3), "3");
    EXPECT_EQ(z.Text(4), "vier");
    z.Text(1, "");
    z.Text(0, "");
    EXPECT_EQ(z.Text(1), "");
    EXPECT_EQ(z.Text(2), "Größe");
    EXPECT_EQ(z.Text(4), "vier");
    // A row longer than 16-bit offsets can hold keeps every text.
    z.Text(3, std::string(70000, 'y'));
    z.Text(0, "null");
    EXPECT_EQ(z.Text(0), "null");
    EXPECT_EQ(z.Text(2), "Größe");
    EXPECT_EQ(z.Text(3), std::string(70000, 'y'));
    EXPECT_EQ(z.Text(4), "vier");
    z.Text(3, "3");
    EXPECT_EQ(z.Text(4), "vier");
    // Shrinking to two sub-items leaves columns 0 and 1 empty, and column 2 throws.
    z.SetSubItemCount(2);
    EXPECT_EQ(z.Text(0), "");
    EXPECT_EQ(z.Text(1), "");
    EXPECT_THROW(z.Text(2), ListViewFehler);
}

TEST(ListViewSort, TextOrderAndDirection)
{
    ListItemCollection c = Zeilen({"10", "9", "2"});
    // Ascending text order puts "10" before "2" before "9", because the digits compare as
    // characters, not as numbers.
    c.Sort(0, 0);
    EXPECT_EQ(Spalte(c, 0), (std::vector<std::string>{"10", "2", "9"}));
    c.Sort(0, 1);
    EXPECT_EQ(Spalte(c, 0), (std::vector<std::string>{"9", "2", "10"}));
    // Direction 2 gives the same order as direction 0.
    c.Sort(0, 2);
    EXPECT_EQ(Spalte(c, 0), (std::vector<std::string>{"10", "2", "9"}));

    // An invalid column or an empty list changes nothing.
    ListItemCollection d = Zeilen({"b", "a"});
    d.Sort(-1, 0);
    d.Sort(2, 0);
    EXPECT_EQ(Spalte(d, 0), (std::vector<std::string>{"b", "a"}));
    ListItemCollection leer;
    leer.Sort(0, 0);
    EXPECT_EQ(leer.ItemCount(), 0);
}

TEST(ListViewSort, EqualKeysFollowTheShellSortsMoves)
{
    // Gap 4 first moves "a" to the front and the first "b" to the end; the gap-1
    // pass then brings that "b" back behind the second one.
    ListItemCollection c = Zeilen({"b", "B", "c", "c", "a"});
    c.Sort(0, 0);
    // "B" (index 1) now comes before "b" (index 0), so equal keys are not kept in their starting
    // order.
    EXPECT_EQ(Spalte(c, 1), (std::vector<std::string>{"4", "1", "0", "2", "3"}));

    // Rows already in order, or a single row, are not moved.
    ListItemCollection g = Zeilen({"a", "a", "b", "b", "c"});
    g.Sort(0, 0);
    EXPECT_EQ(Spalte(g, 1), (std::vector<std::string>{"0", "1", "2", "3", "4"}));

    // Descending: equal rows keep their order when nothing greater lies before them.
    ListItemCollection d = Zeilen({"x", "y", "x", "y"});
    d.Sort(0, 1);
    EXPECT_EQ(Spalte(d, 1), (std::vector<std::string>{"1", "3", "0", "2"}));
}

TEST(ListViewSort, LargeListEndsInOrder)
{
    // The fixed seed 7 makes the 5000 values in 0..699 the same on every run; with far more rows
    // than values, many keys repeat.
    std::mt19937 zufall(7);
    std::vector<std::string> texte;
    for (int i = 0; i < 5000; ++i) texte.push_back(std::to_string(zufall() % 700));
    ListItemCollection c = Zeilen(texte);
    c.Sort(0, 0);
    for (int32_t i = 1; i < c.ItemCount(); ++i)
        ASSERT_LE(TextVergleichAlphabetisch(c.Item(i - 1).Text(0), c.Item(i).Text(0)), 0) << i;
    // The descending sort starts from the ascending result, so every row must move.
    c.Sort(0, 1);
    for (int32_t i = 1; i < c.ItemCount(); ++i)
        ASSERT_GE(TextVergleichAlphabetisch(c.Item(i - 1).Text(0), c.Item(i).Text(0)), 0) << i;
}
