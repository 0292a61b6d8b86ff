#pragma once

#include <string>
#include <vector>

namespace mornetta {

class ObjectTemplate;

std::vector<ObjectTemplate> AllScreenTemplates();

// Puts the template of every screen and dialog into the catalogue, and returns their keys.
std::vector<std::string> RegisterScreenTemplates();

// The same for the scenes, and for the other objects that are made by name.
void RegisterObjectTemplates();

}  // namespace mornetta
