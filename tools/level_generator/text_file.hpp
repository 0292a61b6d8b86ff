#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/json.hpp"

namespace mornetta {

// An input of the tool. It keeps its name so that a failure can say where the bad input is.
struct TextFile {
  std::string name;
  std::string text;

  static TextFile Read(const std::filesystem::path& path);

  // Calls `read` with each line that is not empty, and its number from 1. A failure gains the file's name and the
  // line's number.
  void ReadNumberedLines(const std::function<void(const std::string& line, int number)>& read) const;
  void ReadLines(const std::function<void(const std::string& line)>& read) const;
  // "name:number", as a failure puts it.
  std::string Place(int line) const;
  // Calls `read` with the whole document. A failure gains the file's name.
  void ReadJson(const std::function<void(const Json& document)>& read) const;
};

// Runs the action, and puts `place` in front of the message of its failure.
void Within(const std::string& place, const std::function<void()>& action);

// An array with each item on a line of its own, so that a change to one item is one line of a diff.
std::string OneItemPerLine(const std::vector<Json>& items);

}  // namespace mornetta
