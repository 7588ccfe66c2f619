// The result entry window 試合結果入力: a thin modeless dialog over the
// procedures of results/ResultGrid.h, ResultEdit.h, ResultCommit.h and
// ResultWindow.h, its grid and score editor those of results/ResultGridView.h.
#pragma once

#include "platform/ClosingDialog_qt.h"
#include "results/ResultGridView.h"
#include "results/ResultWindow.h"

#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTableView;

class Form8 : public ClosingDialog {
public:
    explicit Form8(Document& d, QWidget* parent = nullptr);

    // Opening for the current frame; false when the window closes again at once.
    bool Form_Load();
    void Form_Resize();
    void CmdOK_Click();
    void ListFight_Click(int index);
    // Copies the state onto the widgets.
    void Sync();

    Form8State s;
    // Opens the result detail window for the current row (modal); set by the
    // main window.
    std::function<void()> OpenDetail;

    QTableView* MSFlexGrid1 = nullptr;
    GridModel* Model = nullptr;
    QComboBox* ListFight = nullptr;
    QPushButton *CmdOK = nullptr, *cmdUpdt = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel1 = nullptr;
    QAction *一覧出力 = nullptr, *全データエクスポート = nullptr, *sukima = nullptr, *全データインポート = nullptr;
    QAction *選手一覧へ送る = nullptr, *結果を共有する = nullptr, *マーク一覧 = nullptr;
    QWidget* Body = nullptr;

protected:
    // The pending results' question and the window's state put away; the
    // score marks window closes first.
    bool Form_Unload() override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // A menu command or button on the state: the editor's text read first,
    // the widgets shown afterwards.
    void run(const std::function<void()>& command);
    bool gridKey(QKeyEvent* e);
    bool editorKey(QKeyEvent* e);
    // The cell (state row, column) under a viewport point; false off the cells.
    void readEditor();
    Document& d_;
    bool syncing_ = false;
};
