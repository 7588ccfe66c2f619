/*
 * Picture slots in d.View.Pic hold a picture's bytes and, in Tag, the path it was loaded from;
 * elements in d.PicItem name a slot by Slot and carry page, frame, kind, position, size and file
 * name. Picture_AddOnPage reuses the slot of an identical path or loads a new one, then appends an
 * element sized from the image. The commands ask through UI(), disable the form, add pictures or
 * colours, redraw and record an undo step.
 */
#include "app/Pictures.h"

#include "model/Scope.h"
#include "model/Undo.h"
#include "model/Utils.h"
#include "platform/Prompts.h"
#include "render/Handles.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

void redraw(Document& d)
{
    ShellHooks::Call(d.Hooks.Page_Redraw);
}
void enable(Document& d, bool on)
{
    ShellHooks::Call(d.Hooks.Form_SetEnabled, on);
}

ViewState::PictureHolder& NewSlot(Document& d)
{
    // Slots count from 1 and slot 0 stays unused, so View.Pic needs PicSlotCount + 1 entries. The
    // returned reference lasts only until View.Pic is resized again.
    d.Counts.PicSlotCount += 1;
    if (d.View.Pic.size() < size_t(d.Counts.PicSlotCount) + 1) d.View.Pic.resize(size_t(d.Counts.PicSlotCount) + 1);
    ViewState::PictureHolder& h = d.View.Pic[size_t(d.Counts.PicSlotCount)];
    h = {};
    return h;
}

QSize ImageSize(const QByteArray& bytes)
{
    QImage img = QImage::fromData(bytes);
    // Bytes that do not decode give 0 × 0, so the element gets no size.
    return img.isNull() ? QSize(0, 0) : img.size();
}

// The file name an element of slot takes for a file called name: the name
// already given to the slot's elements, else name itself unless another
// slot's elements use it (compared case-blind), else name with "_2", "_3" …
// before its extension.
QString SlotFileName(const Document& d, int slot, const QString& name)
{
    QSet<QString> taken;
    for (int i = 1; List_Has(d.PicItem, d.Counts.PictureCount, i); ++i) {
        const PictureItem& e = d.PicItem[size_t(i)];
        if (e.FileName.isEmpty()) continue;
        // The first named element of the same slot decides, so every element of one slot shares
        // one file name.
        if (e.Slot == slot) return e.FileName;
        taken.insert(e.FileName.toLower());
    }
    if (name.isEmpty() || !taken.contains(name.toLower())) return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    // With "logo.png" and "logo_2.png" taken by other slots this gives "logo_3.png"; a name
    // without a dot gets "_2" appended at its end.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1_%2%3").arg(base).arg(n).arg(ext);
        if (!taken.contains(candidate.toLower())) return candidate;
    }
}

// The open dialog for a picture, in the folder of the last picture (else of
// the tournament file); the chosen file is remembered. nullopt on Cancel.
std::optional<QString> AskPictureFile(Document& d, const QString& title)
{
    FileDialogInit init;
    FileDialog_Prepare(init, d.Sv.FilePath[2], d.Sv.FilePath[1]);
    FileDialogRequest req;
    req.Title = title;
    req.Filter = QStringLiteral("ﾋﾟｸﾁｬｰ|*.gif;*.bmp;*.ico;*.wmf;*.jpg;*.jpeg;*.emf|");
    req.InitialPath = Path_Join(init.InitDir, init.FileName);
    std::optional<QString> name = UI().OpenFile(req);
    if (!name || name->isEmpty()) return std::nullopt;
    d.Sv.FilePath[2] = *name;
    return name;
}

PictureItem* NewElement(Document& d, Integer& index)
{
    // A null from List_Append means the list did not grow; index is left as the caller set it.
    PictureItem* e = List_Append(d.PicItem, d.Counts.PictureCount);
    if (!e) return nullptr;
    index = d.Counts.PictureCount;
    *e = PictureItem{};
    e->No = index;
    // A new element starts from a blank PictureItem with No equal to its own index and State "0".
    e->State = QStringLiteral("0");
    return e;
}

}   // namespace

void Picture_AddOnPage(Document& d, const QString& path, Integer frame, Integer page, const QString& kind,
    Integer& index, Single x, Single y)
{
    // A slot is shared only with a file loaded from exactly this path.
    int slot = 0;
    // Only an exact, non-empty Tag match shares a slot; the same file reached through a different
    // path text gets a second slot.
    for (int i = 1; i <= d.Counts.PicSlotCount && size_t(i) < d.View.Pic.size(); ++i)
        if (!d.View.Pic[size_t(i)].Tag.isEmpty() && d.View.Pic[size_t(i)].Tag == path) {
            slot = i;
            break;
        }
    index = 0;
    if (slot == 0) {
        // At 32767 slots no picture is added and index stays 0.
        if (d.Counts.PicSlotCount >= 32767) return;
        // A file that is no readable picture gets neither a slot nor an element.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return;
        QByteArray bytes = f.readAll();
        // The file is read whole and decoded before a slot is made, so an unreadable file leaves
        // no empty slot.
        if (QImage::fromData(bytes).isNull()) return;
        ViewState::PictureHolder& h = NewSlot(d);
        slot = d.Counts.PicSlotCount;
        h.Image = std::move(bytes);
        h.Tag = path;
    }
    // A file name is kept only when the path contains a dot anywhere; otherwise the element gets
    // an empty name and SlotFileName is skipped.
    const QString name = path.contains(QLatin1Char('.')) ? QFileInfo(path).fileName() : QString();
    const QString fileName = name.isEmpty() ? QString() : SlotFileName(d, slot, name);
    // When no element can be appended, a slot loaded just above stays in View.Pic and index stays
    // 0.
    PictureItem* e = NewElement(d, index);
    if (!e) return;
    const QSize px = ImageSize(d.View.Pic[size_t(slot)].Image);
    // Size in twips is pixels × 15: a 200 × 100 image becomes 3000 × 1500.
    e->W = Single(px.width() * TwipsPerImagePixel);
    e->H = Single(px.height() * TwipsPerImagePixel);
    e->Page = page;
    e->Waku = frame;
    // Only the first letter of kind is kept, padded with a space: "P" becomes "P ".
    e->Kind = kind.left(1) + QLatin1Char(' ');
    e->X = x;
    e->Y = y;
    e->FileName = fileName;
    e->Slot = slot;
}

