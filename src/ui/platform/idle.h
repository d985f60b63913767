/** @file idle.h The hook run each time the application goes idle. */
#pragma once

#include <functional>

// Calls hook(count) whenever the event loop is about to wait; count is 1 on
// the first idle call after events were handled.
void SetIdleHook(std::function<void(int count)> hook);
