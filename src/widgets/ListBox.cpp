/*
 * A list box built on a Qt list view, whose model holds the lines and keeps sorted lists in order.
 * Lines appended one by one wait in the model until bereit() announces them. That happens from a
 * zero-delay timer or from any getter that needs the lines, so a burst of appends becomes one
 * insert or one merge. A model can also read its texts on demand from a function through an
 * optional permutation; festhalten() turns these into stored lines before any edit. The box counts
 * its own selection changes in intern_ and emits Click only when the index it reports changes. The
 * free functions wrap it with numbered errors and sort it.
 */
#include "widgets/ListBox.h"

#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <numeric>

#include "platform/VB.h"

#include "core/kit/Textordnung.h"

// Reads both strings one code point at a time. A valid surrogate pair becomes one value and
// advances by two units; any other unit, including a lone surrogate, counts as itself. How the
// values compare is left to ListBoxOrdnungUeber.
int ListBoxVergleich(const QString& a, const QString& b)
{
    // The engine's order, read over UTF-16 without converting.
    const auto alleine = [](QChar u) { return !u.isSurrogate(); };
    const auto naechstes = [](const QString& s, qsizetype& k) -> char32_t {
        const char16_t c = s[k].unicode();
        if (QChar::isHighSurrogate(c) && k + 1 < s.size() && QChar::isLowSurrogate(s[k + 1].unicode())) {
            const char32_t v = QChar::surrogateToUcs4(c, s[k + 1].unicode());
            k += 2;
            return v;
        }
        ++k;
        return c;
    };
    return ListBoxOrdnungUeber(a, b, alleine, naechstes);
}

// ---------------------------------------------------------------------------

ListBoxModell::ListBoxModell(QObject* parent) : QAbstractListModel(parent) {}

int ListBoxModell::rowCount(const QModelIndex& parent) const
{
    // The view sees only announced lines. Lines appended since then wait in zeilen_ beyond
    // angekuendigt_.
    return parent.isValid() ? 0 : static_cast<int>(angekuendigt_);
}

QVariant ListBoxModell::data(const QModelIndex& index, int role) const
{
    const int r = index.row();
    if (!index.isValid() || r < 0 || static_cast<size_t>(r) >= angekuendigt_) return {};
    if (role == Qt::DisplayRole) return text(r);
    // Check states are reported only for a list made with check boxes.
    if (role == Qt::CheckStateRole && haekchen) return zeile(r).haken ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool ListBoxModell::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int r = index.row();
    if (!index.isValid() || r < 0 || static_cast<size_t>(r) >= angekuendigt_) return false;
    if (role == Qt::CheckStateRole && haekchen) {
        const bool an = value.toInt() == Qt::Checked;
        Zeile& z = zeile(r);
        // Setting a tick the line already has succeeds without signals, so ItemCheck is raised
        // only on a real change.
        if (z.haken == an) return true;
        z.haken = an;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        emit hakenGeaendert(r);
        return true;
    }
    return false;
}

Qt::ItemFlags ListBoxModell::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (haekchen) f |= Qt::ItemIsUserCheckable;
    return f;
}

void ListBoxModell::anhaengenSpaeter(QString text)
{
    // A list read from a function is first turned into stored lines, so the new line goes behind
    // them. In an unsorted list the new index is known at once; in a sorted one it is known only
    // after bekanntgeben places it.
    festhalten();
    Zeile z;
    z.text = std::move(text);
    zeilen_.push_back(std::move(z));
    if (!sortiert) letzteNeue = static_cast<int32_t>(zeilen_.size()) - 1;
}

