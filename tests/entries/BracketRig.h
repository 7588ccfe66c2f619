// Test helper: a started main window with a new bracket made through the
// basic settings window, and the flush of windows closed since.
#pragma once

#include "support/MainWindowRig.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

inline void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct BracketRig : MainWindowRig {
    explicit BracketRig(int entries)
    {
        w->Cmd基本->click();
        auto* setup = w->findChild<QDialog*>("Form2");
        setup->findChild<QLineEdit*>("TxtEntry")->setText(QString::number(entries));
        setup->findChild<QPushButton*>("CmdOK")->click();
        FlushDeletes();
    }
};
