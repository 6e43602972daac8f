/*
 * Backs a QTableView with a table model that holds the rows as text vectors plus one integer tag
 * per row, and the columns as key, caption, alignment and width. The widget's methods edit the
 * model's vectors directly and then notify the view: a full model reset for appended rows,
 * clearing, sorting and re-enabled redraw, and a per-cell change signal for single texts. Cell
 * colours come from an ErgebnisFarben callback that is asked at paint time. While redraw is off,
 * row additions and text changes send no notification, and turning redraw back on resets the model
 * once.
 */
#include "tips/ErgebnislisteWidget.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>

#include "platform/VB.h"

// Column description; data() maps align 2 to centred, 1 to right-aligned and any other value to
// left-aligned.
struct Spalte {
    std::string key, caption;
    int align = 0, width = 300;
};

class ErgebnislisteModell : public QAbstractTableModel {
public:
    explicit ErgebnislisteModell(ErgebnislisteWidget* w) : QAbstractTableModel(w), w_(w) {}
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(zeilen.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(spalten.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid() || size_t(i.row()) >= zeilen.size()) return {};
        const auto& z = zeilen[size_t(i.row())];
        switch (role) {
        case Qt::DisplayRole:
            // A cell beyond the row's length shows as an empty string rather than as no value.
            return size_t(i.column()) < z.size() ? QString::fromStdString(z[size_t(i.column())]) : QString();
        case Qt::TextAlignmentRole: {
            const int a = spalten[size_t(i.column())].align;
            return int((a == 2 ? Qt::AlignHCenter : a == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        case Qt::BackgroundRole:
        // Both colour roles call the callback, so it runs twice for each painted cell; the view
        // keeps its own colour when the callback returns false or leaves the asked value at -1.
        case Qt::ForegroundRole: {
            if (!w_->callback_) return {};
            int32_t back = -1, fore = -1;
            if (!w_->callback_->ICustomDraw_CustomDraw(i.row(), i.column(), back, fore)) return {};
            const int32_t v = role == Qt::BackgroundRole ? back : fore;
            if (v == -1) return {};
            return VBFarbe(uint32_t(v));
        }
        default:
            return {};
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && size_t(s) < spalten.size())
            return QString::fromStdString(spalten[size_t(s)].caption);
        return {};
    }
    void spalteNeu(const Spalte& s)
    {
        // Only the new last index is announced, because columns are only ever appended.
        beginInsertColumns({}, int(spalten.size()), int(spalten.size()));
        spalten.push_back(s);
        endInsertColumns();
    }
    void neu()
    {
        beginResetModel();
        endResetModel();
    }
    void geaendert(int r, int c)
    {
        // With redraw off, the change goes unannounced, and the reset in the next Redraw(true)
        // picks it up.
        if (w_->redraw_) emit dataChanged(index(r, c), index(r, c));
    }

    ErgebnislisteWidget* w_;
    std::vector<Spalte> spalten;
    std::vector<std::vector<std::string>> zeilen;
    std::vector<int32_t> tags;
};

ErgebnislisteWidget::ErgebnislisteWidget(QWidget* parent) : QTableView(parent), modell_(new ErgebnislisteModell(this))
{
    setModel(modell_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(18);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    // Clicking the column already sorted flips the order (0 to 1, 1 to 0); clicking any other
    // column starts ascending.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        Sort(c, c == sortSpalte_ ? 1 - sortOrdnung_ : 0);
    });
    // The colours depend on the selection: repaint when it changes.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, viewport(),
            qOverload<>(&QWidget::update));
}

void ErgebnislisteWidget::AddColumn(const std::string& key, const std::string& caption, int textAlign, int width, bool,
                                    bool)
{
    // Each row gets one cell per column when it is added, so a column added later would leave the
    // existing rows short; the resizable and visible flags are not used.
    if (!modell_->zeilen.empty()) return;  // columns are added while the list is empty
    modell_->spalteNeu({key, caption, textAlign, width});
    setColumnWidth(int(modell_->spalten.size()) - 1, width);
}

int32_t ErgebnislisteWidget::ColumnCount() const { return int32_t(modell_->spalten.size()); }
std::string ErgebnislisteWidget::ColumnKey(int32_t c) const
{
    return size_t(c) < modell_->spalten.size() ? modell_->spalten[size_t(c)].key : std::string();
}
std::string ErgebnislisteWidget::ColumnCaption(int32_t c) const
{
    return size_t(c) < modell_->spalten.size() ? modell_->spalten[size_t(c)].caption : std::string();
}
void ErgebnislisteWidget::ColumnCaption(int32_t c, const std::string& t)
{
    if (size_t(c) >= modell_->spalten.size()) return;
    modell_->spalten[size_t(c)].caption = t;
    emit modell_->headerDataChanged(Qt::Horizontal, c, c);
}
int32_t ErgebnislisteWidget::ColumnWidth(int32_t c) const
{
    return size_t(c) < modell_->spalten.size() ? modell_->spalten[size_t(c)].width : 0;
}
void ErgebnislisteWidget::ColumnWidth(int32_t c, int32_t w)
{
    if (size_t(c) >= modell_->spalten.size()) return;
    modell_->spalten[size_t(c)].width = w;
    setColumnWidth(c, w);
}

int32_t ErgebnislisteWidget::AddItem()
{
    // The new row has one empty text per current column and the tag 0.
    modell_->zeilen.emplace_back(modell_->spalten.size());
    modell_->tags.push_back(0);
    // With redraw off, the reset is left to Redraw(true).
    if (redraw_) modell_->neu();
    return int32_t(modell_->zeilen.size()) - 1;
}

void ErgebnislisteWidget::Clear()
{
    modell_->zeilen.clear();
    modell_->tags.clear();
    // Clear resets the model even while redraw is off.
    modell_->neu();
}

int32_t ErgebnislisteWidget::ItemCount() const { return int32_t(modell_->zeilen.size()); }

std::string ErgebnislisteWidget::ItemText(int32_t r, int32_t c) const
{
    if (size_t(r) >= modell_->zeilen.size()) return {};
    const auto& z = modell_->zeilen[size_t(r)];
    return size_t(c) < z.size() ? z[size_t(c)] : std::string();
}

void ErgebnislisteWidget::ItemText(int32_t r, int32_t c, const std::string& t)
{
    if (size_t(r) >= modell_->zeilen.size()) return;
    auto& z = modell_->zeilen[size_t(r)];
    if (size_t(c) >= z.size()) return;
    z[size_t(c)] = t;
    modell_->geaendert(r, c);
}

int32_t ErgebnislisteWidget::ItemTag(int32_t r) const
{
    return size_t(r) < modell_->tags.size() ? modell_->tags[size_t(r)] : 0;
}
void ErgebnislisteWidget::ItemTag(int32_t r, int32_t t)
{
    if (size_t(r) < modell_->tags.size()) modell_->tags[size_t(r)] = t;
}

bool ErgebnislisteWidget::ItemSelected(int32_t r) const
{
    return selectionModel()->isRowSelected(r, {});
}
void ErgebnislisteWidget::ItemSelected(int32_t r, bool sel)
{
    if (size_t(r) >= modell_->zeilen.size()) return;
    // The whole row is selected or deselected through its first cell.
    selectionModel()->select(modell_->index(r, 0), (sel ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                                       QItemSelectionModel::Rows);
}

void ErgebnislisteWidget::Redraw(bool an)
{
    // A repeated call with the same value does nothing, so it causes no extra reset.
    if (an == redraw_) return;
    redraw_ = an;
    // Painting stays off together with the notifications until redraw is turned on again.
    setUpdatesEnabled(an);
    if (an) modell_->neu();
}

void ErgebnislisteWidget::Sort(int32_t col, int order)
{
    if (size_t(col) >= modell_->spalten.size()) return;
    sortSpalte_ = col;
    sortOrdnung_ = order;
    auto& z = modell_->zeilen;
    // A permutation of row indexes is sorted first, and then rows and tags are moved into that
    // order together, so each tag stays with its row.
    std::vector<size_t> idx(z.size());
    std::iota(idx.begin(), idx.end(), 0);
    // The sort is stable and ignores case. Sorting the rows "b", "A", "a" ascending gives "A",
    // "a", "b", and the two equal texts keep their earlier order. Order 1 reverses the comparison,
    // and equal rows still keep their order.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        const int c = QString::compare(QString::fromStdString(z[a][size_t(col)]),
                                       QString::fromStdString(z[b][size_t(col)]), Qt::CaseInsensitive);
        return order == 0 ? c < 0 : c > 0;
    });
    std::vector<std::vector<std::string>> nz;
    std::vector<int32_t> nt;
    for (size_t i : idx) {
        nz.push_back(std::move(z[i]));
        nt.push_back(modell_->tags[i]);
    }
    z = std::move(nz);
    modell_->tags = std::move(nt);
    modell_->neu();
}
