// The text content editor 内容編集: a thin modal dialog over
// results/TextContent.h. The opener copies the text into HitText and the
// element into CurElem; closing it without OK changes nothing.
#pragma once

#include "platform/RichTextBox_qt.h"
#include "results/TextContent.h"

#include <QDialog>
#include <array>
#include <functional>

class QPushButton;
class QRadioButton;
class QTextEdit;

class FormI : public QDialog {
public:
    explicit FormI(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    void CmdOK_Click();

    FormIState s;
    // Called once OK has applied the change (the main window comes forward).
    std::function<void()> Applied;

    QTextEdit* RTextBox1 = nullptr;
    std::array<QRadioButton*, 3> Opt{};   // 1 縦, 2 横
    QPushButton* CmdOK = nullptr;
    QtRichTextBox& Editor() { return editor_; }

private:
    Document& d_;
    QtRichTextBox editor_;
};
