#pragma once
// Scripted runs of screens on the virtual console: a body runs until it returns or until it waits
// for a key when the script has none left.

#include <utility>

#include "kit/virtual_device.hpp"

namespace test_support {

// Runs `body` to its end or to the end of the key script; true when the body returned, false when
// the script ran out first (the screen then shows what it showed while waiting).
template <class Body>
[[nodiscard]] bool returnsBeforeScriptEnds(Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (const kit::ScriptExhausted&) {
    return false;
  }
}

}  // namespace test_support
