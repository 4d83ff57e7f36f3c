#pragma once

#include <stdexcept>

namespace bw::platform::native {

/// The window cannot be opened or used; the message is one line for the player.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace bw::platform::native
