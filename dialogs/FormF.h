// The text insert and edit dialog FormF: a thin window over the procedures
// of dialogs/TextDialog.h. The opener sets d.EditTarget (and, for an edit,
// the hit test's CurElem and HitText), then creates the window, calls
// Form_Load and shows it modally; closing it without OK changes nothing.
#pragma once

#include "shell/ToolWin.h"
#include "dialogs/TextDialog.h"
#include "model/Document.h"
#include "platform/ClosingDialog_qt.h"
#include "platform/RichTextBox_qt.h"

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QAction;

class FormF : public ClosingDialog {
public:
    explicit FormF(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    // Shows the whole editor text in font p of the font table.
    void Rtxt_Preview(Integer& p);
    void Opt縦横_Click(int index);
    void CmdFont_Click();
    void CmdOK_Click();
    void コメントを開く_Click();
    void コメントを保存_Click();
    // Copies the working state onto the widgets.
    void Sync();

    FormFState s;
    // The windows the unload may close and show again (the match-card
    // window), asked for when the dialog unloads.
    std::function<ToolWinSet()> ToolWins;
    // Called once the dialog has applied its change and closes (the main
    // window brings itself to the front).
    std::function<void()> Applied;

    QTextEdit* RTextBox1 = nullptr;
    QPushButton* CmdFont = nullptr;
    std::array<QRadioButton*, 3> Opt縦横{};   // 1..2
    QComboBox *Cmb文字間 = nullptr, *Cmb行間 = nullptr;
    std::array<QLabel*, 2> Label6{};
    std::array<QRadioButton*, 6> SoroeOpt{};
    std::array<QRadioButton*, 4> Opt位置{};
    QLineEdit *TxtX = nullptr, *TxtY = nullptr;
    QPushButton* CmdOK = nullptr;
    QAction *コメントを開く = nullptr, *コメントを保存 = nullptr;

    // The editor as the logic sees it.
    QtRichTextBox& Editor() { return editor_; }

protected:
    // The match-card window shown again for new match numbers; nothing of
    // the editor is applied.
    bool Form_Unload() override;

private:
    // Copies what the user changed on the widgets into the working state.
    void Read();
    Document& d_;
    QtRichTextBox editor_;
};
