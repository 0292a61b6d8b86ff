/*
 * Holds an input whole in memory and hands it to a callback, as single lines or as one JSON
 * document. The callback runs inside Within, which catches its failure and throws a new one with
 * the place in front. A failure in the third line of "a.txt" thus begins with "a.txt:3: ".
 */
#include "level_generator/text_file.hpp"

#include <ranges>

#include "engine/core/errors.hpp"
#include "engine/locale/text.hpp"
#include "engine/ports/files.hpp"

namespace mornetta {

TextFile TextFile::Read(const std::filesystem::path& path) { return {path.string(), DecodeText(Files().Read(path))}; }

void TextFile::ReadNumberedLines(const std::function<void(const std::string&, int)>& read) const {
  for (int number = 0; const auto& line : Split(text, '\n')) {
    ++number;
    if (line.empty()) continue;
    Within(Place(number), [&] {
      // A list saved in another encoding would give words with letters that no level can show.
      if (FromCodePoints(ToCodePoints(line)) != line) throw FormatException("The text is not UTF-8.");
      read(line, number);
    });
  }
}

void TextFile::ReadLines(const std::function<void(const std::string&)>& read) const {
  ReadNumberedLines([&](const std::string& line, int) { read(line); });
}

std::string TextFile::Place(int line) const { return fmt::format("{}:{}", name, line); }

void TextFile::ReadJson(const std::function<void(const Json&)>& read) const {
  Within(name, [&] { read(Json::Parse(text)); });
}

void Within(const std::string& place, const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& failure) {
    // The new failure is a plain Exception, so code further out cannot catch it by a more specific
    // type.
    throw Exception(fmt::format("{}: {}", place, failure.what()));
  }
}

std::string OneItemPerLine(const std::vector<Json>& items) {
  return fmt::format("[\n{}\n]", Join(items | std::views::transform(&Json::Compact), ",\n"));
}

}  // namespace mornetta
