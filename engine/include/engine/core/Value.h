#pragma once
/// Argument of operations called by name (messages, animation events, buttons).
#include <string>
#include <variant>

namespace eng {

using Value = std::variant<std::monostate, int, float, bool, std::string>;

}  // namespace eng
