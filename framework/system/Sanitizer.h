#pragma once

// The program's side of the sanitizers in a build that carries them; in any other build both
// do nothing.

// Looks for leaks now and reports them, which ends the process; for ways out that skip the
// exit handlers, where the sanitizer's own check runs.
void CheckForLeaksNow();

// Sends the sanitizers' reports to descriptor from now on.
void SendSanitizerReportsTo(int descriptor);
