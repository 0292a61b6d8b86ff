#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace mornetta {

// One run of `mornetta-levels`, on the current `Files()`. Returns its exit code; a run that fails changes no file.
int RunLevelsTool(std::vector<std::string> arguments, std::ostream& out, std::ostream& err);

}  // namespace mornetta
