// Menu items and buttons whose window or command is not part of the program
// yet: present and disabled whatever the window's state allows.
#pragma once

#include <QObject>
#include <QVariant>

inline constexpr const char* PendingProperty = "qxPending";

template <class T> T* pending(T* item)
{
    item->setProperty(PendingProperty, true);
    item->setEnabled(false);
    return item;
}

inline bool isPending(const QObject* o)
{
    return o->property(PendingProperty).toBool();
}
