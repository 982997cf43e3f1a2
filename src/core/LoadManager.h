#pragma once

#include "core/Process.h"

// The state between two states. It loads what g_ProcState needs, one group a frame, and then makes that state current.
class CLoadManager : public IProcess {
public:
    CLoadManager();

    void Process() override;
    void Draw() override;
    int SendMess(int type, int a, int b, int c) override;

    void LoadLogo();
    void LoadTitle();
    void LoadLobby();
    void LoadGame();
    void LoadEnding();

private:
    void CountUpTo(int lastStep);

    int32_t step = 0;
    bool done = false;
    int32_t tip;
};
