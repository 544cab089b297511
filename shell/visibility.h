#pragma once

namespace engine {
class GameObject;
}

// Shows or hides an object's picture without deactivating it: its UI image if it has one, else its
// sprite renderer. An object with neither is left as it is.
void set_picture_shown(engine::GameObject& object, bool shown);
