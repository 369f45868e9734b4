#pragma once
// The life of every movie player, owned in one place. A player is
//   spare     idle and empty on its own thread, kept for the next movie (one at most);
//   playing   lent to a movie control, which alone sends it requests and hears its news;
//   retired   handed back: cut off from its control, letting go of its movie on its own thread;
//   ended     its thread has ended and it is gone; or, still stuck in a call when the
//             backend ends, left behind to that call.
// new or spare -> playing -> retired -> spare (when none is kept) or ended.
// GUI thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/qt/MovieEngine.h"

namespace fw::qt {

enum class PlayerState { Spare, Playing, Retired };

// A player's listener that runs `hear` on the GUI thread, later: a player calls its listener
// from its own threads.
std::function<void()> OnGuiThread(std::function<void()> hear);

class PlayerPool {
 public:
  static PlayerPool& Get();

  // The spare, or a new player; it is playing from now on.
  MovieEngine& take();
  // Back from its control: no news reaches the control any more; it unloads, then is kept as
  // the spare or ends.
  void retire(MovieEngine& player);

  int count(PlayerState state) const;

  // Ends every player. Those with nothing left to do end as they can; a player still busy
  // (perhaps stuck in a read) gets `patience`, then is left behind: the program's end does
  // not wait for a stuck disc.
  void endAll(std::chrono::milliseconds patience);

 private:
  struct Entry {
    std::unique_ptr<MovieEngine> player;
    PlayerState state = PlayerState::Playing;
    std::uint64_t id = 0;
    std::uint64_t unload = 0;  // the retiring request; idle once carried out
    bool ending = false;
  };
  Entry* find(std::uint64_t id);
  Entry* find(const MovieEngine& player);
  void listen(Entry& entry);
  void onNews(std::uint64_t id);
  void erase(std::uint64_t id);

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 0;
};

}  // namespace fw::qt
