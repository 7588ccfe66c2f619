// The word palette FormL "単語挿入": a thin window over dialogs/WordLists.h.
// Three word lists in multi-selection (a click toggles a word), the add
// panel, the list pop-up List編集, the placement options and the Drag button
// whose drag the page takes as "CmdDrag". Words move between the lists by an
// Alt drag of the program's own private drag type ("List1,k").
#pragma once

#include "dialogs/WordLists.h"
#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <array>
#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QStatusBar;

// A word list that takes the words dragged from the palette's lists.
class WordListBox : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void(int from)> Dropped;
    // A button going down: true when the palette took the press itself.
    std::function<bool(QMouseEvent*)> Pressed;
    // A button gone up, after the list has set its selection.
    std::function<void()> Released;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

// The input box of a new word; a word dragged from a list comes back here.
class WordInputBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    std::function<void(int from)> Dropped;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class FormL : public ClosingDialog {
public:
    explicit FormL(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    void CmdAdd_Click(int index);
    void CmdDel_Click();
    void CmdSelect_Click();
    void CmdRelease_Click();
    void ChkExclusive_Click();
    void ChkNoLf_Click();
    void SoroeOpt_Click(int index);
    // A button down or up on list k (button 1 left, 2 right; shift with
    // Alt = 4); false when the press is the palette's own (menu, drag).
    bool List1_MouseDown(int index, int button, int shift);
    void List1_MouseUp(int index);
    // A word of list `from` dropped on list `index` or on the input box.
    void List1_DragDrop(int index, int from);
    void Text1_DragDrop(int from);
    void 昇順ソート_Click();
    void 降順ソート_Click();
    void 貼付_Click();
    void CmdFont_Click();
    void CmdDrag_Click();
    // Word files: save, the open panel, its destination, open and cancel.
    void CmdSave_Click();
    void CmdOpen_Click();
    void Option_Click(int index);
    void CmdFileOpen_Click();
    void CmdCancel_Click();
    // The lists as the widgets show them are stored into WordList (also
    // before the main window writes the settings file).
    void StoreWords();
    // What a drop of CmdDrag's drag hands to the page.
    WordPalette Choice() const;
    // Copies the working state onto the widgets.
    void Sync();

    FormLState s;

    QPushButton* CmdOpen = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdFont = nullptr;
    QPushButton* CmdDel = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    WordInputBox* Text1 = nullptr;
    std::array<QPushButton*, 4> CmdAdd{};   // 1..3
    std::array<WordListBox*, 4> List1{};    // 1..3
    QPushButton* CmdSelect = nullptr;
    QPushButton* CmdRelease = nullptr;
    QCheckBox* ChkExclusive = nullptr;
    QGroupBox* Frame2 = nullptr;
    std::array<QRadioButton*, 4> Option{};   // 0..3
    QPushButton* CmdFileOpen = nullptr;
    QPushButton* CmdCancel = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 6> SoroeOpt{};   // 0..5
    QCheckBox* ChkNoLf = nullptr;
    QPushButton* CmdDrag = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenu* List編集 = nullptr;
    QAction* 昇順ソート = nullptr;
    QAction* 降順ソート = nullptr;
    QAction* 貼付 = nullptr;

protected:
    // Keeps the words and sets the main window's hint; never refuses.
    bool Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fromWidgets(int k);
    Document& d_;
    QButtonGroup* options_ = nullptr;
    QButtonGroup* destinations_ = nullptr;
};
