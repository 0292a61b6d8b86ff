#pragma once

namespace mornetta {

class Container;
class Node;

// The "Game" scene. It is loaded once, and shows only while a level is.
void BuildGameScene(Node& scene);

// Lets `Board` and `Dock` be injected once that scene is loaded.
void BindGameScene(Container& container);

}  // namespace mornetta
