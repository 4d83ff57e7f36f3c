#pragma once

#include "platform/Device.h"
#include "platform/EventQueue.h"
#include "platform/Network.h"
#include "platform/RecordStore.h"
#include "platform/SoundPlayer.h"

namespace bw::platform {

/// Everything the game asks of the machine, handed to the stage. The owner of the implementations
/// keeps them alive for as long as the stage.
struct Platform {
    EventQueue& events;
    RecordStore& records;
    SoundPlayer& sound;
    Network& network;
    Launcher& launcher;
    Accelerometer& accelerometer;
    Application& application;
    DebugLog& log;
    Random& random;
};

}  // namespace bw::platform
