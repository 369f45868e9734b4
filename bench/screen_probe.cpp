// Times what a user sees, from outside the program: clicks through XTest and polls the
// screen until a rectangle shows what is awaited. Used by bench/ui_bench.py.
//
//   screen_probe wait COND...            prints the monotonic clock (seconds) when COND first holds
//   screen_probe click X Y [COND...]     prints the milliseconds from the click to COND
//   screen_probe grab X Y W H FILE       saves the rectangle's pixels for a later `match`
//   screen_probe measure X Y W H         prints the rectangle's coloured and white fractions
// COND:
//   colour X Y W H FRACTION       at least FRACTION of the pixels are coloured (not grey, black, white)
//   white X Y W H FRACTION        at least FRACTION of the pixels are near white
//   dark X Y W H FRACTION         at least FRACTION of the pixels are near black
//   match FILE X Y W H MAXDIFF    at most MAXDIFF pixels differ from the grabbed ones
// Options before the command: --timeout S (default 20), --button N (default 1, the left). Exit status 3 on a
// timeout, 4 when COND already held before the click (nothing to time).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Pixels {
  std::vector<unsigned char> rgb;  // 3 bytes a pixel, row by row
};

Display* g_display = nullptr;

[[noreturn]] void Fail(const std::string& what, int status = 2) {
  std::fprintf(stderr, "screen_probe: %s\n", what.c_str());
  std::exit(status);
}

Pixels Grab(const Rect& r) {
  XImage* image = XGetImage(g_display, DefaultRootWindow(g_display), r.x, r.y, unsigned(r.w), unsigned(r.h),
                            AllPlanes, ZPixmap);
  if (image == nullptr) Fail("XGetImage failed");
  Pixels p;
  p.rgb.resize(std::size_t(r.w) * std::size_t(r.h) * 3);
  std::size_t i = 0;
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      const unsigned long v = XGetPixel(image, x, y);
      p.rgb[i++] = static_cast<unsigned char>((v >> 16) & 0xFF);
      p.rgb[i++] = static_cast<unsigned char>((v >> 8) & 0xFF);
      p.rgb[i++] = static_cast<unsigned char>(v & 0xFF);
    }
  }
  XDestroyImage(image);
  return p;
}

struct Fractions {
  double coloured = 0, white = 0, dark = 0;
};

Fractions Measure(const Pixels& p) {
  std::size_t coloured = 0, white = 0, dark = 0;
  const std::size_t n = p.rgb.size() / 3;
  for (std::size_t i = 0; i < n; ++i) {
    const int r = p.rgb[3 * i], g = p.rgb[3 * i + 1], b = p.rgb[3 * i + 2];
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi - lo >= 60) ++coloured;
    if (lo >= 225) ++white;
    if (hi <= 30) ++dark;
  }
  const double total = n ? double(n) : 1.0;
  return {double(coloured) / total, double(white) / total, double(dark) / total};
}

struct Condition {
  std::string kind;
  Rect rect;
  double limit = 0;
  Pixels reference;

  bool holds() const {
    const Pixels now = Grab(rect);
    if (kind == "match") {
      long differing = 0;
      for (std::size_t i = 0; i + 2 < now.rgb.size(); i += 3) {
        const int d = std::abs(now.rgb[i] - reference.rgb[i]) +
                      std::abs(now.rgb[i + 1] - reference.rgb[i + 1]) +
                      std::abs(now.rgb[i + 2] - reference.rgb[i + 2]);
        if (d > 24) ++differing;
      }
      return double(differing) <= limit;
    }
    const Fractions f = Measure(now);
    if (kind == "colour") return f.coloured >= limit;
    if (kind == "white") return f.white >= limit;
    return f.dark >= limit;
  }
};

int ToInt(const char* s) { return std::atoi(s); }

Rect ParseRect(char** a) { return {ToInt(a[0]), ToInt(a[1]), ToInt(a[2]), ToInt(a[3])}; }

