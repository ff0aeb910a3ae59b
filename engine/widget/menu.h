#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A group of buttons with one switch for them all.
class Menu : public Node {
public:
    bool enabled = true;
};

}  // namespace engine
