// The current prompts object and the answer given when none is installed.
#include "platform/Prompts.h"

const QString AppTitle = QStringLiteral("クイロクス");

namespace {

// Used until the program or a test installs prompts: asks nobody, answers
// the safe way (Cancel, No, or OK for an OK-only box) and records nothing.
class SilentPrompts : public Prompts {
public:
    MsgResult MsgBox(const QString&, MsgButtons buttons, const QString&) override
    {
        switch (buttons) {
        case MsgButtons::OK: return MsgResult::OK;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoDefaultNo: return MsgResult::No;
        default: return MsgResult::Cancel;
        }
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> OpenFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> SaveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool FontDialog(FontSpec&) override { return false; }
    std::optional<int32_t> ColorDialog(int32_t) override { return std::nullopt; }
};

SilentPrompts g_silent;
Prompts* g_current = nullptr;

}   // namespace

Prompts& UI()
{
    return g_current ? *g_current : g_silent;
}

void SetPrompts(Prompts* p)
{
    g_current = p;
}

Prompts* CurrentPrompts()
{
    return g_current;
}
