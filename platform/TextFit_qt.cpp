/*
 * Grows widgets that are placed by hand until their texts show whole in the current font and
 * style. Text_Room gives the width a label or button leaves for its text. Text_WidthNeeded adds
 * the measured text to the widget's frame, which is its width less that room. widen keeps the
 * widget's left edge and pushes overlapped siblings to the right. holdChildren then lets the
 * parent keep its right margin and raises each layout's minimum up to the window. Window_FitTexts
 * runs this from left to right for a whole window and then widens it for its title.
 * Grid_FitColumns widens table columns separately.
 */
#include "platform/TextFit_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

// The widest line of a text in the font.
int widest(const QFont& font, const QString& text)
{
    // Each line is measured on its own. The widest is rounded up, so a fractional advance never
    // cuts off a pixel.
    const QFontMetricsF fm(font);
    qreal w = 0;
    for (const QString& line : text.split(u'\n')) w = std::max(w, fm.horizontalAdvance(line));
    return int(std::ceil(w));
}

QStyleOptionButton buttonOption(const QAbstractButton* b)
{
    // This builds the option the style paints the button with, including the flat, menu and
    // default features. subElementRect then yields the same contents rectangle the button really
    // has.
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isFlat()) o.features |= QStyleOptionButton::Flat;
        if (p->menu()) o.features |= QStyleOptionButton::HasMenu;
        if (p->isDefault() || p->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return o;
}

// Whether a layout (or one inside it) places w.
bool inLayout(const QLayout* l, const QWidget* w)
{
    // The search recurses into nested layouts. A null layout places nothing.
    if (!l) return false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* it = l->itemAt(i);
        if (it->widget() == w) return true;
        if (it->layout() && inLayout(it->layout(), w)) return true;
    }
    return false;
}

bool laidOut(const QWidget* w)
{
    // A widget counts as laid out only when its parent's layout, or a layout nested in it, holds
    // it. A window never does.
    return !w->isWindow() && w->parentWidget() && inLayout(w->parentWidget()->layout(), w);
}

bool fixedWidth(const QWidget* w)
{
    // Equal minimum and maximum widths are taken as a fixed width. Such a widget can only grow
    // through setFixedWidth, since resize cannot pass its maximum.
    return w->minimumWidth() == w->maximumWidth();
}

// At least width wide, for a widget its layout or the window system sizes.
void atLeast(QWidget* w, int width)
{
    if (fixedWidth(w)) {
        if (w->maximumWidth() < width) w->setFixedWidth(width);
        return;
    }
    // The minimum is raised for a layout to honour, and the widget is also resized now for the
    // window system or a hand placement.
    if (w->minimumWidth() < width) w->setMinimumWidth(width);
    if (w->width() < width) w->resize(width, w->height());
}

// The right edge of the rightmost child placed by hand, and -1 without one.
int childrenRight(const QWidget* p)
{
    // This starts at -1, so a parent with no hand-placed child needs at most its margin less one.
    int right = -1;
    for (const QObject* o : p->children()) {
        const auto* c = qobject_cast<const QWidget*>(o);
        if (!c || c->isWindow() || laidOut(c)) continue;
        right = std::max(right, c->geometry().right() + 1);
    }
    return right;
}

void widen(QWidget* w, int width);

// After a child of p grew: p keeps the room it had to the right of its children.
void holdChildren(QWidget* p, int margin)
{
    if (!p) return;
    // A negative margin is clamped to zero, so a parent whose children already overhang it is not
    // made to shrink its need.
    const int need = childrenRight(p) + std::max(margin, 0);
    // There are three cases. A widget with its own layout gets a minimum. A window or laid-out
    // widget is sized through atLeast. A hand-placed parent is widened like any child, which moves
    // its own siblings and recurses upward.
    if (p->layout() && !p->isWindow()) {
        atLeast(p, need);
    } else if (p->isWindow() || laidOut(p)) {
        atLeast(p, need);
    } else if (need > p->width()) {
        widen(p, need);
    }
    // A widget whose layout wants more makes its window grow too.
    for (QWidget* up = p; up; up = up->parentWidget()) {
        if (QLayout* l = up->layout()) {
            // The layout is activated first, so totalMinimumSize already reflects the minimums
            // just raised. The walk stops at the window.
            l->activate();
            const int min = l->totalMinimumSize().width();
            if (up->width() < min || up->minimumWidth() < min) atLeast(up, min);
        }
        if (up->isWindow()) break;
    }
}

