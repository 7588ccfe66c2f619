// The contents of a list or combo box as window logic sees them: the items
// with their data values, the text shown, the chosen position and whether the
// box is enabled. A window copies it to and from its widget.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct ListModel {
    QStringList Items;
    std::vector<int> ItemData;
    QString Text;
    int ListIndex = -1;
    bool Enabled = true;

    void Clear()
    {
        Items.clear();
        ItemData.clear();
        Text.clear();
        ListIndex = -1;
    }
    void AddItem(const QString& text, int data = 0)
    {
        Items << text;
        ItemData.push_back(data);
    }
    int Count() const { return int(Items.size()); }
    // The first position whose data value is v; -1 when none has it.
    int FindData(int v) const
    {
        for (size_t i = 0; i < ItemData.size(); ++i)
            if (ItemData[i] == v) return int(i);
        return -1;
    }
    // Chooses position i: its text becomes the box's text.
    void Choose(int i)
    {
        if (i < 0 || i >= Count()) return;
        ListIndex = i;
        Text = Items[i];
    }
};