void Picture_Add(
    Document& d, const QString& path, Integer frame, const QString& kind, Integer& index, Single x, Single y)
{
    // A frame number not in the list gives page 0.
    const Integer page = List_Has(d.Waku, d.Counts.WakuCount, frame) ? d.Waku[size_t(frame)].Page : 0;
    Picture_AddOnPage(d, path, frame, page, kind, index, x, y);
}

QString Picture_UnreadableMessage(const QString& path)
{
    return QStringLiteral("画像ファイルを読み込めません。") + QLatin1Char('\n') + QLatin1Char('\n') + path;
}

void 画像の挿入_Click(Document& d)
{
    if (!List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku)) return;
    const std::optional<QString> name = AskPictureFile(d, QStringLiteral("画像の挿入"));
    if (!name) return;
    enable(d, false);
    Integer index = 0;
    Picture_Add(d, *name, d.CurWaku, QStringLiteral("P"), index, d.CurElem.X, d.CurElem.Y);
    // index 0 means nothing was added; the form is re-enabled before the message so the box is not
    // shown over a disabled form.
    if (index == 0) {
        enable(d, true);
        UI().MsgBox(Picture_UnreadableMessage(*name), MsgButtons::OK);
        return;
    }
    const PictureItem& e = d.PicItem[size_t(index)];
    // Unt[0] becomes the outline of the new picture, which Handle3_Set surrounds with its sizing
    // handles while CurElem names the element.
    if (d.View.Unt.empty()) d.View.Unt.resize(1);
    Shape_SetRect(e.X, e.Y, e.W, e.H, d.View.Unt[0]);
    d.CurElem.Kind = e.Kind;
    d.CurElem.ElemNo = index;
    Handle3_Set(d, d.View.Unt[0]);
    redraw(d);
    Undo_Save(d, QStringLiteral("画像の挿入"));
    enable(d, true);
}

void 図貼付_Click(Document& d, const QImage& picture)
{
    if (picture.isNull()) return;
    enable(d, false);
    ViewState::PictureHolder& h = NewSlot(d);
    const int slot = d.Counts.PicSlotCount;
    // The picture is encoded as BMP straight into the new slot's bytes; a pasted picture belongs
    // to no frame and is never shared with another slot.
    QBuffer buf(&h.Image);
    buf.open(QIODevice::WriteOnly);
    picture.save(&buf, "BMP");
    Integer index = 0;
    if (PictureItem* e = NewElement(d, index)) {
        e->X = d.CurElem.X;
        e->Y = d.CurElem.Y;
        e->W = Single(picture.width() * TwipsPerImagePixel);
        e->H = Single(picture.height() * TwipsPerImagePixel);
        e->Page = d.CurPage;
        e->Waku = 0;
        e->Kind = QStringLiteral("P ");
        // Slot 4 gives "img4.bmp"; this name does not go through SlotFileName.
        e->FileName = QStringLiteral("img%1.bmp").arg(slot);
        e->Slot = slot;
        if (!d.View.Unt.empty()) Shape_SetRect(e->X, e->Y, e->W, e->H, d.View.Unt[0]);
    }
    redraw(d);
    Undo_Save(d, QStringLiteral("画像貼付"));
    enable(d, true);
}

void 背景画_Click(Document& d)
{
    const std::optional<QString> name = AskPictureFile(d, QStringLiteral("背景画"));
    if (!name) return;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskPage(d, answer, first, last, QStringLiteral("背景を挿入する"));
    if (answer == ScopeCancel) return;
    enable(d, false);
    bool added = false;
    // Each page in first..last gets its own "W" element at 0, 0 with frame 0; after the first page
    // loads the file, later pages share its slot by path.
    for (Integer p = first; p <= last; ++p) {
        Integer index = 0;
        Picture_AddOnPage(d, *name, 0, p, QStringLiteral("W"), index, 0, 0);
        added = added || index != 0;
    }
    // The message appears only when the range held pages and none of them got the picture.
    if (!added && first <= last) {
        enable(d, true);
        UI().MsgBox(Picture_UnreadableMessage(*name));
        return;
    }
    redraw(d);
    Undo_Save(d, QStringLiteral("背景画挿入"));
    enable(d, true);
}

void 背景色_Click(Document& d)
{
    const std::optional<int32_t> colour = UI().ColorDialog(int32_t(d.View.用紙.BackColor));
    if (!colour) return;
    Integer answer = 0, first = 0, last = 0;
    Scope_AskPage(d, answer, first, last, QStringLiteral("背景色を挿入する"));
    if (answer == ScopeCancel) return;
    enable(d, false);
    // The paper colour changes whatever range was chosen; only the frames on pages first to last
    // take the colour.
    d.View.用紙.BackColor = *colour;
    for (int i = 1; List_Has(d.Waku, d.Counts.WakuCount, i); ++i) {
        WakuRec& w = d.Waku[size_t(i)];
        if (w.Page >= first && w.Page <= last) w.BackColor = *colour;
    }
    redraw(d);
    Undo_Save(d, QStringLiteral("背景色"));
    enable(d, true);
}
