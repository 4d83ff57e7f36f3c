#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/EventQueue.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessRandom.h"
#include "platform/native/StreamDebugLog.h"
#include "platform/native/mixer/MixerSoundPlayer.h"
#include "platform/native/net/CurlNetwork.h"
#include "platform/native/sdl/DesktopAccelerometer.h"
#include "platform/native/sdl/SdlApplication.h"
#include "platform/native/sdl/SdlLauncher.h"
#include "platform/native/sqlite/QueuedRecordStore.h"

namespace bw::platform::native {

/// The window's platform: one real implementation of each facility, each from the backend library
/// of its own (SDL for the application, the launcher and the accelerometer, SQLite for the
/// records, SDL2_mixer for the sound, libcurl with litehtml for the network and the banner), owned
/// here with the event queue.
class NativePlatform {
public:
    /// How the platform starts.
    struct Options {
        /// The records' database file; none to keep the records in memory for this run only.
        std::optional<std::filesystem::path> recordsFile;
        /// Whether progress is saved to the file; when not (a folder the game cannot write in),
        /// the file is only read and the game's writes last for this run.
        bool saveRecords = true;
        /// The folder of the sounds, NAME.ogg for each asset.
        std::filesystem::path soundsFolder;
        /// The architecture the application reports; empty for this machine's.
        std::string architecture;
        /// The seed of the random sequence.
        std::uint64_t seed = 0;
    };

    /// Starts the facilities; the debug log and every message go to `errors`, which must outlive
    /// the platform.
    NativePlatform(Options options, std::ostream& errors);
    NativePlatform(const NativePlatform&) = delete;
    NativePlatform& operator=(const NativePlatform&) = delete;
    ~NativePlatform();

    /// The facilities for the stage; they live as long as this object.
    [[nodiscard]] Platform platform();
    /// The queue the stage delivers at the start of each tick.
    [[nodiscard]] EventQueue& events() { return m_events; }
    /// The debug log.
    [[nodiscard]] DebugLog& log() { return m_log; }
    /// The accelerometer that the window's controls tilt.
    [[nodiscard]] DesktopAccelerometer& accelerometer() { return m_accelerometer; }
    /// The sound player, which must see SDL's audio device events.
    [[nodiscard]] MixerSoundPlayer& sound() { return m_sound; }
    /// The network: its probes and banners, which the window polls, draws and clicks.
    [[nodiscard]] CurlNetwork& network() { return m_network; }
    /// Whether the records are kept on disk.
    [[nodiscard]] bool savesRecords() const { return m_savesRecords; }
    /// To be called before each tick: says in the log what the records' writer found.
    void beforeTick();

private:
    // Declared before the members that keep references to them.
    EventQueue m_events;
    StreamDebugLog m_log;
    std::unique_ptr<RecordStore> m_records;
    // The file's store when there is one, owned by m_records.
    QueuedRecordStore* m_recordFile = nullptr;
    bool m_savesRecords = false;
    MixerSoundPlayer m_sound;
    CurlNetwork m_network;
    SdlLauncher m_launcher;
    DesktopAccelerometer m_accelerometer;
    SdlApplication m_application;
    headless::HeadlessRandom m_random;
};

}  // namespace bw::platform::native
