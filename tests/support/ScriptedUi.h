// Test helper: installs a ScriptedPrompts whose failures are test failures,
// and at the end of its scope reports unused expectations and puts back the
// prompts that were installed before.
#pragma once

#include "platform/ScriptedPrompts.h"
#include <gtest/gtest.h>

class ScriptedUi : public ScriptedPrompts {
public:
    ScriptedUi()
        : ScriptedPrompts([](const QString& m) { ADD_FAILURE() << m.toStdString(); }), previous_(CurrentPrompts())
    {
        SetPrompts(this);
    }
    ~ScriptedUi() override
    {
        CheckDone();
        SetPrompts(previous_);
    }
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

private:
    Prompts* previous_;
};
