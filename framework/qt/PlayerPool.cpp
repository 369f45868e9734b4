/*
 * Lends movie players to controls and takes them back, keeping at most one idle player for reuse.
 * take() hands out the spare or makes a new player; retire() queues the unload and points the
 * listener at onNews(), which later turns the entry into the spare or ends it. The entry list has
 * no lock, so calls must come from the GUI thread. endAll() empties the list when the backend
 * goes.
 */
#include "framework/qt/PlayerPool.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>

namespace fw::qt {

std::function<void()> OnGuiThread(std::function<void()> hear) {
  return [hear = std::move(hear)] {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, hear, Qt::QueuedConnection);
  };
}

PlayerPool& PlayerPool::Get() {
  static auto* const pool = new PlayerPool();  // outlives every backend
  return *pool;
}

PlayerPool::Entry* PlayerPool::find(std::uint64_t id) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  return it == entries_.end() ? nullptr : &*it;
}

PlayerPool::Entry* PlayerPool::find(const MovieEngine& player) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&player](const Entry& e) { return e.player.get() == &player; });
  return it == entries_.end() ? nullptr : &*it;
}

MovieEngine& PlayerPool::take() {
  for (Entry& entry : entries_) {
    if (entry.state == PlayerState::Spare && !entry.ending) {
      entry.state = PlayerState::Playing;
      entry.player->setListener(nullptr);
      return *entry.player;
    }
  }
  // The returned reference stays good when the vector grows, since each entry owns its engine
  // through a pointer.
  entries_.push_back({std::make_unique<MovieEngine>(), PlayerState::Playing, ++nextId_});
  return *entries_.back().player;
}

void PlayerPool::listen(Entry& entry) {
  // Captures the number, not the entry: entries may move or be erased before the queued call runs,
  // and find() then gives null.
  const std::uint64_t id = entry.id;
  entry.player->setListener(OnGuiThread([id] { Get().onNews(id); }));
}

void PlayerPool::retire(MovieEngine& player) {
  Entry* entry = find(player);
  if (!entry || entry->state != PlayerState::Playing) return;
  entry->state = PlayerState::Retired;
  listen(*entry);
  // onNews() is queued to the GUI thread, so it cannot run before this number is stored.
  entry->unload = player.unload();
}

void PlayerPool::onNews(std::uint64_t id) {
  Entry* entry = find(id);
  if (!entry) return;
  // Collected even when the news is then ignored: until this is done the player does not call its
  // listener again.
  const MovieReport report = entry->player->collect().report;
  if (entry->player->ended()) {
    erase(id);
    return;
  }
  // If the unload was request 7, a report at 6 predates it and changes nothing.
  if (entry->state != PlayerState::Retired || entry->ending || report.request < entry->unload) return;
  const bool spareKept = std::any_of(entries_.begin(), entries_.end(),
                                     [](const Entry& e) { return e.state == PlayerState::Spare; });
  if (spareKept) {
    entry->ending = true;
    entry->player->end();
  } else {
    entry->state = PlayerState::Spare;
  }
}

void PlayerPool::erase(std::uint64_t id) {
  // Its thread has ended: the join in its destructor is immediate.
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

int PlayerPool::count(PlayerState state) const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [state](const Entry& e) { return e.state == state; }));
}

void PlayerPool::endAll(std::chrono::milliseconds patience) {
  // Emptied first, so an onNews() still queued finds no entry and returns.
  std::vector<Entry> all = std::move(entries_);
  entries_.clear();
  for (Entry& entry : all) {
    entry.player->setListener(nullptr);
    entry.player->end();
  }
  // One deadline for all: of 500 ms, a player that takes 300 leaves 200 for the next.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (Entry& entry : all) {
    // A spare or an unloaded player has nothing left that could wait: it ends at once.
    const MovieReport report = entry.player->report();
    const bool idle = entry.state == PlayerState::Spare || (report.idle && report.request >= entry.unload);
    if (idle) {
      entry.player.reset();
      continue;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (entry.player->waitEnded(std::max(left, std::chrono::milliseconds(0))))
      entry.player.reset();
    else
      MovieEngine::Abandon(std::move(entry.player));
  }
}

}  // namespace fw::qt
