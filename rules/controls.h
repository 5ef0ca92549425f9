// The named controls of the main window, and the one small interface through
// which the rules drive them. The real window implements it with widgets; the
// tests implement it with a recording fake on a virtual clock.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "loop/scheduler.h"
#include "rules/timers.h"

namespace tavvy {

// Controls by their window names. Families marked (array) are control arrays,
// addressed by index; the others take index 0.
enum class Ctl : std::uint8_t {
  // top-row displays
  panelbank, Lblcredit, lbllines, lbltotallast, labwin, lblwin,
  // jackpot labels
  lblgrand, lblmajor, lblminor,
  // reel area
  Picture,   // (array 1..5) reel windows Picture1..Picture5
  reel,      // (array 1..5) strip images reel1..reel5
  flasher,   // (array 1..15) cell covers
  lin,       // (array 1..26) line markers
  Lineflash, // (array 1..6) line segments
  // control panel
  panfreespin, coinsin,
  betperline, // (array 1..5)
  paylines,   // (array 1..5)
  autoplayon, autoplayoff, btnopenmenu, doublebutton,
  // free spins
  freespinslab, spinscomplete, spinsleft, takewin,
  // side menu and exit
  btnmenu, menupic, about, mnuviewpaytable, viewpaylines, xit, btnquit,
  // views
  jackpotframe, Btnreturn2game, btnunloadpays,
  // gamble
  betred, betblack,
  suitbet,    // (array 1..4)
  cancelbet, lblblackred, lblsuit, risklab, gamblewin, piccardholder,
  historypic, // (array 1..5)
  // jackpot race
  horse,      // (array 0..10)
  Line1, winner,
  // messages and the hidden spin trigger
  pannomoney, btnstartall,
  Count_
};

inline constexpr int kControlKinds = static_cast<int>(Ctl::Count_);

struct ControlRef {
  Ctl id;
  int index = 0;
  friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

// Index range of a control (1..1 style for single controls: first = last = 0).
struct IndexRange { int first; int last; };
IndexRange IndexesOf(Ctl id);
// Whether the control shows when the main window opens.
bool VisibleAtStart(Ctl id);
std::string_view ControlName(Ctl id);
// "flasher(7)" or "labwin"
std::string ControlLabel(ControlRef c);

enum class ImageList : std::uint8_t { ImageList1, ImageList2, imagelistcards, ImageListbacks, linepics, race };
// An entry of an image list, 1-based; `race` are the horse bitmaps 1..20.
struct ImageRef {
  ImageList list;
  int index;
  friend bool operator==(const ImageRef&, const ImageRef&) = default;
};


enum class Window : std::uint8_t { tavvy, tavvyoptions, abouttavvy, popuptavvy };

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Segment {
  int x1, y1, x2, y2;  // twips of the window
  friend bool operator==(const Segment&, const Segment&) = default;
};

// The controls of the main window, and the one loop its handlers run on
// (see scheduler.h for the timing model).
class Controls {
 public:
  virtual ~Controls() = default;

  virtual void Show(ControlRef c, bool visible) = 0;
  virtual bool Visible(ControlRef c) const = 0;
  virtual void Enable(ControlRef c, bool enabled) = 0;
  virtual void SetText(ControlRef c, const std::string& text) = 0;
  virtual void SetTextColor(ControlRef c, Rgb colour) = 0;
  // A picture from an image list; an index of 0 clears the picture.
  virtual void SetPicture(ControlRef c, ImageRef image) = 0;
  // Moves a control; a strip image only changes its top. Twips.
  virtual void Move(ControlRef c, int left, int top) = 0;
  virtual void SetTop(ControlRef c, int top) = 0;
  virtual void SetLine(ControlRef c, Segment s, Rgb colour) = 0;
  virtual void Focus(Window w) = 0;

  // The main window's key preview: the machine's ready gate.
  virtual void SetKeyPreview(bool on) = 0;
  virtual bool KeyPreview() const = 0;

  // The loop the window's handlers and timers run on.
  virtual GameLoop& Loop() const = 0;
  void StartTimer(Timer t) { Loop().StartTimer(t); }  // restarts the interval when running
  void StopTimer(Timer t) { Loop().StopTimer(t); }    // drops a pending tick
  void SetInterval(Timer t, int ms) { Loop().SetInterval(t, ms); }
  bool TimerRunning(Timer t) const { return Loop().TimerRunning(t); }

  // Lets the inputs that wait, and the timers that fell due, run here.
  Scheduler::Suspend Events() { return Loop().Events(); }
  // Nothing else of the game runs meanwhile; time moves on.
  Scheduler::Suspend Pause(int ms) { return Loop().Pause(ms); }
  // Puts the reels on screen now, then pauses; the pause counts from the end
  // of the previous frame, so drawing time does not stretch the animation.
  Scheduler::Suspend Frame(int ms) {
    PresentFrame();
    return Loop().Frame(ms);
  }
  // An information box with one OK button; the handler goes on when it is
  // dismissed.
  Scheduler::Suspend Inform(const std::string& title, const std::string& text) {
    return Loop().Answer(ShowInformation(title, text));
  }
  // A notice of the game's own, in its style (why autoplay stopped, the
  // reality check); the handler goes on when it is acknowledged.
  Scheduler::Suspend Notify(const std::string& text) { return Loop().Answer(ShowNotice(text)); }
  virtual void PresentFrame() = 0;
  // Shows the box; true when it was answered already. Its answer reaches
  // Loop().Answered().
  virtual bool ShowInformation(const std::string& title, const std::string& text) = 0;
  virtual bool ShowNotice(const std::string& text) = 0;

  virtual void ShowWindow(Window w, bool visible) = 0;
  virtual void SetCaption(Window w, const std::string& caption) = 0;
  // Centres a window on the screen, in integer halves.
  virtual void Centre(Window w) = 0;
  virtual void SetBusyPointer(bool busy) = 0;

  // Shorthands for the many steps that touch a whole control array.
  void ShowAll(Ctl id, bool visible);
  void EnableAll(Ctl id, bool enabled);
};

}  // namespace tavvy
