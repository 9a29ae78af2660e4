#pragma once

#include <functional>

/// The one thread that owns Qt's application object and every native window. It never waits for a
/// looper's lock. It starts at the first need and lives as long as the process.
namespace DisplayThread {

/// Returns once Qt is ready, which fonts and painting need too. Without a display the program ends.
void Start();

/// Jobs run in the order they were given.
void Post(std::function<void()> job);
/// Waits for the job, which must take no looper's lock.
void Call(const std::function<void()>& job);

} // namespace DisplayThread
