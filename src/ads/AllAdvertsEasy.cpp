/*
 * Moves the strip's timeline according to two reachability probes. The frames that start a probe
 * stop the clip first, so it waits there until the probe's status handler runs. The handler reads
 * the result from the probe's slot, writes it to the game state and then decides whether the clip
 * moves.
 */
#include "ads/AllAdvertsEasy.h"

#include <utility>

#include "ads/Checking.h"
#include "platform/Platform.h"
#include "shell/GameState.h"

namespace bw::ads {

AllAdvertsEasy::AllAdvertsEasy(const runtime::ClipInit& init, std::string site)
    : Clip(init), m_site(std::move(site)) {
    frame(1, [this] { play(); });
    frame(4, [this] {
        stop();
        nextFrame();
    });
    frame(5, [this] {
        stop();
        startProbe(monitor1, [this] { checkHTTP1(); });
    });
    frame(6, [this] { play(); });
    frame(10, [this] { stop(); });
    frame(11, [this] { play(); });
    frame(14, [this] { stop(); });
    frame(15, [this] {
        stop();
        startProbe(monitor2, [this] { checkHTTP2(); });
    });
}

// The handlers capture `this`, so both probes are stopped before the clip goes; a slot is null
// when its frame was never entered.
AllAdvertsEasy::~AllAdvertsEasy() {
    for (auto* probe : {monitor1.get(), monitor2.get()}) {
        if (probe) {
            probe->stop();
        }
    }
}

void AllAdvertsEasy::startProbe(std::unique_ptr<platform::ReachabilityProbe>& slot,
                                std::function<void()> handler) {
    if (slot) {
        slot->stop();
    }
    // The probe is in its slot and has its handler before it starts, since the handlers read
    // `monitor1` or `monitor2` when a status arrives.
    slot = platform().network.createProbe(m_site);
    slot->onStatus(std::move(handler));
    slot->start();
}

void AllAdvertsEasy::checkHTTP1() {
    const bool reachable = monitor1->available();
    recordReachable(reachable);
    if (reachable) {
        // A late result steps on from wherever the clip rests.
        nextFrame();
    } else {
        child("noInternet").gotoAndPlay(Checking::kUnreachableFrame);
    }
}

void AllAdvertsEasy::checkHTTP2() {
    const bool reachable = monitor2->available();
    recordReachable(reachable);
    // A reachable site leaves the clip resting on frame 15.
    if (!reachable) {
        gotoAndPlay(5);
    }
}

void AllAdvertsEasy::recordReachable(bool reachable) {
    shell::GameState::of(root()).noInternet().setNumber(reachable ? 1 : 0);
}

}  // namespace bw::ads
