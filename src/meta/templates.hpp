#pragma once

#include <vector>

#include "engine/scene/templates.hpp"

namespace mornetta {

// Of the events and the daily challenges: their screens and dialogs, and the parts that their builders make.
std::vector<ObjectTemplate> MetaScreenTemplates();
std::vector<ObjectTemplate> MetaObjectTemplates();

}  // namespace mornetta
