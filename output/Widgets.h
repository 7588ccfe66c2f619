// Copying the window logic's list contents into and out of Qt widgets.
#pragma once

#include "output/ListModel.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

// Puts the list model into a combo box without firing its signals.
inline void ListModel_Show(const ListModel& m, QComboBox* box)
{
    QSignalBlocker block(box);
    bool same = box->count() == m.Count();
    for (int i = 0; same && i < m.Count(); ++i)
        same = box->itemText(i) == m.Items[i] && box->itemData(i).toInt() == m.ItemData[size_t(i)];
    if (!same) {
        box->clear();
        for (int i = 0; i < m.Count(); ++i) box->addItem(m.Items[i], m.ItemData[size_t(i)]);
    }
    int idx = m.ListIndex >= 0 && m.ListIndex < m.Count() && m.Items[m.ListIndex] == m.Text
        ? m.ListIndex
        : int(m.Items.indexOf(m.Text));
    box->setCurrentIndex(idx);
    if (box->isEditable()) box->setEditText(m.Text);
    else if (idx < 0 && !m.Text.isEmpty()) box->setPlaceholderText(m.Text);
    box->setEnabled(m.Enabled);
}

inline void ListModel_Show(const ListModel& m, QListWidget* list)
{
    QSignalBlocker block(list);
    if (list->count() != m.Count()) {
        list->clear();
        list->addItems(m.Items);
    }
    list->setCurrentRow(m.ListIndex);
    list->setEnabled(m.Enabled);
}
