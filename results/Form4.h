// The result detail window 詳細入力: a thin modal dialog over
// results/DetailGrid.h. The opener sets DetailCaller (8 the result window's
// current row, 1 the detail under the mouse on the page) and, for 8, hands
// over the result window, whose grid the automatic update writes into.
#pragma once

#include "results/DetailGrid.h"
#include "results/Form8.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

class Form4 : public QDialog {
public:
    Form4(Document& d, Form8* results, QWidget* parent = nullptr);

    void Form_Load();
    void CmdOK_Click();
    void Form_Resize();
    // Copies the state onto the widgets.
    void Sync();

    Form4State s;
    // Opens the detail prefixes dialog modally; set by the main window.
    std::function<void()> OpenPrefixes;
    // Called once 更新 has written the detail.
    std::function<void()> Applied;

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QTableView* MSFlexGrid1 = nullptr;
    GridModel* Model = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* CmdOK = nullptr;
    QAction *名前欄を表示 = nullptr, *試合結果も自動更新する = nullptr, *団体付加文字 = nullptr;
    QMenu *行編集 = nullptr, *行の貼付 = nullptr, *空白行挿入 = nullptr;
    QAction *行の削除 = nullptr, *行の切取 = nullptr, *行のコピー = nullptr;
    QAction *この行の上に貼付 = nullptr, *この行の下に貼付 = nullptr, *この行の上に挿入 = nullptr,
            *この行の下に挿入 = nullptr;
    QWidget* Body = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void readEditor();
    bool gridKey(QKeyEvent* e);
    bool editorKey(QKeyEvent* e);
    void gridMouseDown(QMouseEvent* e);
    void rowCommand(const std::function<void()>& command);
    Document& d_;
    QPointer<Form8> results_;
    bool syncing_ = false;
};
