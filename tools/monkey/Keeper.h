#pragma once

#include "Monkey.h"
#include "support/planner/RunningPlanner.h"

/// Keeps the program running for the monkey, and ends the process when it finds harm done.
class Keeper {
public:
    Keeper(Monkey& monkey, uint32 seed);

    /// Starts the program again if the monkey has quit it.
    void Revive();
    /// With nothing left that waits for the user, every thread must let go of its lock.
    void CheckForDeadlock();
    /// Restarts the program and the server, and compares the records with those held before.
    void CheckFile();

    int32 Starts() const { return m_starts; }

private:
    void NoteStart();
    void CloseOtherWindows();

    Monkey& m_monkey;
    RunningPlanner m_planner;
    BMessenger m_application;
    BMessenger m_mainWindow;
    int32 m_starts = 0;
};
