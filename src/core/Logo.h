#pragma once

#include "core/Process.h"

// The first screen. It stays until the server has answered the version check.
class CLogo : public IProcess {
public:
    CLogo();

    void Init() override { frames = 0; }
    void Process() override;
    void Draw() override;
    int SendMess(int type, int a, int b, int c) override;

private:
    int32_t frames = 0;
};

// The last screen, which nothing requests.
class CEnding : public IProcess {
public:
    void Draw() override;
};
