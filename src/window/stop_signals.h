#pragma once

namespace console {

// SIGINT (Ctrl+C in a terminal) and SIGTERM (kill, a session that ends) end the game at
// once, whatever it is doing. A signal that the game was started to ignore stays ignored,
// as a shell asks of the jobs it runs in the background.

// Until the window is open: one line on stderr, then the process ends killed by the
// signal, as an interrupted program does.
void endOnStopSignalsBeforeWindow();
// Once the window is open: status 0, as its close button.
void endOnStopSignalsLikeClose();
// Gives both signals their default action back where the game handles them.
void releaseStopSignals();

}  // namespace console
