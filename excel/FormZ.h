// The league-import window FormZ "リーグ戦読込": a thin modeless window over
// excel/LeagueImport.h. Not a registered tool window.
#pragma once

#include "excel/LeagueImport.h"
#include "model/Document.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class FormZ : public QDialog {
public:
    FormZ(Document& d, QWidget* parent = nullptr);

    void Form_Load();
    // Runs the import; the window closes when the bracket was built.
    void CmdLeague_Click();

    FormZState s;
    QPushButton* CmdLeague = nullptr;
    QCheckBox* ChkSort = nullptr;
    QLabel* Label1[4] = {};

private:
    Document& d_;
};
