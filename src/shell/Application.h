// The program's life in its fixed order: settings, device, viewer, main loop, shutdown.
#pragma once

// Runs the whole program; the process exit code. 0 after a normal run; 1 when no renderer
// could be started, since reporting success for a program that never ran would mislead.
int runApplication();
