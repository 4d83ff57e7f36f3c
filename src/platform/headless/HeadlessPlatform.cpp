/*
 * Builds the headless facilities from the options and bundles them for the stage, while the runner
 * reaches the same objects through the getters.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <sys/utsname.h>

#include <utility>

namespace bw::platform::headless {

namespace {

std::string machineArchitecture() {
    utsname names{};
    if (uname(&names) != 0) {
        return "unknown";
    }
    return names.machine;
}

}  // namespace

HeadlessPlatform::HeadlessPlatform() : HeadlessPlatform(Options{}) {}

// An empty architecture, as in the default options, is replaced by uname's machine name, or by
// "unknown" if uname fails.
HeadlessPlatform::HeadlessPlatform(Options options)
    : m_records(m_log),
      m_network(m_events, options.siteUp),
      m_launcher(m_log),
      m_application(options.architecture.empty() ? machineArchitecture()
                                                 : std::move(options.architecture)),
      m_random(options.seed) {}

// Each call bundles the same members, so what one bundle changes shows in all others.
Platform HeadlessPlatform::platform() {
    return Platform{
        .events = m_events,
        .records = m_records,
        .sound = m_sound,
        .network = m_network,
        .launcher = m_launcher,
        .accelerometer = m_accelerometer,
        .application = m_application,
        .log = m_log,
        .random = m_random,
    };
}

}  // namespace bw::platform::headless
