/*
 * Turns the game's requests to the system into two flags that the getters report; nothing here
 * acts on them.
 */
#include "platform/headless/HeadlessApplication.h"

#include <utility>

namespace bw::platform::headless {

HeadlessApplication::HeadlessApplication(std::string architecture)
    : m_architecture(std::move(architecture)) {}

void HeadlessApplication::setKeepAwake(bool on) {
    m_keepAwake = on;
}

void HeadlessApplication::exit() {
    m_exitRequested = true;
}

}  // namespace bw::platform::headless
