// The page picture under the pointer: presses, moves, releases and
// double-clicks reach the canvas in page twips; the sizing handles over the
// page take their presses and hovering first; the page's own drags (element
// outline, group rectangle, name box, sizing handles) are tracked until the
// button is let go, with the drag image following the pointer; the drags of
// the other windows drop on the page through the program's private MIME type.
#include "app/Form1.h"
#include "app/Form1PlayerList.h"
#include "canvas/DeleteKey.h"
#include "canvas/Drop.h"
#include "canvas/Sizing.h"
#include "canvas/Track.h"
#include "canvas/WordDrop.h"
#include "entries/list/Form7.h"
#include "platform/DragMime_qt.h"
#include "platform/InputCodes_qt.h"
#include "render/Handles.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {

Qt::CursorShape cursorOf(int pointer)
{
    switch (pointer) {
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

// Hands the page picture's pointer events to the main window in page twips,
// and its key releases as key codes (Delete is 46).
class PagePointer : public QObject {
public:
    PagePointer(Form1& w, QWidget* page) : QObject(page), w_(w), page_(page)
    {
        page->setMouseTracking(true);   // moves without a button still act after a left press
        page->setAcceptDrops(true);
        page->setFocusPolicy(Qt::ClickFocus);   // the Delete key acts on the page
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched != page_) return false;
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return mouse(static_cast<QMouseEvent*>(e));
        case QEvent::KeyRelease: {
            auto* ke = static_cast<QKeyEvent*>(e);
            if (!ke->isAutoRepeat())
                w_.用紙_KeyUp(ke->key() == Qt::Key_Delete ? DeleteKeyCode : ke->key(), Input_Shift(ke->modifiers()));
            return false;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* de = static_cast<QDragMoveEvent*>(e);
            if (DragMime_Source(de->mimeData()) == DragSource::None) {
                de->ignore();
                return true;
            }
            de->acceptProposedAction();
            Single x = 0, y = 0;
            if (twips(de->position(), x, y)) {
                if (e->type() == QEvent::DragEnter) w_.dragEnter();
                w_.用紙_DragOver(x, y);
            }
            return true;
        }
        case QEvent::Drop: {
            auto* de = static_cast<QDropEvent*>(e);
            const DragSource source = DragMime_Source(de->mimeData());
            Single x = 0, y = 0;
            if (source == DragSource::None || !twips(de->position(), x, y)) {
                de->ignore();
                return true;
            }
            de->acceptProposedAction();
            w_.用紙_DragDrop(source, x, y);
            return true;
        }
        default: return false;
        }
    }

private:
    bool twips(QPointF at, Single& x, Single& y) const
    {
        const double pw = w_.d.PageSetup.PaperWidth, ph = w_.d.PageSetup.PaperHeight;
        if (page_->width() <= 0 || page_->height() <= 0) return false;
        x = Single(at.x() * pw / page_->width());
        y = Single(at.y() * ph / page_->height());
        return true;
    }

    bool mouse(QMouseEvent* me)
    {
        Single x = 0, y = 0;
        if (!twips(me->position(), x, y)) return false;
        const int shift = Input_Shift(me->modifiers());
        const QEvent::Type t = me->type();
        if (t == QEvent::MouseMove) {
            if (w_.dragging()) {
                if (w_.overPage(me->position())) w_.用紙_DragOver(x, y);
                return true;
            }
            const HandleHit h = Handle_AtPoint(w_.d, x, y);
            if (h.Set == 3) w_.四角3_MouseMove(h.Index);
            else if (h.Set == 1) w_.四角_MouseMove(h.Index);
            else w_.用紙_MouseMove(Input_Buttons(me->buttons()), shift, x, y);
            const ShapeRect* over = h.Set == 3 ? &w_.d.View.Handles3[size_t(h.Index)]
                : h.Set == 1                   ? &w_.d.View.Handles[size_t(h.Index)]
                                               : nullptr;
            page_->setCursor(cursorOf(over ? over->Pointer : 0));
            return true;
        }
        const int button = Input_Button(me->button());
        if (button == 0) return false;
        if (t == QEvent::MouseButtonPress) {
            if (w_.dragging()) return true;
            const HandleHit h = Handle_AtPoint(w_.d, x, y);
            if (h.Set == 3) w_.四角3_MouseDown(h.Index, button, shift, x, y);
            else if (h.Set == 1) w_.四角_MouseDown(h.Index, button, shift, x, y);
            else w_.用紙_MouseDown(button, shift, x, y);
        } else if (t == QEvent::MouseButtonDblClick) {
            if (!w_.dragging() && Handle_AtPoint(w_.d, x, y).Set == 0) w_.用紙_DblClick();
        } else if (w_.dragging()) {
            // A drag ends where the button is let go: over the page it drops.
            if (button == 1) w_.dragEnd(w_.overPage(me->position()), x, y);
        } else {
            w_.用紙_MouseUp(button, shift, x, y);
        }
        return true;
    }

    Form1& w_;
    QWidget* page_;
};

}   // namespace

void Form1::buildPagePointer()
{
    pageMouse_ = new PagePointer(*this, 用紙);
}

bool Form1::overPage(QPointF at) const
{
    if (!用紙 || !画面 || !QRectF(用紙->rect()).contains(at)) return false;
    const QPointF in = 用紙->mapTo(画面, at);
    if (!QRectF(画面->rect()).contains(in)) return false;
    for (const QScrollBar* bar : {VScroll1, HScroll1})
        if (bar && bar->isVisible() && QRectF(bar->geometry()).contains(in)) return false;
    return true;
}

