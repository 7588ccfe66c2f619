// The score marks window ﾏｰｸ一覧: a thin modeless dialog over
// results/ScoreMarks.h, owned by the result entry window, whose score editor
// a double-clicked mark fills.
#pragma once

#include "platform/ClosingDialog_qt.h"
#include "results/ScoreMarks.h"

class Form8;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

class FormQ : public ClosingDialog {
public:
    FormQ(Document& d, Form8* owner);

    void Form_Load();
    void マーク登録_Click();
    void CmdAdd_Click();
    void List1_DblClick();
    void 削除_Click();
    // Copies the state onto the widgets.
    void Sync();

    FormQState q;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CmdAdd = nullptr;
    QListWidget* List1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QAction *マーク登録 = nullptr, *削除 = nullptr;
    QMenu* 右ボタン = nullptr;

protected:
    // Writes the list back to the marks.
    bool Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Document& d_;
    Form8* owner_;
    bool syncing_ = false;
};