bool ListBoxModell::bekanntgeben(std::vector<int32_t>& zeilen)
{
    // Returns true only when lines already shown have moved; it then rewrites the rows in zeilen
    // to their new places. With nothing waiting, or while the lines come from a function, it does
    // nothing and returns false.
    const size_t n = angekuendigt_, gesamt = zeilen_.size();
    if (quelle_ || n >= gesamt) return false;
    const auto kleiner = [](const Zeile& a, const Zeile& b) { return ListBoxVergleich(a.text, b.text) < 0; };
    const auto anhaengen = [&] {
        beginInsertRows(QModelIndex(), static_cast<int>(n), static_cast<int>(gesamt - 1));
        angekuendigt_ = gesamt;
        endInsertRows();
    };
    if (!sortiert) {
        anhaengen();
        return false;
    }
    // Sorted: the waiting lines are put in order (equal lines keep the order they
    // came in) and merged in behind equal lines already there, as adding them one
    // by one would. The line added last is the last of its equals afterwards.
    const QString letzte = zeilen_.back().text;
    const auto anfang = zeilen_.begin() + static_cast<std::ptrdiff_t>(n);
    std::stable_sort(anfang, zeilen_.end(), kleiner);
    const auto letztePos = [&] {
        Zeile suche;
        suche.text = letzte;
        return static_cast<int32_t>(std::upper_bound(zeilen_.begin(), zeilen_.end(), suche, kleiner) - zeilen_.begin()) - 1;
    };
    // When no old line sorts after the first waiting line, the waiting lines simply join at the
    // end as one insert, and nothing moves.
    if (n == 0 || ListBoxVergleich(zeilen_[n - 1].text, anfang->text) <= 0) {
        anhaengen();
        letzteNeue = letztePos();
        return false;
    }
    // New index of an old line: its index plus the new lines that sort before it.
    for (int32_t& r : zeilen) {
        if (r < 0 || static_cast<size_t>(r) >= n) continue;
        // Old lines win ties, because lower_bound counts only the new lines strictly before them.
        // Example: old [A, C] and waiting [B] move C from row 1 to 1+1 = 2, while A stays at 0.
        r += static_cast<int32_t>(std::lower_bound(anfang, zeilen_.end(), zeilen_[static_cast<size_t>(r)], kleiner) - anfang);
    }
    beginResetModel();
    // inplace_merge is stable and keeps old lines before equal new ones, which matches the
    // remapped rows. The reset drops the view's selection, and bereit() puts it back.
    std::inplace_merge(zeilen_.begin(), anfang, zeilen_.end(), kleiner);
    angekuendigt_ = gesamt;
    endResetModel();
    letzteNeue = letztePos();
    return true;
}

void ListBoxModell::einfuegen(int32_t index, QString text)
{
    festhalten();
    // The caller must have announced all waiting lines first, since index counts stored lines and
    // angekuendigt_ grows by one alongside.
    beginInsertRows(QModelIndex(), index, index);
    Zeile z;
    z.text = std::move(text);
    zeilen_.insert(zeilen_.begin() + index, std::move(z));
    ++angekuendigt_;
    letzteNeue = index;
    endInsertRows();
}

void ListBoxModell::entfernen(int32_t index)
{
    festhalten();
    beginRemoveRows(QModelIndex(), index, index);
    zeilen_.erase(zeilen_.begin() + index);
    --angekuendigt_;
    endRemoveRows();
}

void ListBoxModell::leeren()
{
    beginResetModel();
    quelleLoesen();
    zeilen_.clear();
    angekuendigt_ = 0;
    letzteNeue = -1;
    endResetModel();
}

void ListBoxModell::ersetzen(std::vector<Zeile> zeilen)
{
    beginResetModel();
    quelleLoesen();
    zeilen_ = std::move(zeilen);
    angekuendigt_ = zeilen_.size();
    letzteNeue = -1;
    endResetModel();
}

void ListBoxModell::quelleSetzen(int32_t anzahl, std::function<QString(int32_t)> text, bool aufsteigend)
{
    beginResetModel();
    // Swapping with an empty vector frees the old lines' memory. With a null text function
    // quellenanzahl_ stays 0, so the list is empty.
    std::vector<Zeile>().swap(zeilen_);
    quelleLoesen();
    if (text) {
        quelle_ = std::move(text);
        quellenanzahl_ = std::max(anzahl, 0);
        // ordnung_ 1 records that the source's texts ascend, so ListBoxSortieren need not read
        // them.
        ordnung_ = aufsteigend ? 1 : 0;
    }
    angekuendigt_ = static_cast<size_t>(quellenanzahl_);
    letzteNeue = -1;
    endResetModel();
    // Check marks are held per line.
    if (haekchen) festhalten();
}

