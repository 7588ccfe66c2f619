// The Delete key of the page: the command it calls by the code of the drag
// mode, whatever the mode's first letter; other keys and codes call nothing.
#include "canvas/DeleteKey.h"

#include <gtest/gtest.h>

TEST(DeleteKey, TheDragModeCodeChoosesTheCommand)
{
    struct Case {
        const char* mode;
        DeleteKeyCommand command;
    };
    const Case cases[] = {
        {"CTO", DeleteKeyCommand::Text},
        {"CTY", DeleteKeyCommand::Text},
        {"MTY", DeleteKeyCommand::Text},
        {"CTP", DeleteKeyCommand::Text},
        {"CCT", DeleteKeyCommand::Text},
        {"DCW", DeleteKeyCommand::Text},
        {"CTM", DeleteKeyCommand::Text},
        {"CBT", DeleteKeyCommand::Text},
        {"CL1", DeleteKeyCommand::Line},
        {"ML2", DeleteKeyCommand::Line},
        {"CL3", DeleteKeyCommand::Line},
        {"CL5", DeleteKeyCommand::Line},
        {"CGK", DeleteKeyCommand::LineGroup},
        {"CGL", DeleteKeyCommand::LineGroup},
        {"CGV", DeleteKeyCommand::LineGroup},
        {"CGO", DeleteKeyCommand::Group},
        {"CGP", DeleteKeyCommand::Group},
        {"CGC", DeleteKeyCommand::Group},
        {"CGT", DeleteKeyCommand::Group},
        // A winner box, a name box, an advancing name, a detail, a picture, a
        // schedule-table line, frame groups, a band or frame move, nothing.
        {"CTK", DeleteKeyCommand::None},
        {"CTD", DeleteKeyCommand::None},
        {"CBV", DeleteKeyCommand::None},
        {"CON", DeleteKeyCommand::None},
        {"CBL", DeleteKeyCommand::None},
        {"CP ", DeleteKeyCommand::None},
        {"CGW", DeleteKeyCommand::None},
        {"CGB", DeleteKeyCommand::None},
        {"CG5", DeleteKeyCommand::None},
        {"COT", DeleteKeyCommand::None},
        {"MWK", DeleteKeyCommand::None},
        {"", DeleteKeyCommand::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(DeleteKey_Command(DeleteKeyCode, QString::fromLatin1(c.mode)), c.command);
        EXPECT_EQ(DeleteKey_Command(8, QString::fromLatin1(c.mode)), DeleteKeyCommand::None);   // Backspace
    }
}
