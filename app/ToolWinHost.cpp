#include "app/ToolWinHost.h"

#include <QDialog>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

ToolWinRect PlaceOf(const QWidget* w)
{
    const double k = ToolWinHost::TwipsPerPixel;
    return {Single(w->x() * k), Single(w->y() * k), Single(w->width() * k), Single(w->height() * k)};
}

int Px(Single twips)
{
    return int(std::lround(twips / ToolWinHost::TwipsPerPixel));
}

}   // namespace

ToolWinHost::ToolWinHost(Document& d, Form1State& s, QWidget* owner, std::function<void()> sync)
    : d_(d), s_(s), owner_(owner), sync_(std::move(sync))
{}

ToolWinHost::~ToolWinHost()
{
    for (const auto& e : open_)
        for (const auto& c : e->Links) QObject::disconnect(c);
}

void ToolWinHost::Launcher_Set(const QString& name, Launcher make)
{
    for (auto& [n, l] : launchers_)
        if (n == name) {
            l = std::move(make);
            return;
        }
    launchers_.emplace_back(name, std::move(make));
}

QWidget* ToolWinHost::Make(const QString& name) const
{
    for (const auto& [n, l] : launchers_)
        if (n == name && l) return l();
    return nullptr;
}

std::shared_ptr<ToolWinHost::Entry> ToolWinHost::entry(const QString& name) const
{
    for (const auto& e : open_)
        if (e->Name == name && !e->Closed && e->W) return e;
    return nullptr;
}

QWidget* ToolWinHost::Find(const QString& name) const
{
    const auto e = entry(name);
    return e ? e->W.data() : nullptr;
}

void ToolWinHost::Opened(QWidget* w, const QString& name)
{
    if (!w) return;
    auto e = std::make_shared<Entry>();
    e->Name = name;
    e->W = w;
    // The window's own size, as it would open, unless the registry has one.
    if (!w->testAttribute(Qt::WA_Resized)) w->adjustSize();
    ToolWinRect r = PlaceOf(w);
    const QScreen* screen = owner_ && owner_->screen() ? owner_->screen() : nullptr;
    const QSize area = screen ? screen->size() : QSize(1920, 1080);
    ToolWin_Opened(d_, s_, name, r, Single(area.width() * TwipsPerPixel), Single(area.height() * TwipsPerPixel));
    w->move(Px(r.Left), Px(r.Top));
    w->resize(std::max(1, Px(r.Width)), std::max(1, Px(r.Height)));
    e->Place = PlaceOf(w);
    // The place is read while the window is still there; a window destroyed
    // without closing first gives the place it had when it opened.
    if (auto* dlg = qobject_cast<QDialog*>(w))
        e->Links.push_back(QObject::connect(dlg, &QDialog::finished, owner_, [this, e] { closed(e); }));
    e->Links.push_back(QObject::connect(w, &QObject::destroyed, owner_, [this, e] { closed(e); }));
    open_.push_back(e);
    if (sync_) sync_();
}

void ToolWinHost::closed(const std::shared_ptr<Entry>& e)
{
    if (e->Closed) return;
    e->Closed = true;
    for (const auto& c : e->Links) QObject::disconnect(c);
    if (e->W) e->Place = PlaceOf(e->W);
    ToolWin_Closed(d_, s_, e->Name, e->Place);
    open_.erase(std::remove(open_.begin(), open_.end(), e), open_.end());
    if (sync_) sync_();
}

bool ToolWinHost::Show(const QString& name)
{
    QWidget* w = Make(name);
    if (!w) return false;
    w->setAttribute(Qt::WA_DeleteOnClose);
    Opened(w, name);
    if (auto* dlg = qobject_cast<QDialog*>(w)) dlg->setModal(false);
    else w->setWindowModality(Qt::NonModal);
    w->show();
    return true;
}

void ToolWinHost::Unload(const QString& name)
{
    const auto e = entry(name);
    if (!e) return;
    QPointer<QWidget> w = e->W;
    // The window closes as its own close box would close it; the registry
    // learns it at once even when the window takes the close no further.
    w->close();
    closed(e);
    if (w) {
        w->hide();
        w->deleteLater();
    }
}

ToolWinSet ToolWinHost::Set()
{
    ToolWinSet set;
    for (const auto& [name, make] : launchers_) {
        const Integer i = ToolWin_Index(name);
        if (i <= 0 || i > 50 || !make) continue;
        const QString n = name;
        set.Show[size_t(i)] = [this, n] { Show(n); };
        set.Unload[size_t(i)] = [this, n] { Unload(n); };
    }
    // A window opened without a launcher still closes when the selection
    // it shows is gone; it cannot be shown again.
    for (const auto& e : open_) {
        const Integer i = ToolWin_Index(e->Name);
        if (i <= 0 || i > 50 || set.Unload[size_t(i)]) continue;
        const QString n = e->Name;
        set.Unload[size_t(i)] = [this, n] { Unload(n); };
    }
    return set;
}
