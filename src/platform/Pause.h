// A short wait that keeps the windows alive.
#pragma once

// Returns when `sekunden` have passed on a monotonic clock; pending window events
// (and the handlers they start) run meanwhile. Zero or less returns after one
// round of the event loop.
void Pause(double sekunden);
