/*
 * One mutex guards both deques. Every public method takes it, and addEvent runs only inside
 * addPress or addRelease while the lock is held.
 */
#include "console/key_queues.h"

namespace console {

void KeyQueues::addEvent(int code) {
    // The front entry goes first at 8191 entries, so the size never exceeds kEventCapacity.
    if (events_.size() == kEventCapacity) events_.pop_front();
    events_.push_back(code);
}

void KeyQueues::addPress(int code, const std::string& chars) {
    std::lock_guard lock(mutex_);
    addEvent(code);
    // A press with empty chars, such as Shift, adds only its event. A refused character entry
    // still leaves the event queued.
    if (!chars.empty() && chars_.size() < kCharCapacity) chars_.push_back(chars);
}

void KeyQueues::addRelease(int code) {
    std::lock_guard lock(mutex_);
    addEvent(code);
}

int KeyQueues::takeEvent() {
    std::lock_guard lock(mutex_);
    if (events_.empty()) return 0;
    const int code = events_.front();
    events_.pop_front();
    return code;
}

std::string KeyQueues::takeChars() {
    std::lock_guard lock(mutex_);
    if (chars_.empty()) return {};
    std::string entry = std::move(chars_.front());
    chars_.pop_front();
    return entry;
}

std::size_t KeyQueues::eventCount() const {
    std::lock_guard lock(mutex_);
    return events_.size();
}

std::size_t KeyQueues::charCount() const {
    std::lock_guard lock(mutex_);
    return chars_.size();
}

}  // namespace console
