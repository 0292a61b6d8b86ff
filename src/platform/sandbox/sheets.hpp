#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/time.hpp"
#include "engine/tasks/task.hpp"

namespace mornetta {

class Node;

// Something that a phone would lay over the game until the player has answered it.
class Sheet {
 public:
  explicit Sheet(std::string name) : _name(std::move(name)) {}
  virtual ~Sheet() = default;

  const std::string& Name() const { return _name; }
  // None while it is open.
  std::optional<bool> Outcome() const { return _outcome; }

  // The node covers the screen.
  virtual void Build(Node& root) = 0;
  // With the real time for which the player has had it in view. Gives the time in view at which it next looks
  // different, which may be now for what moves; none while only an answer can change it, so that the game rests.
  virtual std::optional<Seconds> Advance(Seconds /*shown*/) { return std::nullopt; }
  // A sheet may ignore an answer that comes too early.
  virtual void Answer(bool accept) { _outcome = accept; }

 private:
  std::string _name;
  std::optional<bool> _outcome;
};

// A yes-or-no sheet. Its texts are as the player reads them; its buttons' nodes are "Accept" and "Decline".
struct Question {
  std::string name;
  std::string picture;  // a sprite's key
  std::string title;
  std::string body;
  std::string accept;
  std::string decline;  // empty for a sheet with one button

  // With the texts "sandbox_<name>_title", "_body", "_accept" and "_decline".
  static Question Localized(const std::string& name, std::string picture);
};

// Who answers: a player who agrees to everything, one who agrees to nothing, or the real one.
enum class SheetMode { Accept, Decline, Manual };

// Shows sheets, one at a time in the order asked for. Under a sheet the game is paused and out of focus, its time
// stands still and it gets no input. Escape declines.
class Sheets {
 public:
  Sheets();

  void SetMode(SheetMode mode) { _mode = mode; }
  std::optional<std::string> ShownName() const;

  // Opens on a later frame, and ends with the outcome once the game is running again.
  Task<bool> Show(std::shared_ptr<Sheet> sheet);
  Task<bool> Ask(Question question);

 private:
  class Cover;

  SheetMode _mode = SheetMode::Manual;
  const Sheet* _shown = nullptr;
  std::int64_t _asked = 0;
  std::int64_t _closed = 0;
  bool _quitting = false;
  Subscription _quit;
};

}  // namespace mornetta