// Makes w width wide (a widget placed by hand keeps its left edge and pushes
// the widgets to its right along; one in a layout gets it as its minimum).
void widen(QWidget* w, int width)
{
    // widen never narrows a widget.
    if (width <= w->width()) return;
    if (w->isWindow() || laidOut(w)) {
        atLeast(w, width);
        // A window has no parent to hold, so nothing is passed up.
        holdChildren(w->isWindow() ? nullptr : w->parentWidget(), 0);
        return;
    }
    QWidget* p = w->parentWidget();
    // The margin is measured before the resize. For example, a parent 400 wide whose rightmost
    // child ends at 380 keeps 20 to the right after the growth.
    const int margin = p ? p->width() - childrenRight(p) : 0;
    const QRect old = w->geometry();
    if (fixedWidth(w)) w->setFixedWidth(width);
    else w->resize(width, w->height());
    // For example, a widget going from 80 to 120 wide grows by 40, and siblings that must move
    // shift by that same 40.
    const int grow = width - old.width();
    if (p) {
        // Only widgets it would now overlap push the column to its right along.
        QList<QWidget*> right;
        bool overlapped = false;
        for (QObject* o : p->children()) {
            auto* s = qobject_cast<QWidget*>(o);
            // Candidates are the hand-placed siblings that start at or past the widget's old right
            // edge.
            if (!s || s == w || s->isWindow() || laidOut(s) || s->x() < old.right()) continue;
            right << s;
            const bool sameRows = s->y() < old.bottom() && s->geometry().bottom() > old.top();
            // A candidate overlaps if it shares rows with the old rectangle and now starts at or
            // before the new right edge. A single overlap moves every candidate, so the whole
            // column to the right stays aligned.
            overlapped = overlapped || (sameRows && s->x() <= w->geometry().right());
        }
        if (overlapped)
            for (QWidget* s : right) s->move(s->x() + grow, s->y());
        holdChildren(p, margin);
    }
}

}   // namespace

QString Text_Shown(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b) return QString();
    // "&&" shows one "&"; a lone "&" marks the access key and is not drawn.
    QString t = b->text();
    // A placeholder keeps "&&" apart while lone marks are dropped. For example, "Save && &Quit"
    // becomes "Save & Quit".
    return t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(QChar(1), QChar(u'&'));
}

int Text_Room(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        // A wrapping label has no single line width to fit, so it reports -1.
        if (l->wordWrap()) return -1;
        int room = l->contentsRect().width() - 2 * l->margin();
        if (l->indent() > 0) room -= l->indent();
        else if (l->indent() < 0 && l->frameWidth() > 0) room -= QFontMetrics(l->font()).horizontalAdvance(u'x') / 2;
        return room;
    }
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    // Tool buttons report -1 here. Text_WidthNeeded sizes them by their size hint instead.
    if (!b || qobject_cast<const QToolButton*>(b)) return -1;
    const QStyleOptionButton o = buttonOption(b);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b)) contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(b)) return -1;
    int room = b->style()->subElementRect(contents, &o, b).width();
    // A push button's icon takes its own width plus 4 pixels from the text's room.
    if (contents == QStyle::SE_PushButtonContents && !b->icon().isNull()) room -= b->iconSize().width() + 4;
    return room;
}

int Text_WidthNeeded(const QWidget* w)
{
    if (const auto* t = qobject_cast<const QToolButton*>(w)) {
        if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly) return 0;
        return t->sizeHint().width();
    }
    const auto* l = qobject_cast<const QLabel*>(w);
    // A label showing a picture needs no text width.
    if (l && !l->pixmap().isNull()) return 0;
    const int room = Text_Room(w);
    if (room >= 0) {
        const int text = widest(w->font(), Text_Shown(w));
        // For example, a button 100 wide with room 80 and text 95 needs 95 + 20 = 115. Empty text
        // gives 0, so widen leaves the widget alone.
        return text > 0 ? text + w->width() - room : 0;
    }
    // A container with a layout needs its layout's minimum, which may have risen after its
    // children grew.
    if (w->layout() && !w->isWindow()) {
        QLayout* lay = w->layout();
        lay->activate();
        return lay->totalMinimumSize().width();
    }
    return 0;
}

void Text_Fit(QWidget* w)
{
    if (w) widen(w, Text_WidthNeeded(w));
}

void Window_FitTexts(QWidget* window)
{
    if (!window) return;
    // Polishing first settles the fonts and style before anything is measured.
    window->ensurePolished();
    QList<QWidget*> placed;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (c->isWindow() || laidOut(c)) continue;
        const bool text = qobject_cast<QLabel*>(c) || qobject_cast<QAbstractButton*>(c);
        // Containers with layouts are gathered too, so their minimums are applied in left-to-right
        // order.
        if (text || c->layout()) placed << c;
    }
    // Left to right, so that a widget pushed along is measured where it ends up.
    std::stable_sort(placed.begin(), placed.end(), [](const QWidget* a, const QWidget* b) {
        return a->mapTo(a->window(), QPoint(0, 0)).x() < b->mapTo(b->window(), QPoint(0, 0)).x();
    });
    for (QWidget* c : placed) Text_Fit(c);
    // The window then reaches at least the right edge of its rightmost hand-placed child.
    holdChildren(window, 0);
    QFont title = window->font();
    title.setBold(true);
    const int titleWidth = widest(title, window->windowTitle().trimmed());
    // The title is measured in bold, and TitleBarAllowance is added for the bar's other parts.
    if (titleWidth > 0) atLeast(window, titleWidth + TitleBarAllowance);
}

void Grid_FitColumns(QTableView* view, int maxPx)
{
    if (!view || !view->model()) return;
    view->ensurePolished();
    const QHeaderView* head = view->horizontalHeader();
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (view->isColumnHidden(c)) continue;
        // The cast calls sizeHintForColumn through the base class, where it is public.
        int want = static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(c);
        // The heading's width counts only while the header is visible.
        if (!head->isHidden()) want = std::max(want, head->sectionSizeHint(c));
        want = std::min(want, maxPx);
        if (want > view->columnWidth(c)) view->setColumnWidth(c, want);
    }
}
