// The error log window エラーログ: the clash report of the last 並替2, one
// line per paragraph, in a rich text box that nothing reads back.
#pragma once

#include <QDialog>

class QTextEdit;

class Form10 : public QDialog {
public:
    Form10(const QString& errLogText, QWidget* owner);
    QTextEdit* Text1 = nullptr;
};

// The report's lines are joined by CR; each becomes a paragraph.
QString ErrLog_Paragraphs(const QString& errLogText);
