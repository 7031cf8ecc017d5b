/*
 * Implements the test console whose input is a queue of scripted steps and whose time is a
 * microsecond counter that moves only when a step or a sleep moves it. The scripting methods
 * append steps to script_, and feed, reached from waitForKey, waitForKeyEvent and sleepUntil, pops
 * them: clock steps are folded into micros_, and at most one key press or release is handed to the
 * keyboard and the key queues. The Now methods skip the script and reach the keyboard and queues
 * at once. present records each frame as trimmed rows in the frame log, sharing the previous frame
 * when the cells have not changed.
 */
#include "scripted_console.h"

#include <cmath>

namespace console {

namespace {

// One keystroke: the key to tap and whether Shift must be held around it.
struct Typed {
    Key key;
    bool shift;
};

// The key (and Shift) that types a character on the US layout.
Typed keyFor(char c) {
    if (c >= 'a' && c <= 'z') return {letterKey(c), false};
    if (c >= 'A' && c <= 'Z') return {letterKey(c), true};
    if (c == '\n' || c == '\r') return {Key::Enter, false};
    if (c == '\b') return {Key::Backspace, false};
    if (c == '\t') return {Key::Tab, false};
    if (c == '\x1b') return {Key::Escape, false};
    // Digits are found by offset from Digit0, so Key must list Digit0 to Digit9 in order: '7'
    // gives Digit0 plus 7.
    if (c >= '0' && c <= '9')
        return {static_cast<Key>(static_cast<int>(Key::Digit0) + (c - '0')), false};
    // Each shifted symbol shares the key of its unshifted partner on the US layout, as '?' is
    // Slash with Shift.
    static constexpr struct {
        char c;
        Key key;
        bool shift;
    } kPunct[] = {
        {' ', Key::Space, false},       {'-', Key::Minus, false},
        {'_', Key::Minus, true},        {'=', Key::Equals, false},
        {'+', Key::Equals, true},       {'[', Key::LeftBracket, false},
        {'{', Key::LeftBracket, true},  {']', Key::RightBracket, false},
        {'}', Key::RightBracket, true}, {'\\', Key::Backslash, false},
        {'|', Key::Backslash, true},    {';', Key::Semicolon, false},
        {':', Key::Semicolon, true},    {'\'', Key::Apostrophe, false},
        {'"', Key::Apostrophe, true},   {'`', Key::Grave, false},
        {'~', Key::Grave, true},        {',', Key::Comma, false},
        {'<', Key::Comma, true},        {'.', Key::Period, false},
        {'>', Key::Period, true},       {'/', Key::Slash, false},
        {'?', Key::Slash, true},        {')', Key::Digit0, true},
        {'!', Key::Digit1, true},       {'@', Key::Digit2, true},
        {'#', Key::Digit3, true},       {'$', Key::Digit4, true},
        {'%', Key::Digit5, true},       {'^', Key::Digit6, true},
        {'&', Key::Digit7, true},       {'*', Key::Digit8, true},
        {'(', Key::Digit9, true},
    };
    for (const auto& p : kPunct) {
        if (p.c == c) return {p.key, p.shift};
    }
    // Any other character, such as a byte outside ASCII, stops the scripting with this exception.
    throw std::invalid_argument("no key types this character");
}

}  // namespace

void ScriptedConsole::press(Key key) {
    script_.push_back({StepKind::Press, key});
}
void ScriptedConsole::release(Key key) {
    script_.push_back({StepKind::Release, key});
}
void ScriptedConsole::advance(double seconds) {
    script_.push_back({StepKind::Advance, Key::A, toMicros(seconds)});
}
void ScriptedConsole::requestClose() {
    script_.push_back({StepKind::Close});
}

// A count of zero or less adds no steps.
void ScriptedConsole::idle(int waits) {
    for (int i = 0; i < waits; ++i) script_.push_back({StepKind::Idle});
}

// Each character becomes a Shift press, a tap and a Shift release in the script, so a capital 'Q'
// is four steps and, since feed hands over one press or release per wait point, needs four wait
// points to arrive.
void ScriptedConsole::type(std::string_view text) {
    for (char c : text) {
        const Typed t = keyFor(c);
        if (t.shift) press(Key::LeftShift);
        tap(t.key);
        if (t.shift) release(Key::LeftShift);
    }
}

// Goes straight to the keyboard and queues, ahead of anything still waiting in the script.
void ScriptedConsole::typeNow(std::string_view text) {
    for (char c : text) {
        const Typed t = keyFor(c);
        if (t.shift) pressNow(Key::LeftShift);
        tapNow(t.key);
        if (t.shift) releaseNow(Key::LeftShift);
    }
}

void ScriptedConsole::pressNow(Key key) {
    const Stroke s = keyboard_.press(key);
    queues_.addPress(s.code, s.chars);
}

void ScriptedConsole::releaseNow(Key key) {
    queues_.addRelease(keyboard_.release(key));
}

// Clock steps are folded in and the loop goes on; the first key or idle step ends the call. An
// idle step reports that something arrived though no key is queued, which keeps sleepUntil from
// counting it toward the idle limit. A close step throws just as a closed window ends the program.
bool ScriptedConsole::feed() {
    while (!script_.empty()) {
        const Step step = script_.front();
        script_.pop_front();
        switch (step.kind) {
            case StepKind::Advance:
                micros_ += step.micros;
                continue;
            case StepKind::Close:
                throw ProgramEnded{0, true};
            case StepKind::Press:
                pressNow(step.key);
                return true;
            case StepKind::Release:
                releaseNow(step.key);
                return true;
            case StepKind::Idle:
                return true;
        }
    }
    return false;
}

void ScriptedConsole::waitForKey() {
    // With the script empty the wait could never end, so it throws.
    if (!feed()) throw ScriptExhausted();
}

void ScriptedConsole::waitForKeyEvent(double clock) {
    // The clock reads `clock` from the first whole tenth of a second at or after it.
    const std::int64_t wake = static_cast<std::int64_t>(std::ceil(clock * 10.0 - 1e-6)) * 100000;
    while (queues_.eventCount() == 0 && micros_ < wake) {
        // With the script used up the test is over: the pass goes on at once, and the idle
        // limit of the limiter's waits ends the run as it would without the sleep.
        if (script_.empty()) return;
        // A reference, so the part of a clock step beyond wake stays at the head for the next
        // wait.
        Step& step = script_.front();
        switch (step.kind) {
            case StepKind::Advance:
                // Example: micros_ 1,250,000, wake 1,300,000 and a 100,000 step leave the clock at
                // 1,300,000 and 50,000 still at the head.
                if (micros_ + step.micros > wake) {
                    step.micros -= wake - micros_;
                    micros_ = wake;
                    return;
                }
                micros_ += step.micros;
                script_.pop_front();
                continue;
            case StepKind::Idle:
                script_.pop_front();
                micros_ = wake;
                return;
            case StepKind::Press:
            case StepKind::Release:
            case StepKind::Close:
                // Delivers this press or release, or throws for a close request.
                feed();
                idleRun_ = 0;
                return;
        }
    }
}

void ScriptedConsole::sleepUntil(double millis) {
    ++sleeps_;
    // The clock only moves forward: a target already passed leaves micros_ as it is.
    const auto target = static_cast<std::int64_t>(std::ceil(millis * 1000.0));
    if (target > micros_) micros_ = target;
    // A key that woke a quiet pass is that pass's key.
    if (queues_.eventCount() > 0) return;
    if (feed()) {
        idleRun_ = 0;
    } else if (++idleRun_ > idleLimit_) {
        throw ScriptExhausted();
    }
}

void ScriptedConsole::present() {
    // A frame like the last one shares its rows rather than copying all thirty again.
    if (framesPresented_ > 0 && screen_.cells() == lastPresented_) {
        frames_.push(frames_.last(), kKeptFrames);
    } else {
        frames_.push(std::make_shared<const FrameLog::Frame>(rows()), kKeptFrames);
        lastPresented_ = screen_.cells();
    }
    ++framesPresented_;
    autoRefresh_ = false;
}

double ScriptedConsole::gameClock() {
    // Integer division drops to the last whole tenth: 1,299,999 microseconds reads 1.2 seconds.
    return static_cast<double>(micros_ / 100000) / 10.0;
}

std::vector<std::string> ScriptedConsole::rows() const {
    std::vector<std::string> out;
    // Rows are numbered from 1 to kRows.
    for (int r = 1; r <= kRows; ++r) out.push_back(screen_.rowTrimmed(r));
    return out;
}

}  // namespace console
