// The main window's pictures for other programs and its search window: the
// page as drawn (ﾍﾟｰｼﾞｺﾋﾟｰ, ﾍﾟｰｼﾞごとｺﾋﾟｰ) and the current frame's area
// (枠ｺﾋﾟｰ, 枠ごとｺﾋﾟｰ) put on the system clipboard, and 編集 > 検索 (Form11),
// which has the page redrawn with its search text.
#include "app/Form1.h"

#include "dialogs/Form11.h"
#include "platform/PainterSurface_qt.h"
#include "render/Redraw.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

void Form1::buildClipboardMenu(QMenu* file)
{
    QMenu* clip = file->addMenu(QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"));
    clip->setObjectName(QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ"));
    clip->addAction(QStringLiteral("ﾍﾟｰｼﾞｺﾋﾟｰ"), this, [this] { ページコピー2_Click(); })
        ->setObjectName(QStringLiteral("ページコピー2"));
    clip->addAction(QStringLiteral("枠ｺﾋﾟｰ"), this, [this] { 枠コピー2_Click(); })
        ->setObjectName(QStringLiteral("枠コピー2"));
}

void Form1::ページコピー_Click()
{
    PageImage_ToClipboard();
}
void Form1::ページコピー2_Click()
{
    PageImage_ToClipboard();
}
void Form1::枠コピー2_Click()
{
    枠ごとコピー_Click();
}

QImage Form1::FrameImage()
{
    // The hidden picture Pic1: the current frame's rectangle at the current
    // zoom, at the page picture's resolution.
    PainterSurface pic(15);
    Page_RenderToPicture(d, pic);
    return pic.Image();
}

void Form1::枠ごとコピー_Click()
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    const QImage frame = FrameImage();
    QClipboard* c = QGuiApplication::clipboard();
    c->clear();
    if (!frame.isNull()) c->setImage(frame);
}

Form11* Form1::SearchWindow() const
{
    return search_.data();
}

void Form1::検索_Click()
{
    if (search_) {
        search_->show();
        search_->raise();
        search_->activateWindow();
        return;
    }
    auto* f = new Form11(this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->setWindowFlag(Qt::Window);
    f->PageRedraw = [this](const QString& text) { Page_Find(text); };
    search_ = f;
    f->show();
}
