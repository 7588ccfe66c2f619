// The eight-step undo history: one snapshot file per ring slot in a private
// temporary folder, the position → slot map, the captions, the copy of the
// player list grid, and the undo/redo button states it drives.
#pragma once

#include "model/Records.h"
#include "model/StringGrid.h"

#include <QString>
#include <array>
#include <memory>

class QTemporaryDir;

struct UndoHistory {
    static constexpr int Depth = 8;
    // One file more than positions: a new snapshot always goes to a file that
    // no position (kept or about to be dropped) refers to.
    static constexpr int Slots = Depth + 1;

    // The private folder (mode 0700) holding the snapshot files; removed with
    // its files when the last document copy that holds it goes.
    std::shared_ptr<QTemporaryDir> Folder;
    std::array<QString, Slots + 1> UndoFile;      // 1..9: the file of each ring slot
    Integer UndoRing = 0;                         // ring slot of the newest snapshot
    Integer UndoCount = 0;                        // current position, 0 before the first snapshot
    std::array<Integer, Depth + 2> UndoSlot{};    // position 0..9 → ring slot, 0 none
    std::array<QString, Depth + 1> UndoCaption;   // position → caption
    StringGrid UndoGrid;                          // the last copy of the player list grid

    // The undo and redo buttons as the history last set them.
    bool UndoEnabled = false;
    bool RedoEnabled = false;
    QString UndoTip;
    QString RedoTip;
};