void ListBoxModell::quelleLoesen() const
{
    quelle_ = nullptr;
    std::vector<int32_t>().swap(reihenfolge_);
    quellenanzahl_ = 0;
    ordnung_ = 0;
}

void ListBoxModell::umordnen(const std::vector<int32_t>& reihenfolge, int ordnung)
{
    // A new order is composed with an earlier one, since reihenfolge lists current positions.
    // Example: old [2,0,1] with reihenfolge [1,2,0] gives [0,1,2]. A length that differs from the
    // line count is ignored.
    if (!quelle_ || reihenfolge.size() != static_cast<size_t>(quellenanzahl_)) return;
    beginResetModel();
    if (reihenfolge_.empty()) {
        reihenfolge_ = reihenfolge;
    } else {
        std::vector<int32_t> neu(reihenfolge.size());
        for (size_t i = 0; i < neu.size(); ++i) neu[i] = reihenfolge_[static_cast<size_t>(reihenfolge[i])];
        reihenfolge_.swap(neu);
    }
    ordnung_ = ordnung;
    endResetModel();
}

void ListBoxModell::quelleGeaendert(int32_t anzahl)
{
    if (!quelle_) return;
    anzahl = std::max(anzahl, 0);
    const int32_t alt = quellenanzahl_;
    // New or changed texts may break any known order, so it is forgotten.
    ordnung_ = 0;
    const auto verlaengern = [&] {
        if (reihenfolge_.empty()) return;
        // With a permutation in place, new source lines are added at its end in source order.
        for (int32_t i = alt; i < anzahl; ++i) reihenfolge_.push_back(i);
    };
    if (anzahl < alt) {
        beginResetModel();
        if (!reihenfolge_.empty()) {
            // Lines whose source index is gone leave; the others keep their order.
            std::vector<int32_t> r;
            for (int32_t x : reihenfolge_)
                if (x < anzahl) r.push_back(x);
            reihenfolge_.swap(r);
        }
        quellenanzahl_ = anzahl;
        angekuendigt_ = static_cast<size_t>(anzahl);
        endResetModel();
        return;
    }
    // For the same or a larger count, rows already shown are told their text may have changed, and
    // then the new rows are inserted.
    if (alt > 0) emit dataChanged(index(0), index(alt - 1), {Qt::DisplayRole});
    if (anzahl > alt) {
        beginInsertRows(QModelIndex(), alt, anzahl - 1);
        verlaengern();
        quellenanzahl_ = anzahl;
        angekuendigt_ = static_cast<size_t>(anzahl);
        endInsertRows();
    }
}

QString ListBoxModell::text(int32_t i) const
{
    if (!quelle_) return zeilen_[static_cast<size_t>(i)].text;
    // With a permutation, row i reads source index reihenfolge_[i].
    return quelle_(reihenfolge_.empty() ? i : reihenfolge_[static_cast<size_t>(i)]);
}

void ListBoxModell::festhalten() const
{
    if (!quelle_) return;
    std::vector<Zeile> z(static_cast<size_t>(quellenanzahl_));
    // Texts are read in displayed order, so the stored lines keep the order the user sees once the
    // source is dropped.
    for (int32_t i = 0; i < quellenanzahl_; ++i) z[static_cast<size_t>(i)].text = text(i);
    zeilen_ = std::move(z);
    quelleLoesen();
}

void ListBoxModell::geaendert(int32_t i, int rolle)
{
    const QModelIndex ix = index(i);
    emit dataChanged(ix, ix, {rolle});
}

// ---------------------------------------------------------------------------