Condition ParseCondition(int argc, char** argv, int at) {
  if (at >= argc) Fail("a condition is missing");
  Condition c;
  c.kind = argv[at];
  if (c.kind == "match") {
    if (at + 7 > argc) Fail("match FILE X Y W H MAXDIFF");
    std::ifstream in(argv[at + 1], std::ios::binary);
    if (!in) Fail(std::string("cannot read ") + argv[at + 1]);
    c.reference.rgb.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    c.rect = ParseRect(argv + at + 2);
    c.limit = std::atof(argv[at + 6]);
    if (c.reference.rgb.size() != std::size_t(c.rect.w) * std::size_t(c.rect.h) * 3)
      Fail("the reference does not have the rectangle's size");
    return c;
  }
  if (c.kind != "colour" && c.kind != "white" && c.kind != "dark") Fail("unknown condition " + c.kind);
  if (at + 6 > argc) Fail(c.kind + " X Y W H FRACTION");
  c.rect = ParseRect(argv + at + 1);
  c.limit = std::atof(argv[at + 5]);
  return c;
}

// Polls until the condition holds; the time it was first seen to hold.
Clock::time_point WaitFor(const Condition& c, double timeout) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(timeout);
  for (;;) {
    if (c.holds()) return Clock::now();
    if (Clock::now() > deadline) Fail("timed out", 3);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

int main(int argc, char** argv) {
  double timeout = 20;
  unsigned button = 1;
  int at = 1;
  while (at + 1 < argc && argv[at][0] == '-') {
    if (std::strcmp(argv[at], "--timeout") == 0)
      timeout = std::atof(argv[at + 1]);
    else if (std::strcmp(argv[at], "--button") == 0)
      button = unsigned(ToInt(argv[at + 1]));
    else
      Fail(std::string("unknown option ") + argv[at]);
    at += 2;
  }
  if (at >= argc) Fail("usage: screen_probe [--timeout S] wait|click|grab|measure ...");
  g_display = XOpenDisplay(nullptr);
  if (g_display == nullptr) Fail("cannot open the display");
  const std::string command = argv[at++];

  if (command == "grab" || command == "measure") {
    if (at + 4 > argc) Fail(command + " X Y W H");
    const Rect r = ParseRect(argv + at);
    const Pixels p = Grab(r);
    if (command == "measure") {
      const Fractions f = Measure(p);
      std::printf("colour %.3f white %.3f dark %.3f\n", f.coloured, f.white, f.dark);
      return 0;
    }
    if (at + 5 > argc) Fail("grab X Y W H FILE");
    std::ofstream out(argv[at + 4], std::ios::binary);
    out.write(reinterpret_cast<const char*>(p.rgb.data()), std::streamsize(p.rgb.size()));
    return out ? 0 : 2;
  }
  if (command == "wait") {
    const Condition c = ParseCondition(argc, argv, at);
    const auto seen = WaitFor(c, timeout);
    std::printf("%.6f\n", std::chrono::duration<double>(seen.time_since_epoch()).count());
    return 0;
  }
  if (command == "click") {
    if (at + 2 > argc) Fail("click X Y [COND]");
    const int x = ToInt(argv[at]), y = ToInt(argv[at + 1]);
    const bool timed = at + 2 < argc;
    const Condition c = timed ? ParseCondition(argc, argv, at + 2) : Condition{};
    // The pointer arrives first and hover effects settle: only the click is timed.
    XTestFakeMotionEvent(g_display, -1, x, y, CurrentTime);
    XSync(g_display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    if (timed && c.holds()) Fail("the condition holds before the click", 4);
    const auto clicked = Clock::now();
    XTestFakeButtonEvent(g_display, button, True, CurrentTime);
    XTestFakeButtonEvent(g_display, button, False, CurrentTime);
    XSync(g_display, False);
    if (!timed) return 0;
    const auto seen = WaitFor(c, timeout);
    std::printf("%.2f\n", std::chrono::duration<double, std::milli>(seen - clicked).count());
    return 0;
  }
  Fail("unknown command " + command);
}
