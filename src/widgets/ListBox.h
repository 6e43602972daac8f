// The list box of the windows: a QListView over a vector-backed model, fast for
// hundreds of thousands of lines, with the old list box's operations and events.
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// The order of a sorted list box (the engine's ListBoxOrdnung): character by
// character, letters ignoring case, a text before any longer text that begins
// with it. Returns <0, 0 or >0.
int ListBoxVergleich(const QString& a, const QString& b);

class ListBox;
// Replaces the lines of a list box (a sorted box sorts them).
void ListeFuellen(ListBox* liste, const std::vector<std::string>& zeilen);

class ListBoxModell : public QAbstractListModel {
    Q_OBJECT
public:
    struct Zeile {
        QString text;
        int32_t daten = 0;   // ItemData
        bool haken = false;  // check mark of the check-box style
    };

    explicit ListBoxModell(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // All lines, including those appended but not yet announced to the view.
    int32_t anzahl() const { return quelle_ ? quellenanzahl_ : static_cast<int32_t>(zeilen_.size()); }
    // Appends without telling the view; the view learns of them at the next bekanntgeben.
    void anhaengenSpaeter(QString text);
    // Announces waiting lines (a sorted model merges them into their places).
    // `zeilen` holds indexes of lines announced before; when a merge moves lines
    // they are replaced by the lines' new indexes. Returns true after such a merge
    // (the view was reset).
    bool bekanntgeben(std::vector<int32_t>& zeilen);
    bool wartet() const { return angekuendigt_ < zeilen_.size(); }

    void einfuegen(int32_t index, QString text);
    void entfernen(int32_t index);
    void leeren();
    void ersetzen(std::vector<Zeile> zeilen);

    // Lines that are written when they are read instead of being held: `anzahl`
    // lines, line i is text(i). `aufsteigend`: they stand in ascending character-code
    // order already.
    void quelleSetzen(int32_t anzahl, std::function<QString(int32_t)> text, bool aufsteigend);
    bool hatQuelle() const { return static_cast<bool>(quelle_); }
    // The order of the source's lines as far as it is known: 1 ascending and -1
    // descending by character code, 0 unknown.
    int quellenordnung() const { return ordnung_; }
    // Line i now shows what line reihenfolge[i] showed; `ordnung` as above.
    void umordnen(const std::vector<int32_t>& reihenfolge, int ordnung);
    // The source now gives `anzahl` lines: the lines it gave may read differently,
    // lines beyond them are new.
    void quelleGeaendert(int32_t anzahl);
    // The text of line i, held or written from the source.
    QString text(int32_t i) const;
    // Turns the source's lines into held lines (before a line is changed).
    void festhalten() const;

    const Zeile& zeile(int32_t i) const
    {
        festhalten();
        return zeilen_[static_cast<size_t>(i)];
    }
    Zeile& zeile(int32_t i)
    {
        festhalten();
        return zeilen_[static_cast<size_t>(i)];
    }
    void geaendert(int32_t i, int rolle);

    bool sortiert = false;
    bool haekchen = false;  // check-box style
    // Index of the line added last, known once it is announced.
    int32_t letzteNeue = -1;

signals:
    void hakenGeaendert(int32_t index);

private:
    mutable std::vector<Zeile> zeilen_;
    size_t angekuendigt_ = 0;  // lines 0..angekuendigt_-1 are known to the view
    // The source while the lines are not held: line i is quelle_(reihenfolge_[i]),
    // or quelle_(i) while reihenfolge_ is empty.
    mutable std::function<QString(int32_t)> quelle_;
    mutable std::vector<int32_t> reihenfolge_;
    void quelleLoesen() const;
    mutable int32_t quellenanzahl_ = 0;
    mutable int ordnung_ = 0;
};

class ListBox : public QListView {
    Q_OBJECT
public:
    // `style` 0: plain list; 1: a check box in front of every line.
    explicit ListBox(QWidget* parent = nullptr, int style = 0);

