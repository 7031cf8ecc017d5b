#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

namespace console {

// The two key queues: key events (codes, a release as the negative code) and typed
// characters (one entry per key press that types something). The window adds to them and
// the game takes from them; either may run on its own thread.
class KeyQueues {
  public:
    static constexpr std::size_t kEventCapacity = 8191;
    static constexpr std::size_t kCharCapacity = 15;

    // A key press: its event, and its characters if it types any. A full event queue
    // drops its oldest event; a full character queue takes no new entry.
    void addPress(int code, const std::string& chars);
    void addRelease(int code);

    int takeEvent();          // 0 when no event waits
    std::string takeChars();  // the empty text when no entry waits

    std::size_t eventCount() const;
    std::size_t charCount() const;

  private:
    void addEvent(int code);

    mutable std::mutex mutex_;
    std::deque<int> events_;
    std::deque<std::string> chars_;
};

}  // namespace console
