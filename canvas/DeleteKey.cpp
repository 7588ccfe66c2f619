/*
 * Maps a released key to a delete command, using the two-letter kind code inside the drag mode.
 */
#include "canvas/DeleteKey.h"

#include <initializer_list>

namespace {

bool oneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

}   // namespace

DeleteKeyCommand DeleteKey_Command(int keyCode, const QString& dragMode)
{
    if (keyCode != DeleteKeyCode) return DeleteKeyCommand::None;
    // Example: "DL1" gives "L1", a Line; "COT" gives "OT", which maps to no command.
    const QString code = dragMode.mid(1, 2);
    if (oneOf(code, {"TO", "TY", "TP", "CT", "CW", "TM", "BT"})) return DeleteKeyCommand::Text;
    if (oneOf(code, {"L1", "L2", "L3", "L5"})) return DeleteKeyCommand::Line;
    if (oneOf(code, {"GK", "GL", "GV"})) return DeleteKeyCommand::LineGroup;
    if (oneOf(code, {"GO", "GP", "GC", "GT"})) return DeleteKeyCommand::Group;
    return DeleteKeyCommand::None;
}
