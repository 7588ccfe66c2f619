// The seed entry window FormO "ｼｰﾄﾞ入力": a thin window over
// entries/dialogs/SeedEntry.h, opened by the list window's ｼｰﾄﾞ入力. While it
// is open the list window is disabled and the list may not be replaced
// (HoldList), since the window links its rows to list row numbers.
#pragma once

#include "entries/dialogs/SeedEntry.h"
#include "platform/ClosingDialog_qt.h"

#include <functional>

class PlayerList;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;
class QToolButton;

class FormO : public ClosingDialog {
public:
    // list: the list logic whose grid the window reads and writes.
    FormO(Document& d, PlayerList& list, QWidget* parent = nullptr);

    void Form_Load();
    void Sync();
    void CmdSheedUpdt_Click();

    SeedEntry S;
    PlayerList& L;
    QLabel* Label1 = nullptr;
    QTableView *MSFlexGrid1 = nullptr, *MSFlexGrid2 = nullptr;   // over the platform grid
    QPushButton* CmdSheedUpdt = nullptr;
    QToolButton *CmdSheedSet = nullptr, *CmdBack = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // Called with true at loading and false at closing: while the window is
    // open it holds list rows by number, and nothing else may replace the list.
    std::function<void(bool)> HoldList;
    // Called after the window closed, by any route.
    std::function<void()> Closed;
    // Called after シードﾞ更新 wrote the seeds (the list window shows them).
    std::function<void()> Updated;

protected:
    // Gives the list rows back: the list window and the held commands.
    bool Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fill(QTableView* t, const FlexGrid& g, int rowHeight);
    bool gridMouse(QTableView* t, QEvent* e);
    Document& d_;
    bool afterDouble_ = false;   // the release that ends a double-click is no click
    bool dragging_ = false;      // a press on a seed row, not yet a drag
    QPoint pressAt_;
};
