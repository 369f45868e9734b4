#pragma once
// The process lifecycle of the player on an already-installed runtime.

namespace kelvora {

// Module initialisation: the globals and caches a fresh process starts with.
void InitialiseModules();
// Module finalisation: the declared file type released, which withdraws its registration.
void FinaliseModules();

// Module initialisation, the start-up routine and the application's Open event; the
// event loop is the caller's (tests drive events through their backend).
void ProgramStart();

// The whole process: ProgramStart, the event loop, finalisation. Returns the exit status.
int ProgramEntry();

}  // namespace kelvora
