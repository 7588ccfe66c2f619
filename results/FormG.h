// The detail prefixes dialog 結果詳細の試合順付加: a thin modal dialog over
// results/DetailPrefixes.h. The check box takes effect at once; OK stores the
// labels, or keeps the dialog open on a faulty line.
#pragma once

#include "platform/RichTextBox_qt.h"
#include "results/DetailPrefixes.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

class FormG : public QDialog {
public:
    explicit FormG(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    void Chk付加_Click();
    void CmdOK_Click();

    QTextEdit* Txt試合順 = nullptr;
    QCheckBox* Chk付加 = nullptr;
    QPushButton* CmdOK = nullptr;
    QLabel* Label1 = nullptr;

private:
    Document& d_;
    QtRichTextBox editor_;
};
