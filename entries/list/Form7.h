// The player list window 選手一覧(チーム一覧): a thin dialog over the list
// logic of entries/list/PlayerList.h, which outlives the window. The main
// window's side (its launcher, the list store it keeps for the run and the
// undo call-backs) is app/Form1PlayerList.cpp.
#pragma once

#include "entries/list/PlayerList.h"
#include "platform/ClosingDialog_qt.h"

#include <QPointer>
#include <array>
#include <functional>

class Form3;
class FormR;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QToolButton;
class QAction;

// What the list window asks of the main window that opened it; each call is
// empty for a list window without one.
struct Form7Shell {
    // The seed entry window takes (true) or gives back (false) list rows by
    // number: the chart's undo and redo wait meanwhile.
    std::function<void(bool)> HoldList;
    // Rows are held: the list window waits.
    std::function<bool()> ListRowsHeld;
    // A registered tool window of the list (the affiliation entry window) loads.
    std::function<void(QWidget*, const QString&)> ToolWinOpened;
};

class Form7 : public ClosingDialog {
public:
    Form7(Document& d, PlayerList& list, QWidget* parent = nullptr);

    Form7Shell Shell;

    // Sets the grid up and fills it from the list store.
    void Form_Load();
    // Copies the list's state onto the widgets.
    void Sync();

    void CmdSheedDown_Click();
    void CmdDownAll_Click();
    void CmdUndo_Click();
    // The input windows of the menu 入力補助 (Form7Windows.cpp).
    void CmdSheed_Click();
    void CmdSyozoku_Click();
    void CmdSort_Click();     // 並替1
    void CmdSortSd_Click();   // 並替2
    void CmdImport_Click();   // 名簿を開く: the roster import window
    void DataSave_Click();    // ｴｸｽﾎﾟｰﾄ
    QPointer<FormR> FormR_;   // the import window while it is loaded

    PlayerList& L;
    QTableView* NameGrid = nullptr;   // over the platform grid (platform/GridView_qt.h)
    QLineEdit* Text2 = nullptr;       // the in-cell editor
    QLineEdit* Text3 = nullptr;       // takes Tab out of the grid
    QLabel* Label1 = nullptr;
    QToolButton *CmdImport = nullptr, *CmdDel = nullptr, *CmdSort = nullptr, *CmdSortSd = nullptr,
                *CmdSheedDown = nullptr, *CmdDownAll = nullptr, *CmdAllUp = nullptr, *CmdUndo = nullptr;
    QAction *DataSave = nullptr, *CmdSyozoku = nullptr, *CmdSheed = nullptr, *エラーログ = nullptr;
    // The row menu 行編集 (on a No cell) and the heading menu 見出し.
    QMenu *行編集 = nullptr, *空白行挿入 = nullptr, *見出し = nullptr;
    QAction *行のコピー = nullptr, *行の貼付 = nullptr, *行の移動 = nullptr, *この行の上に移動 = nullptr,
            *この行の下に移動 = nullptr, *行の削除 = nullptr, *行の上に挿入 = nullptr, *行の下に挿入 = nullptr;
    QAction *昇順ソート = nullptr, *降順ソート = nullptr, *特定文字削除 = nullptr, *文字の置換え = nullptr,
            *No振直し = nullptr, *列削除 = nullptr;
    // Runs a command of the list logic and shows its result.
    void Run(void (PlayerList::*command)());

protected:
    // Puts the grid into the list store, the import window closed first.
    bool Form_Unload() override;
    void mousePressEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildListMenus();   // Form7Menus.cpp
    void rowMenuPopup(const QPoint& global);
    void headingRelease(QMouseEvent* e);
    void syncHeadings();
    void syncEditor();
    Form3* affiliationWindow() const;
    void gridMouseDown(QMouseEvent* e);
    bool gridKey(QKeyEvent* e);
    bool editorKey(QKeyEvent* e);
    Document& d_;
    bool syncing_ = false;
    bool waitCursor_ = false;
    int fittedRows_ = -1;   // the rows the columns were last fitted to
};
