/*
 * Keeps a registry of open tool windows in d.View.FormOpen, indexed by the number that
 * ToolWin_Index takes from a window's name: 0 closed, 1 open, 2 closed by a refresh. Loading and
 * unloading a window restore and store its place in d.Sv.FormGeometry and block or free the two
 * open commands. A refresh first unloads the windows tied to the selection, setting them to 2,
 * then shows again those that the change code picks. Any still at 2 then fall back to 0.
 */
#include "shell/ToolWin.h"

#include "shell/MenuState.h"
#include "model/StaticTables.h"

namespace {

// Both open commands are always switched together, so the menu item and the button never disagree.
void OpenCommands_Set(Form1State& s, bool on)
{
    s.開く.Enabled = on;
    s.CmdOpn.Enabled = on;
}

// Any nonzero flag counts, so a window at 2 in the middle of a refresh still blocks opening.
bool AnyOpen(const Document& d)
{
    for (Integer f : d.View.FormOpen)
        if (f != 0) return true;
    return false;
}

// Index Fmcnt itself is accepted. Only a negative index, one above Fmcnt, or one past the stored
// records gives null.
FormGeometryRec* Geometry(Document& d, Integer i)
{
    if (i < 0 || i > d.Sv.Fmcnt || size_t(i) >= d.Sv.FormGeometry.size()) return nullptr;
    return &d.Sv.FormGeometry[size_t(i)];
}

// Window indexes.
constexpr Integer F5 = 5, F6 = 6, F8 = 8, FC = 12, FD = 13, FH = 17, FK = 20, FT = 29, FU = 30, FW = 32, FX = 33;

}   // namespace

Integer ToolWin_Index(const QString& windowName)
{
    if (!windowName.startsWith(QLatin1String("Form"))) return 0;
    const QStringList& suffix = FormSuffix();
    // The search starts at position 1, so entry 0 of FormSuffix never matches. Both a miss and an
    // unregistered name fall back to slot 0.
    const int i = suffix.indexOf(windowName.mid(4), 1);
    return i < 0 ? 0 : i;
}

void ToolWin_Opened(
    Document& d, Form1State& s, const QString& windowName, ToolWinRect& place, Single screenWidth, Single screenHeight)
{
    const Integer i = ToolWin_Index(windowName);
    d.View.FormOpen[size_t(i)] = 1;
    if (FormGeometryRec* g = Geometry(d, i)) {
        if (g->Left < 0) g->Left = 0;
        if (g->Top < 0) g->Top = 0;
        // The side was clamped to 0 above. A remembered side beyond the screen leaves the place
        // the caller passed in.
        if (g->Left <= screenWidth) place.Left = g->Left;
        if (g->Top <= screenHeight) place.Top = g->Top;
        // A zero or negative remembered size leaves the window's own size.
        if (g->Height > 0) place.Height = g->Height;
        if (g->Width > 0) place.Width = g->Width;
    }
    OpenCommands_Set(s, false);
}

void ToolWin_Closed(Document& d, Form1State& s, const QString& windowName, const ToolWinRect& place)
{
    const Integer i = ToolWin_Index(windowName);
    d.View.FormOpen[size_t(i)] = 0;
    // Another file may be opened only when no tool window still shows the
    // current document.
    if (!AnyOpen(d)) OpenCommands_Set(s, true);
    if (FormGeometryRec* g = Geometry(d, i)) *g = {place.Left, place.Top, place.Width, place.Height};
}

void ToolWin_CloseForRefresh(Document& d, const ToolWinSet& w, Integer i)
{
    // Only open windows are unloaded. Unload runs ToolWin_Closed, which writes 0, so the 2 must be
    // written after it.
    if (i < 0 || i > 50 || d.View.FormOpen[size_t(i)] != 1) return;
    if (w.Unload[size_t(i)]) w.Unload[size_t(i)]();
    d.View.FormOpen[size_t(i)] = 2;
}

void ToolWin_Reopen(Document& d, const ToolWinSet& w, Integer i)
{
    // Only windows this refresh closed are shown. Show runs ToolWin_Opened, which sets the flag
    // back to 1.
    if (i < 0 || i > 50 || d.View.FormOpen[size_t(i)] != 2) return;
    if (w.Show[size_t(i)]) w.Show[size_t(i)]();
}

void ToolWins_Refresh(Document& d, Form1State& s, const ToolWinSet& w, const QString& code)
{
    for (Integer i : {F5, FC, FD, FK, FT}) ToolWin_CloseForRefresh(d, w, i);
    if (code == QLatin1String("W")) {
        for (Integer i : {F6, F8, FW, FU, FX, FH}) {
            if (i == F8) {
                // The result window unloads on the frame and page it showed.
                const Integer waku = d.CurWaku, page = d.CurPage;
                d.CurWaku = d.PrevWaku;
                d.CurPage = d.PrevPage;
                ToolWin_CloseForRefresh(d, w, i);
                d.CurWaku = waku;
                d.CurPage = page;
            } else {
                ToolWin_CloseForRefresh(d, w, i);
            }
        }
        for (Integer i : {F6, FW, FK}) ToolWin_Reopen(d, w, i);
        // The result windows return only for an existing current frame with entries. Otherwise
        // they stay at 2 and are cleared below.
        if (List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku) && d.Waku[size_t(d.CurWaku)].EntryCount != 0)
            for (Integer i : {F8, FX, FU, FH}) ToolWin_Reopen(d, w, i);
        CommandButton_Enabled_Set(d, s);
    } else if (code == QLatin1String("N")) {
        for (Integer i : {FC, FD}) ToolWin_Reopen(d, w, i);
    } else if (code == QLatin1String("L")) {
        for (Integer i : {FK, FT}) ToolWin_Reopen(d, w, i);
    } else if (code == QLatin1String("GL")) {
        ToolWin_Reopen(d, w, FT);
    } else if (code == QLatin1String("GC")) {
        ToolWin_Reopen(d, w, F5);
    }
    for (Integer& f : d.View.FormOpen)
        if (f == 2) f = 0;
    // Windows closed for good by the refresh may leave File > Open free again.
    if (!AnyOpen(d)) {
        s.開く.Enabled = true;
        s.CmdOpn.Enabled = true;
    }
}