    // Adds a line: index -1 appends it (a sorted list puts it at its sorted place),
    // otherwise inserts it before line `index`. Returns false for an index outside
    // 0..ListCount.
    bool AddItem(const QString& text, int32_t index = -1);
    bool AddItem(const std::string& text, int32_t index = -1) { return AddItem(QString::fromStdString(text), index); }
    // Appends many lines in one step.
    void AddItems(const std::vector<QString>& zeilen);
    void AddItems(const std::vector<std::string>& zeilen);
    // Replaces all lines at once (selection removed, no Click).
    void SetzeZeilen(const std::vector<QString>& zeilen);
    // The same for long lists whose lines come from numbers: `anzahl` lines, line i
    // written by text(i) only when it is shown or read. `aufsteigend` says that the
    // lines stand in ascending character-code order already, so that the sort
    // helper only turns them. `text` must give the same line for the same i for as
    // long as the list shows them; a change of a line (SetList, AddItem, ...) makes
    // them held lines first.
    void SetzeZeilen(int32_t anzahl, std::function<QString(int32_t)> text, bool aufsteigend = false);
    // The source of SetzeZeilen(anzahl, text) now gives `anzahl` lines: lines it gave
    // before may read differently, lines beyond them are appended. Selection and
    // scroll position stay (a list that became shorter is shown from its top).
    void ZeilenGeaendert(int32_t anzahl);
    bool RemoveItem(int32_t index);
    void Clear();
    int32_t ListCount() const { return modell_->anzahl(); }
    // The text of line i; "" outside the list.
    QString List(int32_t i) const;
    std::string ListS(int32_t i) const { return List(i).toStdString(); }
    void SetList(int32_t i, const QString& text);
    // Index of the line last added by AddItem.
    int32_t NewIndex() const;

    // The selected line (single selection), the line with the focus (multiple
    // selection and check boxes), -1 for none. Setting it from code selects the
    // line, scrolls to it and raises Click when it changes, as a user's click does.
    int32_t ListIndex() const;
    bool SetListIndex(int32_t i);
    // The selection of line i; in the check-box style the check mark.
    bool Selected(int32_t i) const;
    void SetSelected(int32_t i, bool an);
    // Selects many lines in one step, adding to the selection; one Click if the
    // selection grew. Setting them one by one costs time in the square of their
    // number, because each line becomes a range of its own.
    void ZeilenMarkieren(const std::vector<int32_t>& zeilen);
    int32_t SelCount() const;

    // 0 single selection, 1 simple multiple (click toggles), 2 extended (Shift, Ctrl).
    int MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(int modus);
    bool Sorted() const { return modell_->sortiert; }
    // Switching sorting on sorts the lines that are there.
    void SetSorted(bool an);
    int Style() const { return modell_->haekchen ? 1 : 0; }

    int32_t TopIndex() const;
    void SetTopIndex(int32_t i);
    int32_t ItemData(int32_t i) const;
    void SetItemData(int32_t i, int32_t wert);

    // Colours as &H00BBGGRR (system colours &H8000000x allowed).
    void SetBackColor(uint32_t bgr);
    void SetForeColor(uint32_t bgr);

    ListBoxModell* Modell() const { return modell_; }

signals:
    void Click();
    void DblClick();
    // button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x and y in twips.
    void MouseDown(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void ItemCheck(int32_t index);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    friend void ListBoxSortieren(ListBox& liste, bool absteigend);
    // Lines written on demand in a new order (selection removed, no Click).
    void umordnen(const std::vector<int32_t>& reihenfolge, int ordnung);
    // Announces appended lines to the view, keeping the selection on its lines.
    void bereit() const;
    void auswahlGeaendert();
    int32_t merkerIndex() const;

    ListBoxModell* modell_;
    int multiSelect_ = 0;
    int32_t newIndex_ = -1;
    int intern_ = 0;          // >0 while code changes the selection: no Click from the view
    int32_t letzterIndex_ = -1;
    mutable bool geplant_ = false;  // announcing appended lines is scheduled
};

// Errors of the list-box helpers, with the old error numbers and texts.
class ListBoxFehler : public std::runtime_error {
public:
    ListBoxFehler(int32_t nummer, const QString& text)
        : std::runtime_error(text.toStdString()), Nummer(nummer), Text(text) {}
    int32_t Nummer;
    QString Text;
};

// Helpers with 32-bit line numbers. Every one first checks that `liste` is a list
// box (error 419 "Zugriff auf dieses Objekt verweigert. Objekt ist keine Listbox.").
void AddItem(QObject* liste, const QString& text, int32_t index = -1);
void ClearList(QObject* liste);
int32_t GetListCount(QObject* liste);
int32_t GetListIndex(QObject* liste);
// Error 9 "Index außerhalb des gültigen Bereichs." for a line outside the list.
QString GetListItem(QObject* liste, int32_t index);
// -1 removes the selection; another index outside the list raises error 1413.
void SetListIndex(QObject* liste, int32_t index);

// Sorts the lines ascending by character code (or descending). A list that keeps
// itself sorted is left as it is.
void ListBoxSortieren(ListBox& liste, bool absteigend);
