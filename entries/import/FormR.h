// The roster import window 選手インポート: a thin window over the import
// logic of entries/import/RosterImport.h, shown modeless over the player
// list window, hidden after an import and unloaded when the user closes it.
#pragma once

#include "entries/import/RosterImport.h"
#include "platform/ClosingDialog_qt.h"

#include <QLabel>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class QToolButton;
class QWidget;

// The private type of a preview column dragged onto a target; the payload
// names the source control.
extern const QString ImportColumnMime;   // "application/x-quillox-import-column"

class FormR;

// A target box: shows its assignment and takes only the preview's column drags.
class ImportTarget : public QLabel {
public:
    ImportTarget(FormR* owner, int index);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    FormR* owner_;
    int index_;
};

class FormR : public ClosingDialog {
public:
    FormR(Document& d, PlayerList& list, QWidget* owner);

    RosterImport R;

    // The public entry: the file dialog, then the window shown for a known kind.
    void CmdOpen_Click();
    void List1_Click(int index);
    void DBOK_Click();
    void CmdDel_Click(int i);
    // A drop on target i whose payload names the source control.
    void TxtIX_DragDrop(int i, const QString& source);
    // Copies the logic's state onto the widgets.
    void Sync();

    // Run after a finished import (the list window shows its new rows).
    std::function<void()> AfterImport;

    QPushButton* CmdOpen = nullptr;
    QLabel* Label3 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* StatusBar1 = nullptr;
    QWidget* Frame2 = nullptr;
    QTableView* MSFlexGrid1 = nullptr;   // the preview, over the platform grid
    std::array<ImportTarget*, 7> TxtIX{};
    std::array<QToolButton*, 7> Cmddel{};
    QCheckBox* Check1 = nullptr;
    QWidget* Frame4 = nullptr;
    QLineEdit* NoImp = nullptr;
    QCheckBox* NextCheck = nullptr;
    QPushButton* DBOK = nullptr;

protected:
    // Keeps the settings for the next import.
    bool Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void readControls();
    bool syncing_ = false;
};