ListBox::ListBox(QWidget* parent, int style) : QListView(parent), modell_(new ListBoxModell(this))
{
    // Style 1 gives lines with check boxes.
    modell_->haekchen = style == 1;
    setModel(modell_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTextElideMode(Qt::ElideNone);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both signals lead to auswahlGeaendert, which drops repeats, so in single selection one
    // change gives at most one Click.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { auswahlGeaendert(); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { auswahlGeaendert(); });
    connect(modell_, &ListBoxModell::hakenGeaendert, this, [this](int32_t i) { emit ItemCheck(i); });
}

// It is const so that getters can call it. For a sorted list it saves the selected rows and, last,
// the current row (-1 for none), so bekanntgeben can remap them if a merge moves lines.
void ListBox::bereit() const
{
    if (!modell_->wartet()) return;
    auto* self = const_cast<ListBox*>(this);
    // The selection, last the current line, to put back when a merge moves lines.
    std::vector<int32_t> zeilen;
    if (modell_->sortiert) {
        for (const QModelIndex& ix : selectionModel()->selectedIndexes()) zeilen.push_back(ix.row());
        zeilen.push_back(currentIndex().isValid() ? currentIndex().row() : -1);
    }
    ++self->intern_;
    if (modell_->bekanntgeben(zeilen)) {
        QItemSelectionModel* sm = selectionModel();
        // Every entry but the last is a selected row, and the current row is set without touching
        // the selection.
        for (size_t i = 0; i + 1 < zeilen.size(); ++i) sm->select(modell_->index(zeilen[i]), QItemSelectionModel::Select);
        if (zeilen.back() >= 0) sm->setCurrentIndex(modell_->index(zeilen.back()), QItemSelectionModel::NoUpdate);
    }
    --self->intern_;
    // letzterIndex_ takes the index after the merge, so a line that only moved does not cause a
    // Click later.
    self->letzterIndex_ = ListIndex();
}

void ListBox::auswahlGeaendert()
{
    if (intern_ > 0) return;
    // In single selection a Click needs a different index; with multi selection every change
    // counts.
    if (multiSelect_ == 0) {
        const int32_t i = ListIndex();
        if (i == letzterIndex_) return;
        letzterIndex_ = i;
    } else {
        letzterIndex_ = ListIndex();
    }
    emit Click();
}

bool ListBox::AddItem(const QString& text, int32_t index)
{
    if (index == -1) {
        // Appended lines wait for one zero-delay callback that announces all lines added in the
        // same pass. The value -2 marks a sorted list whose new index is known only after that.
        modell_->anhaengenSpaeter(text);
        newIndex_ = modell_->sortiert ? -2 : modell_->anzahl() - 1;
        if (!geplant_) {
            geplant_ = true;
            QTimer::singleShot(0, this, [this] {
                geplant_ = false;
                bereit();
            });
        }
        return true;
    }
    // Announcing first makes the index count all lines. The index may equal ListCount to append at
    // the end; anything outside 0..ListCount returns false.
    bereit();
    if (index < 0 || index > ListCount()) return false;
    ++intern_;
    modell_->einfuegen(index, text);
    --intern_;
    newIndex_ = index;
    letzterIndex_ = ListIndex();
    return true;
}

int32_t ListBox::NewIndex() const
{
    if (newIndex_ != -2) return newIndex_;
    // A line added to a sorted list knows its place once it is merged in.
    bereit();
    return modell_->letzteNeue;
}

void ListBox::AddItems(const std::vector<QString>& zeilen)
{
    for (const QString& z : zeilen) AddItem(z);
}

void ListBox::AddItems(const std::vector<std::string>& zeilen)
{
    for (const std::string& z : zeilen) AddItem(QString::fromStdString(z));
}

void ListBox::SetzeZeilen(int32_t anzahl, std::function<QString(int32_t)> text, bool aufsteigend)
{
    if (modell_->sortiert) {
        // A sorted list puts them into its own order: it holds them.
        std::vector<QString> z;
        if (text)
            for (int32_t i = 0; i < anzahl; ++i) z.push_back(text(i));
        SetzeZeilen(z);
        return;
    }
    ++intern_;
    // Lines of an unsorted list stay with the function and are read when shown. The selection is
    // cleared, and no line counts as new or last selected.
    modell_->quelleSetzen(anzahl, std::move(text), aufsteigend);
    selectionModel()->clear();
    --intern_;
    newIndex_ = -1;
    letzterIndex_ = -1;
}

void ListBox::ZeilenGeaendert(int32_t anzahl)
{
    ++intern_;
    modell_->quelleGeaendert(anzahl);
    --intern_;
    letzterIndex_ = ListIndex();
}

void ListBox::umordnen(const std::vector<int32_t>& reihenfolge, int ordnung)
{
    ++intern_;
    modell_->umordnen(reihenfolge, ordnung);
    selectionModel()->clear();
    --intern_;
    newIndex_ = -1;
    letzterIndex_ = -1;
}

void ListBox::SetzeZeilen(const std::vector<QString>& zeilen)
{
    std::vector<ListBoxModell::Zeile> z(zeilen.size());
    for (size_t i = 0; i < zeilen.size(); ++i) z[i].text = zeilen[i];
    if (modell_->sortiert)
        std::stable_sort(z.begin(), z.end(), [](const auto& a, const auto& b) { return ListBoxVergleich(a.text, b.text) < 0; });
    ++intern_;
    modell_->ersetzen(std::move(z));
    selectionModel()->clear();
    --intern_;
    newIndex_ = -1;
    letzterIndex_ = -1;
}

bool ListBox::RemoveItem(int32_t index)
{
    bereit();
    if (index < 0 || index >= ListCount()) return false;
    const QModelIndex cur = currentIndex();
    // Whether the removed line was the current one is read before removal, since its row is gone
    // afterwards.
    const bool warAktuell = cur.isValid() && cur.row() == index;
    ++intern_;
    modell_->entfernen(index);
    // The removed line's selection does not move to its neighbour.
    if (warAktuell) {
        selectionModel()->clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    --intern_;
    letzterIndex_ = ListIndex();
    return true;
}

void ListBox::Clear()
{
    ++intern_;
    modell_->leeren();
    selectionModel()->clear();
    --intern_;
    newIndex_ = -1;
    letzterIndex_ = -1;
}

QString ListBox::List(int32_t i) const
{
    if (modell_->sortiert) bereit();
    if (i < 0 || i >= ListCount()) return QString();
    return modell_->text(i);
}

void ListBox::SetList(int32_t i, const QString& text)
{
    bereit();
    if (i < 0 || i >= ListCount()) return;
    modell_->zeile(i).text = text;
    modell_->geaendert(i, Qt::DisplayRole);
}

int32_t ListBox::ListIndex() const
{
    if (modell_->sortiert) bereit();
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return -1;
    // In single selection without check boxes, a current line that is not selected counts as none,
    // giving -1.
    if (multiSelect_ == 0 && !modell_->haekchen && !selectionModel()->isSelected(cur)) return -1;
    return cur.row();
}

bool ListBox::SetListIndex(int32_t i)
{
    bereit();
    // -1 removes the selection. With multi selection only the current line moves and the selection
    // stays. Click is raised only if ListIndex ends up different.
    if (i < -1 || i >= ListCount()) return false;
    const int32_t alt = ListIndex();
    ++intern_;
    QItemSelectionModel* sm = selectionModel();
    if (i == -1) {
        if (multiSelect_ == 0) sm->clearSelection();
        sm->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        const QModelIndex ix = modell_->index(i);
        if (multiSelect_ == 0) sm->setCurrentIndex(ix, QItemSelectionModel::ClearAndSelect);
        else sm->setCurrentIndex(ix, QItemSelectionModel::NoUpdate);
        scrollTo(ix);
    }
    --intern_;
    letzterIndex_ = ListIndex();
    if (letzterIndex_ != alt) emit Click();
    return true;
}

bool ListBox::Selected(int32_t i) const
{
    bereit();
    if (i < 0 || i >= ListCount()) return false;
    if (modell_->haekchen) return modell_->zeile(i).haken;
    return selectionModel()->isSelected(modell_->index(i));
}

void ListBox::SetSelected(int32_t i, bool an)
{
    bereit();
    if (i < 0 || i >= ListCount()) return;
    if (modell_->haekchen) {
        // Ticks go through setData, which raises ItemCheck when the tick changes.
        modell_->setData(modell_->index(i), an ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        return;
    }
    if (multiSelect_ == 0) {
        // In single selection, unselecting any line other than the selected one does nothing.
        if (an) SetListIndex(i);
        else if (ListIndex() == i) SetListIndex(-1);
        return;
    }
    if (Selected(i) == an) return;
    ++intern_;
    selectionModel()->select(modell_->index(i), an ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
    --intern_;
    emit Click();
}

void ListBox::ZeilenMarkieren(const std::vector<int32_t>& zeilen)
{
    bereit();
    if (modell_->haekchen || multiSelect_ == 0) {
        for (int32_t i : zeilen) SetSelected(i, true);
        return;
    }
    std::vector<int32_t> z;
    z.reserve(zeilen.size());
    for (int32_t i : zeilen)
        if (i >= 0 && i < ListCount()) z.push_back(i);
    // Example: [5, 3, 4, 9, 3] becomes [3, 4, 5, 9], giving two ranges, 3..5 and 9, added in one
    // select call. Click follows once, and only if the number of selected lines changed.
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end()), z.end());
    if (z.empty()) return;
    // Neighbouring lines form one range.
    QItemSelection neu;
    for (size_t a = 0; a < z.size();) {
        size_t b = a;
        while (b + 1 < z.size() && z[b + 1] == z[b] + 1) ++b;
        neu.select(modell_->index(z[a]), modell_->index(z[b]));
        a = b + 1;
    }
    QItemSelectionModel* sm = selectionModel();
    const qsizetype vorher = sm->selectedIndexes().size();
    ++intern_;
    sm->select(neu, QItemSelectionModel::Select);
    --intern_;
    if (sm->selectedIndexes().size() != vorher) emit Click();
}

int32_t ListBox::SelCount() const
{
    bereit();
    if (modell_->haekchen) {
        int32_t n = 0;
        for (int32_t i = 0; i < ListCount(); ++i) n += modell_->zeile(i).haken ? 1 : 0;
        return n;
    }
    return static_cast<int32_t>(selectionModel()->selectedIndexes().size());
}

void ListBox::SetMultiSelect(int modus)
{
    if (modus < 0 || modus > 2) return;
    // Lists with check boxes stay in single mode, and values outside 0..2 are ignored.
    multiSelect_ = modell_->haekchen ? 0 : modus;
    setSelectionMode(multiSelect_ == 1   ? QAbstractItemView::MultiSelection
                     : multiSelect_ == 2 ? QAbstractItemView::ExtendedSelection
                                         : QAbstractItemView::SingleSelection);
}

void ListBox::SetSorted(bool an)
{
    bereit();
    if (modell_->sortiert == an) return;
    modell_->sortiert = an;
    // Turning sorting off keeps the present order. Turning it on resorts through SetzeZeilen,
    // which replaces the lines and clears the selection.
    if (!an || ListCount() < 2) return;
    std::vector<QString> z;
    z.reserve(static_cast<size_t>(ListCount()));
    for (int32_t i = 0; i < ListCount(); ++i) z.push_back(modell_->zeile(i).text);
    SetzeZeilen(z);
}

int32_t ListBox::TopIndex() const
{
    bereit();
    // Returns the row under the viewport's point (1, 1), or 0 when no line is there, as in an
    // empty list.
    const QModelIndex ix = indexAt(QPoint(1, 1));
    return ix.isValid() ? ix.row() : 0;
}

void ListBox::SetTopIndex(int32_t i)
{
    bereit();
    if (i < 0 || i >= ListCount()) return;
    scrollTo(modell_->index(i), QAbstractItemView::PositionAtTop);
}

int32_t ListBox::ItemData(int32_t i) const
{
    bereit();
    // Lines read from a function have no stored data, so 0 is returned for them.
    if (i < 0 || i >= ListCount() || modell_->hatQuelle()) return 0;
    return modell_->zeile(i).daten;
}

void ListBox::SetItemData(int32_t i, int32_t wert)
{
    bereit();
    if (i < 0 || i >= ListCount()) return;
    modell_->zeile(i).daten = wert;
}

void ListBox::SetBackColor(uint32_t bgr)
{
    FarbeSetzen(this, {QPalette::Base}, bgr);
}

void ListBox::SetForeColor(uint32_t bgr)
{
    FarbeSetzen(this, {QPalette::Text}, bgr);
}

namespace {
int vbTaste(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}
int vbUmschalt(Qt::KeyboardModifiers m)
{
    // Shift counts 1, Ctrl 2 and Alt 4; Shift with Ctrl gives 3.
    return ((m & Qt::ShiftModifier) ? 1 : 0) | ((m & Qt::ControlModifier) ? 2 : 0) | ((m & Qt::AltModifier) ? 4 : 0);
}
}  // namespace

void ListBox::mousePressEvent(QMouseEvent* e)
{
    bereit();
    const QPointF p = e->position();
    const auto mouseDown = [&] {
        // Positions are converted from pixels to twips at 15 per pixel.
        emit MouseDown(vbTaste(e->button()), vbUmschalt(e->modifiers()), p.x() * 15.0, p.y() * 15.0);
    };
    // Only the left button selects, as in the old list box.
    if (e->button() != Qt::LeftButton) {
        mouseDown();
        return;
    }
    const int32_t vorher = ListIndex();
    // For multi selection and check lists, MouseDown comes before the view's own handling, and any
    // Click comes from the selection signals.
    if (multiSelect_ != 0 || modell_->haekchen) {
        mouseDown();
        QListView::mousePressEvent(e);
        return;
    }
    // The pressed line is selected before MouseDown, as the old list box does, so that
    // a MouseDown handler reads the line pressed; Click follows.
    ++intern_;
    QListView::mousePressEvent(e);
    --intern_;
    mouseDown();
    // A press on empty space below the lines changes nothing and gives no Click.
    const int32_t jetzt = ListIndex();
    const QModelIndex ix = indexAt(p.toPoint());
    // A click on the line already selected is still a Click.
    if (jetzt != vorher || (ix.isValid() && jetzt == ix.row())) {
        letzterIndex_ = jetzt;
        emit Click();
    }
}

void ListBox::mouseReleaseEvent(QMouseEvent* e)
{
    // Other buttons reach MouseUp but not the view, just as the press for those buttons skipped
    // the view.
    if (e->button() == Qt::LeftButton) QListView::mouseReleaseEvent(e);
    const QPointF p = e->position();
    emit MouseUp(vbTaste(e->button()), vbUmschalt(e->modifiers()), p.x() * 15.0, p.y() * 15.0);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) QListView::mouseDoubleClickEvent(e);
    // Only a double click on a line raises DblClick, whichever button made it.
    if (indexAt(e->position().toPoint()).isValid()) emit DblClick();
}

void ListBox::paintEvent(QPaintEvent* e)
{
    // Lines announced only now are laid out before this paint; otherwise a picture
    // taken at once (QWidget::grab before the event loop ran) shows the list empty.
    if (modell_->wartet()) {
        bereit();
        executeDelayedItemsLayout();
    }
    QListView::paintEvent(e);
}

// ---------------------------------------------------------------------------

namespace {
ListBox* alsListBox(QObject* o)
{
    auto* l = qobject_cast<ListBox*>(o);
    if (!l) throw ListBoxFehler(419, QStringLiteral("Zugriff auf dieses Objekt verweigert. Objekt ist keine Listbox."));
    return l;
}
const QString IndexFehler = QStringLiteral("Index außerhalb des gültigen Bereichs.");
}  // namespace

void AddItem(QObject* liste, const QString& text, int32_t index)
{
    ListBox* l = alsListBox(liste);
    // An index outside 0..ListCount, or -1 for appending, becomes error 9.
    if (!l->AddItem(text, index)) throw ListBoxFehler(9, IndexFehler);
}

void ClearList(QObject* liste) { alsListBox(liste)->Clear(); }

int32_t GetListCount(QObject* liste) { return alsListBox(liste)->ListCount(); }

int32_t GetListIndex(QObject* liste) { return alsListBox(liste)->ListIndex(); }

QString GetListItem(QObject* liste, int32_t index)
{
    ListBox* l = alsListBox(liste);
    if (index < 0 || index >= l->ListCount()) throw ListBoxFehler(9, IndexFehler);
    return l->List(index);
}

void SetListIndex(QObject* liste, int32_t index)
{
    ListBox* l = alsListBox(liste);
    // An index outside -1..ListCount-1 becomes error 1413.
    if (!l->SetListIndex(index)) throw ListBoxFehler(1413, IndexFehler);
}

void ListBoxSortieren(ListBox& liste, bool absteigend)
{
    const int32_t n = liste.ListCount();
    // An empty list, or one that keeps itself sorted, is left as it is.
    if (n == 0 || liste.Sorted()) return;
    // The case-sensitive compare orders by UTF-16 code unit, not by ListBoxVergleich.
    const auto kleiner = [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; };
    ListBoxModell* m = liste.Modell();
    if (m->hatQuelle()) {
        // Lines written on demand are only put into a new order; their order known
        // already (ascending or descending) they are not even read.
        std::vector<int32_t> r(static_cast<size_t>(n));
        std::iota(r.begin(), r.end(), 0);
        int ordnung = m->quellenordnung();
        // An order of 1 or -1 comes from quelleSetzen or an earlier sort. With 0, the texts are
        // read once to find the order.
        if (ordnung == 0) {
            std::vector<QString> z(static_cast<size_t>(n));
            for (int32_t i = 0; i < n; ++i) z[static_cast<size_t>(i)] = m->text(i);
            if (std::is_sorted(z.begin(), z.end(), kleiner)) ordnung = 1;
            else if (std::is_sorted(z.rbegin(), z.rend(), kleiner)) ordnung = -1;
            else std::sort(r.begin(), r.end(), [&](int32_t a, int32_t b) { return kleiner(z[size_t(a)], z[size_t(b)]); });
        }
        // r now lists the lines ascending, except for a list known to descend.
        if (ordnung == -1) std::reverse(r.begin(), r.end());
        // Example: three lines known to descend, asked for ascending, turn r from [0,1,2] into
        // [2,1,0], passed with ordnung 1. Asked for descending, r is turned twice and stays
        // [0,1,2].
        if (absteigend) std::reverse(r.begin(), r.end());
        liste.umordnen(r, absteigend ? -1 : 1);
        return;
    }
    std::vector<QString> z;
    z.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) z.push_back(liste.List(i));
    // By 16-bit character code. Equal lines are alike, so every sort gives the same
    // list; one already in order either way (a search's sorted result, a list sorted
    // the other way round) is only turned, however long it is.
    if (!std::is_sorted(z.begin(), z.end(), kleiner)) {
        if (std::is_sorted(z.rbegin(), z.rend(), kleiner)) std::reverse(z.begin(), z.end());
        else std::sort(z.begin(), z.end(), kleiner);
    }
    if (absteigend) std::reverse(z.begin(), z.end());
    // The sorted texts replace the lines, so item data and ticks are not carried over and the
    // selection is cleared.
    liste.SetzeZeilen(z);
}

void ListeFuellen(ListBox* liste, const std::vector<std::string>& zeilen)
{
    std::vector<QString> z;
    z.reserve(zeilen.size());
    for (const auto& s : zeilen) z.push_back(QString::fromStdString(s));
    // Replaces all lines at once rather than appending them; a sorted list orders them itself.
    liste->SetzeZeilen(z);
}
