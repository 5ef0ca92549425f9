// A recording fake of the main window's named controls, with the game's own
// loop on a virtual clock: pauses end at once with the clock moved on, so an
// input fired from a test plays to its end before the call returns, and
// timers tick as they do in the window.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "rules/controls.h"
#include "rules/sound.h"

namespace tavvy::testing {

struct ControlState {
  bool visible = false;
  bool enabled = true;
  std::string text;
  Rgb colour{0, 0, 0};
  ImageRef picture{ImageList::ImageList1, 0};
  int left = 0;
  int top = 0;
  Segment segment{0, 0, 0, 0};
};

class FakeControls : public Controls {
 public:
  FakeControls();

  // Called for every timer tick; the machine wires it to Machine::OnTimer.
  std::function<Task(Timer)>& onTick;

  ControlState& operator[](ControlRef c) { return state_[static_cast<int>(c.id)][c.index]; }
  const ControlState& operator[](ControlRef c) const { return state_[static_cast<int>(c.id)][c.index]; }
  const ControlState& At(Ctl id, int index = 0) const { return (*this)[{id, index}]; }
  const std::string& Text(Ctl id, int index = 0) const { return At(id, index).text; }

  void Show(ControlRef c, bool visible) override { (*this)[c].visible = visible; }
  bool Visible(ControlRef c) const override { return (*this)[c].visible; }
  void Enable(ControlRef c, bool enabled) override { (*this)[c].enabled = enabled; }
  void SetText(ControlRef c, const std::string& text) override { (*this)[c].text = text; }
  void SetTextColor(ControlRef c, Rgb colour) override { (*this)[c].colour = colour; }
  void SetPicture(ControlRef c, ImageRef image) override { (*this)[c].picture = image; }
  void Move(ControlRef c, int left, int top) override { (*this)[c].left = left; (*this)[c].top = top; }
  void SetTop(ControlRef c, int top) override { (*this)[c].top = top; }
  void SetLine(ControlRef c, Segment s, Rgb colour) override { (*this)[c].segment = s; (*this)[c].colour = colour; }
  void Focus(Window) override {}

  void SetKeyPreview(bool on) override { keyPreview = on; }
  bool KeyPreview() const override { return keyPreview; }

  GameLoop& Loop() const override { return loop_; }
  void PresentFrame() override;

  void ShowWindow(Window w, bool visible) override { windows[static_cast<int>(w)] = visible; }
  void SetCaption(Window w, const std::string& caption) override { captions[static_cast<int>(w)] = caption; }
  void Centre(Window) override {}
  void SetBusyPointer(bool busy) override { busyPointer = busy; }
  // Answered at once.
  bool ShowInformation(const std::string& title, const std::string& text) override {
    informed.push_back(title + "|" + text);
    return true;
  }
  // Answered at once, unless the test holds notices to answer them itself.
  bool ShowNotice(const std::string& text) override {
    noticed.push_back(text);
    return !holdNotices;
  }

  // Queues an event (a click, a key) for the next pending-events point or RunFor.
  void Post(std::function<void()> event);
  // The main loop for ms of virtual time: posted events, then due ticks in time order.
  void RunFor(long long ms);
  // Runs the main loop until pred holds or limit ms have passed; true when it held.
  bool RunUntil(const std::function<bool()>& pred, long long limitMs = 600000);

  bool keyPreview = true;
  long long now = 0;  // ms of virtual time
  int frames = 0;
  std::array<bool, 4> windows{true, false, false, false};
  std::array<std::string, 4> captions;
  bool busyPointer = false;
  std::vector<std::string> informed;
  std::vector<std::string> noticed;
  bool holdNotices = false;
  // "start <timer> @<ms>" and "stop <timer> @<ms>", in order.
  std::vector<std::string> timerLog;
  // Each frame's strip tops of reels 1..5, in twips.
  std::vector<std::array<int, 5>> frameTops;

 private:
  std::array<std::array<ControlState, 27>, kControlKinds> state_{};
  mutable GameLoop loop_;
};

// A handler, then `after` once it has ended: for tests that watch each tick.
Task Then(Task handler, std::function<void()> after);

// Records every request; clips by name.
class FakeSound : public Sound {
 public:
  void Play(Clip c) override { played.push_back(std::string(ClipName(c))); }
  void PlayLooped(Clip c) override { played.push_back(std::string(ClipName(c)) + " looped"); }
  void Stop() override { played.push_back("stop"); }
  std::vector<std::string> played;
};

class FakeMusic : public Music {
 public:
  void Open() override { log.push_back("open"); }
  void Play() override { log.push_back("play"); }
  void Stop() override { log.push_back("stop"); }
  void Close() override { log.push_back("close"); }
  std::vector<std::string> log;
};

}  // namespace tavvy::testing
