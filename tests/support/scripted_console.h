#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/keyboard.h"

namespace console {

// Thrown by the scripted console where the real window would end the process.
struct ProgramEnded {
    int status = 0;
    bool closeRequest = false;  // the player closed the window
};

// Thrown when the game waits for a key and the script has none left.
struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("the key script ran out while the game waited") {}
};

// The frames a scripted console has presented, oldest first: each one the 30 rows of the
// screen, blanks at the ends kept off. A frame that shows the same as the one before it is
// kept once and shared.
class FrameLog {
  public:
    using Frame = std::vector<std::string>;
    using Shared = std::shared_ptr<const Frame>;

    class const_iterator {
      public:
        using value_type = Frame;
        using reference = const Frame&;
        using difference_type = std::ptrdiff_t;
        explicit const_iterator(std::deque<Shared>::const_iterator at) : at_(at) {}
        const Frame& operator*() const { return **at_; }
        const Frame* operator->() const { return at_->get(); }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

      private:
        std::deque<Shared>::const_iterator at_;
    };

    std::size_t size() const { return frames_.size(); }
    bool empty() const { return frames_.empty(); }
    const Frame& operator[](std::size_t i) const { return *frames_[i]; }
    const Frame& front() const { return *frames_.front(); }
    const Frame& back() const { return *frames_.back(); }
    const_iterator begin() const { return const_iterator(frames_.begin()); }
    const_iterator end() const { return const_iterator(frames_.end()); }

    // Adds a frame; the oldest goes once `keep` frames are held.
    void push(Shared frame, std::size_t keep) {
        if (frames_.size() == keep) frames_.pop_front();
        frames_.push_back(std::move(frame));
    }
    const Shared& last() const { return frames_.back(); }

  private:
    std::deque<Shared> frames_;
};

// A console for tests: keys come from a script, time is virtual and moves on only when
// the game sleeps or the script says so, and the screen and every presented frame can be
// read as text.
class ScriptedConsole : public Console {
  public:
    ScriptedConsole() = default;

    // --- The script: steps taken one key event at a time. Each time the game waits for
    // a key or starts a pass of its limiter, the clock steps at the head of the script are
    // applied and then at most one key press or release is delivered (a pass of the
    // limiter takes nothing new while a key event already waits). A quiet pass of the
    // limiter (one with nothing new to show) first sleeps until the moment it names:
    // clock steps at the head of the script move the clock on, up to that moment (the
    // rest of a step waits for the next wait); a key press or release, or a close
    // request, at the head arrives at once and ends the sleep; an idle step lets it sleep
    // until the moment. With the script used up it does not sleep: the pass goes on, and
    // the idle limit ends the run.
    void press(Key key);
    void release(Key key);
    void tap(Key key) { press(key), release(key); }
    // Types text as the player would: letters (capitals with Shift), digits, punctuation,
    // blanks, and '\n' for Enter; each character is a tap (with Shift where needed).
    void type(std::string_view text);
    // Moves the virtual clock on by the given number of seconds.
    void advance(double seconds);
    // Asks the window to close (the close button, Alt+F4).
    void requestClose();
    // Lets the given number of wait points pass with no key.
    void idle(int waits);

    // --- Immediate input, bypassing the script (keys that arrived earlier).
    void pressNow(Key key);
    void releaseNow(Key key);
    void tapNow(Key key) { pressNow(key), releaseNow(key); }
    // Types text at once, as `type` does in the script.
    void typeNow(std::string_view text);
    void advanceNow(double seconds) { micros_ += toMicros(seconds); }
    bool scriptDone() const { return script_.empty(); }

    // --- What the test can observe.
    std::string row(int r) const { return screen_.rowTrimmed(r); }
    std::vector<std::string> rows() const;  // all 30 rows, blanks at the ends kept off
    // The most recent presented frames (up to kKeptFrames), oldest first, and how many
    // frames were presented in all.
    static constexpr std::size_t kKeptFrames = 256;
    const FrameLog& frames() const { return frames_; }
    std::size_t framesPresented() const { return framesPresented_; }
    bool autoRefresh() const { return autoRefresh_; }
    const std::string& caption() const { return caption_; }
    const std::vector<std::string>& icon() const { return icon_; }
    std::size_t pendingEvents() const { return queues_.eventCount(); }
    std::size_t pendingChars() const { return queues_.charCount(); }
    Keyboard& keyboard() { return keyboard_; }
    KeyQueues& queues() { return queues_; }
    double virtualSeconds() const { return micros_ / 1e6; }
    int sleeps() const { return sleeps_; }
    // Wait points that may pass with an empty script before the console gives up.
    void setIdleLimit(int waits) { idleLimit_ = waits; }

    // --- Console
    void waitForKey() override;
    void waitForKeyEvent(double clock) override;
    void present() override;
    void setAutoRefresh(bool on) override { autoRefresh_ = on; }
    double gameClock() override;
    void setCaption(std::string_view caption) override { caption_ = caption; }
    void setIcon(const std::vector<std::string>& rows) override { icon_ = rows; }

  protected:
    double steadyMillis() override { return micros_ / 1000.0; }
    void sleepUntil(double millis) override;
    [[noreturn]] void exitProgram(int status) override { throw ProgramEnded{status, false}; }

  private:
    enum class StepKind { Press, Release, Advance, Close, Idle };
    struct Step {
        StepKind kind;
        Key key = Key::A;
        std::int64_t micros = 0;  // how far a clock step moves the clock
    };
    static std::int64_t toMicros(double seconds) {
        return static_cast<std::int64_t>(seconds * 1e6 + 0.5);
    }
    // Applies the script at a wait point; returns whether anything arrived.
    bool feed();

    std::deque<Step> script_;
    Keyboard keyboard_;
    std::int64_t micros_ = 0;
    bool autoRefresh_ = true;
    std::string caption_;
    std::vector<std::string> icon_;
    FrameLog frames_;
    Grid lastPresented_{};  // the cells of the last presented frame
    std::size_t framesPresented_ = 0;
    int idleRun_ = 0;
    int idleLimit_ = 100000;
    int sleeps_ = 0;
};

}  // namespace console
