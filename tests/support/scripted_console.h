#pragma once

#include <cstdint>
#include <deque>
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

// A console for tests: keys come from a script, time is virtual and moves on only when
// the game sleeps or the script says so, and the screen and every presented frame can be
// read as text.
class ScriptedConsole : public Console {
  public:
    ScriptedConsole() = default;

    // --- The script: steps taken one key event at a time. Each time the game waits for
    // a key or starts a pass of its limiter, the clock steps at the head of the script are
    // applied and then at most one key press or release is delivered.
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
    void advanceNow(double seconds) { micros_ += static_cast<std::int64_t>(seconds * 1e6 + 0.5); }
    bool scriptDone() const { return script_.empty(); }

    // --- What the test can observe.
    std::string row(int r) const { return screen_.rowTrimmed(r); }
    std::vector<std::string> rows() const;  // all 30 rows, blanks at the ends kept off
    // The most recent presented frames (up to kKeptFrames), oldest first, and how many
    // frames were presented in all.
    static constexpr std::size_t kKeptFrames = 256;
    const std::deque<std::vector<std::string>>& frames() const { return frames_; }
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
        double seconds = 0;
    };
    // Applies the script at a wait point; returns whether anything arrived.
    bool feed();

    std::deque<Step> script_;
    Keyboard keyboard_;
    std::int64_t micros_ = 0;
    bool autoRefresh_ = true;
    std::string caption_;
    std::vector<std::string> icon_;
    std::deque<std::vector<std::string>> frames_;
    std::size_t framesPresented_ = 0;
    int idleRun_ = 0;
    int idleLimit_ = 100000;
    int sleeps_ = 0;
};

}  // namespace console
