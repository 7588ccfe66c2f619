// The name and affiliation editor's logic (選手・所属名 編集): the four texts
// of one name row of the current frame (number, name, affiliation without its
// parentheses, other text), the boxes' vertical layout by their line counts,
// Enter moving on from box to box, and the steps "→次 " and "←前" that store
// the row and show the next or previous one with the outline over its box.
// The window (FormC) shows this state and passes its events in.
#pragma once

#include "model/Document.h"

#include <array>

class NameEditor {
public:
    explicit NameEditor(Document& d) : d(d) {}

    Document& d;
    Integer CurRow = 0;                 // the row shown, 1 .. the frame's entry count
    Integer CurBox = 0;                 // its name box in OnItem (0: none)
    std::array<QString, 5> Text;        // Text1(1..4)
    std::array<QString, 5> ResetText;   // as the row was last shown
    Integer KeyMode = 0;                // 13 after a plain Enter in a box
    bool CmdCancelEnabled = false;
    bool Enabled = true;
    QString Label2;

    // Layout in twips: boxes 1..4 and their labels, the hint, the buttons.
    std::array<int, 5> BoxTop{}, BoxHeight{}, LabelTop{};
    int Label2Top = 0, ButtonTop = 0, WindowHeight = 0;
    static constexpr int Label2Height = 375, ButtonHeight = 350, LineHeight = 350;

    // Opening over the name box of the last hit (HitLine).
    void Form_Load();
    void Form_Unload();
    void NameRow_Load(Integer row);
    void NameRow_Layout();
    void NameRow_Reset();
    // Stores the row, lays the frame out again, redraws and records.
    void NameRow_Save();
    // The store alone: the four texts, the box state and the re-layout.
    void NameRow_Store();
    void CmdNext_Click();
    void CmdBack_Click();
    void CmdCancel_Click() { NameRow_Reset(); }
    // key: 13 Enter; shift: 1 Shift, 2 Ctrl, 4 Alt.
    void Text1_KeyDown(int index, int key, int shift);
    // Box index now holds text. Returns the box to take the focus next
    // (index + 1, 5 for "→次 "), or 0 to stay.
    int Text1_Change(int index, const QString& text);
    // Shows the code page 932 code of each character in a message box.
    static void Text_ShowCharCodes(const QString& text);

    // The live text of column i (1..4) of the current row, or null.
    TextItem* RowText(int i) const;

private:
    void layout(const std::array<int, 5>& lines);
    void step(int delta);
};
