#pragma once

#include <fmt/format.h>

#include "engine/core/console.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/color_markup.hpp"

// Writes anything that fmt can print to the console, inside a colour tag. The name of the context follows in brackets.
namespace com::vantorel::common_utils::ColoredLogger {

void Write(mornetta::LogLevel level, const auto& message, mornetta::Color color, const mornetta::Node* context) {
  const auto text = mornetta::ColorMarkup(fmt::format("{}", message), color);
  mornetta::Console::Write(level, context ? fmt::format("{} ({})", text, context->Name()) : text);
}

void Log(const auto& message, mornetta::Color color, const mornetta::Node* context = nullptr) {
  Write(mornetta::LogLevel::Information, message, color, context);
}

void LogWarning(const auto& message, mornetta::Color color, const mornetta::Node* context = nullptr) {
  Write(mornetta::LogLevel::Warning, message, color, context);
}

void LogError(const auto& message, mornetta::Color color, const mornetta::Node* context = nullptr) {
  Write(mornetta::LogLevel::Error, message, color, context);
}

}  // namespace com::vantorel::common_utils::ColoredLogger
