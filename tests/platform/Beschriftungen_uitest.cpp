// Every registered window opened as the user opens it: each visible caption of a
// label, button, check box, option button or frame fits its control (and the
// controls it sits in), measured in the control's font and wrapped where the
// control wraps.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Fenstertest.h"
#include "platform/Oberflaeche.h"

namespace beschriftungen {

// The rectangle (in the control's coordinates) the caption needs, or an empty
// rectangle when the control shows no caption to measure; `platz` is the room it has.
struct Messung {
    QRect text;
    QRect platz;
};

QRect Textrechteck(const QFontMetrics& fm, const QRect& platz, int flags, const QString& text)
{
    return fm.boundingRect(platz, flags, text);
}

Messung Label(const QLabel* l)
{
    if (l->text().isEmpty()) return {};
    QRect platz = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const Qt::Alignment a = l->alignment();
    const QFontMetrics fm(l->font());
    int einzug = l->indent();
    if (einzug < 0 && l->frameWidth()) einzug = fm.horizontalAdvance(u'x') / 2 - l->margin();
    if (einzug > 0) {
        if (a & Qt::AlignLeft) platz.setLeft(platz.left() + einzug);
        if (a & Qt::AlignRight) platz.setRight(platz.right() - einzug);
        if (a & Qt::AlignTop) platz.setTop(platz.top() + einzug);
        if (a & Qt::AlignBottom) platz.setBottom(platz.bottom() - einzug);
    }
    const bool reich = l->textFormat() == Qt::RichText ||
                       (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (reich) {
        QTextDocument d;
        d.setDefaultFont(l->font());
        d.setDocumentMargin(0);
        d.setHtml(l->text());
        if (l->wordWrap()) d.setTextWidth(platz.width());
        const QSizeF g = d.size();
        return {QRect(platz.topLeft(), QSize(int(g.width() + 0.999), int(g.height() + 0.999))), platz};
    }
    QString text = l->buddy() ? OhneKuerzel(l->text()) : l->text();
    // Blanks after a left-aligned caption are not seen.
    if (!(a & (Qt::AlignRight | Qt::AlignHCenter))) {
        while (text.endsWith(u' ')) text.chop(1);
        if (text.isEmpty()) return {};
    }
    const int flags = int(a) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return {Textrechteck(fm, platz, flags, text), platz};
}

Messung Knopf(const QAbstractButton* b)
{
    if (b->text().isEmpty()) return {};
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    const QString text = OhneKuerzel(b->text());
    const QFontMetrics fm(b->font());
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        const auto e = qobject_cast<const QCheckBox*>(b) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        const QRect platz = b->style()->subElementRect(e, &o, b);
        const int umbruch = MehrzeiligeHoehe(platz.height(), b->font()) ? Qt::TextWordWrap : 0;
        return {Textrechteck(fm, platz, Qt::AlignLeft | Qt::AlignVCenter | umbruch, text), platz};
    }
    // Push buttons wrap their captions (Beschriftungsstil), centred.
    const QRect platz = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    return {Textrechteck(fm, platz, Qt::AlignCenter | Qt::TextWordWrap, text), platz};
}

Messung Rahmen(const QGroupBox* g)
{
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.textAlignment = g->alignment();
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable()) o.subControls |= QStyle::SC_GroupBoxCheckBox;
    o.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect titel = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    const QFontMetrics fm(g->font());
    const QRect text(titel.topLeft(), QSize(fm.horizontalAdvance(OhneKuerzel(g->title())), titel.height()));
    return {text, g->rect()};
}

// Where the caption of `w` is cut, or an empty text when it is whole.
QString Schnitt(const QWidget* w)
{
    Messung m;
    if (auto* l = qobject_cast<const QLabel*>(w)) m = Label(l);
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) m = Knopf(b);
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) m = Rahmen(g);
    if (m.text.isEmpty()) return {};
    const QFontMetrics fm(w->font());
    // The last line of a caption may end in the font's descent below its room.
    const QRect platz = m.platz.adjusted(0, 0, 0, fm.descent());
    if (m.text.left() < platz.left() || m.text.right() > platz.right())
        return QStringLiteral("%1 px wide, room %2").arg(m.text.width()).arg(m.platz.width());
    if (m.text.height() > fm.height() && (m.text.top() < platz.top() || m.text.bottom() > platz.bottom()))
        return QStringLiteral("%1 px high, room %2").arg(m.text.height()).arg(m.platz.height());
    // The controls it sits in cut it too; a caption wholly outside them is not seen
    // (a part of the window that opens when the window widens).
    QRect r(m.text.left(), m.text.center().y(), m.text.width(), 1);
    for (const QWidget* k = w; k->parentWidget() && !k->isWindow(); k = k->parentWidget()) {
        r.translate(k->pos());
        const QRect eltern = k->parentWidget()->rect();
        if (!eltern.intersects(r)) return {};
        if (!eltern.contains(r)) return QStringLiteral("cut by %1").arg(k->parentWidget()->objectName());
    }
    return {};
}

QString Beschriftung(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

}  // namespace beschriftungen

TEST(Beschriftungen, JedeSichtbareBeschriftungPasstInIhrSteuerelement)
{
    using namespace beschriftungen;
    Fensterumgebung u;
    const std::vector<TestZiehung> ziehungen = {
        {2024, 1, {3, 12, 13, 16, 23, 41}, 7, 3},  {2024, 2, {1, 8, 19, 27, 33, 49}, 0, 5},
        {2024, 3, {5, 9, 22, 30, 44, 46}, 0, 0},   {2024, 4, {2, 14, 25, 36, 38, 47}, 0, 9},
        {2024, 5, {6, 11, 17, 21, 28, 40}, 0, 1},  {2024, 6, {4, 10, 15, 29, 35, 42}, 0, 8},
    };
    u.Ziehungsdatei(Spielart::MittwochA, ziehungen);
    u.Ziehungsdatei(Spielart::MittwochB, ziehungen);
    u.Serie(ziehungen, Spielart::Samstag);
    QStringList geschnitten;
    std::set<std::string> gesehen;
    for (const std::string& name : Forms::Namen()) {
        if (name == "frmLSTART") continue;  // opened below, with every other window
        Forms::Get("frmLSTART");
        u.MenueVerstecken();
        Form* f = Forms::Show(name);
        QApplication::processEvents();
        if (!f || !Forms::Find(name)) continue;  // a window that unloads itself while loading
        // The window, the menu and whatever the window loaded along.
        for (Form* offen : Forms::AllLoaded()) {
            const QString fenster = offen->objectName();
            for (const QWidget* w : offen->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(offen)) continue;
                const QString warum = Schnitt(w);
                if (warum.isEmpty()) continue;
                const std::string schluessel = (fenster + u'/' + w->objectName()).toStdString();
                if (!gesehen.insert(schluessel).second) continue;
                geschnitten << QStringLiteral("%1 %2 \"%3\" (%4)").arg(fenster, w->objectName(), Beschriftung(w), warum);
            }
        }
        Forms::UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(geschnitten.isEmpty()) << geschnitten.join(QLatin1Char('\n')).toStdString();
}