void Form1::dragStart(DragSource source)
{
    // The page's own drag: the pointer is tracked until the button is let go.
    drag_ = source;
    ViewState& v = d.View;
    // Scrolling near the edges starts from where the view stands now.
    d.Canvas.ScrollPosV = Single(v.VScroll1.Value);
    d.Canvas.ScrollPosH = Single(v.HScroll1.Value);
    dragFrom_ = ShapeRect{};
    switch (source) {
    case DragSource::Unt:
        if (!v.Unt.empty()) dragFrom_ = v.Unt[0];
        dragX_ = d.CurElem.X, dragY_ = d.CurElem.Y;
        break;
    case DragSource::Grp:
        dragFrom_ = v.Grp;
        dragX_ = d.CurElem.X, dragY_ = d.CurElem.Y;
        break;
    case DragSource::四角:   // a handle shows the rectangle it would give (用紙_DragOver)
    case DragSource::四角3:
    case DragSource::用紙:   // the whole page is the source: the pointer alone shows it
    case DragSource::None: break;
    }
    if (用紙 && source != DragSource::None) 用紙->setCursor(Qt::DragMoveCursor);
}

void Form1::dragEnter()
{
    if (drag_ != DragSource::None) return;
    // A drag of another window: scrolling starts from where the view stands.
    d.Canvas.ScrollPosV = Single(d.View.VScroll1.Value);
    d.Canvas.ScrollPosH = Single(d.View.HScroll1.Value);
}

void Form1::dragEnd(bool drop, Single x, Single y)
{
    const DragSource source = drag_;
    drag_ = DragSource::None;
    d.View.DragImage.Visible = false;
    if (用紙) 用紙->setCursor(Qt::ArrowCursor);
    if (drop) {
        用紙_DragDrop(source, x, y);
        return;
    }
    // Let go beside the page: nothing moves; the ghost goes and the outline
    // of the pressed element shows again.
    std::vector<ShapeRect>& u = d.View.Unt;
    if (u.size() > 1 && source == DragSource::Unt && u[1].Visible) {
        u[1].Visible = false;
        u[0].Visible = true;
    }
    if (用紙) 用紙->update();
}

void Form1::用紙_MouseMove(int button, int shift, Single x, Single y)
{
    Q_UNUSED(button);
    Q_UNUSED(shift);
    const int v = d.View.VScroll1.Value, h = d.View.HScroll1.Value;
    if (!::用紙_MouseMove(d, x, y)) return;
    if (v != d.View.VScroll1.Value || h != d.View.HScroll1.Value) applyView();
    用紙->update();
}

void Form1::用紙_DragOver(Single x, Single y)
{
    const int v = d.View.VScroll1.Value, h = d.View.HScroll1.Value;
    ::用紙_DragOver(d, x, y);
    ShapeRect& image = d.View.DragImage;
    const bool ghost = d.View.Unt.size() > 1 && d.View.Unt[1].Visible && drag_ == DragSource::Unt;
    if (drag_ == DragSource::四角 || drag_ == DragSource::四角3) {
        // A sizing handle shows the rectangle its drop would give.
        image = drag_ == DragSource::四角 ? d.View.WakuMarker : d.View.Unt[0];
        const Single px = d.CurElem.X, py = d.CurElem.Y;
        d.CurElem.X = x;
        d.CurElem.Y = y;
        if (drag_ == DragSource::四角) Handle_Resize(d, image, d.Canvas.HandleNo);
        else Handle_ResizeKeepRatio(d, image, d.Canvas.Handle3No);
        d.CurElem.X = px;
        d.CurElem.Y = py;
        image.Left = std::min(image.Left, image.Left + image.Width);
        image.Top = std::min(image.Top, image.Top + image.Height);
        image.Width = std::fabs(image.Width);
        image.Height = std::fabs(image.Height);
        image.Visible = true;
    } else if (drag_ != DragSource::None && drag_ != DragSource::用紙 && !ghost) {
        image = dragFrom_;
        image.Left = Single(double(dragFrom_.Left) + double(x) - double(dragX_));
        image.Top = Single(double(dragFrom_.Top) + double(y) - double(dragY_));
        image.Visible = true;
    } else {
        image.Visible = false;
    }
    if (v != d.View.VScroll1.Value || h != d.View.HScroll1.Value) applyView();
    用紙->update();
}

void Form1::用紙_DragDrop(DragSource source, Single x, Single y)
{
    d.View.DragImage.Visible = false;
    DropData data;
    WordPalette words;
    if (source == DragSource::NameGrid) data.List = &Form7_List(*this);
    if (source == DragSource::CmdDrag && WordPalette_Choice) {
        words = WordPalette_Choice();
        data.Words = &words;
    }
    ::用紙_DragDrop(d, source, x, y, data);
    // The list shows its new rows, undo button and status line.
    if (data.List)
        if (Form7* list = Form7_Window(*this)) list->Sync();
    SyncControls();
    用紙->update();
}

void Form1::四角_MouseDown(int index, int button, int shift, Single x, Single y)
{
    if (::四角_MouseDown(d, index, button, shift, x, y)) dragStart(DragSource::四角);
}

void Form1::四角3_MouseDown(int index, int button, int shift, Single x, Single y)
{
    if (::四角3_MouseDown(d, index, button, shift, x, y)) dragStart(DragSource::四角3);
}

void Form1::四角_MouseMove(int index)
{
    ::四角_MouseMove(d, index);
    用紙->update();
}

void Form1::四角3_MouseMove(int index)
{
    ::四角3_MouseMove(d, index);
    用紙->update();
}
