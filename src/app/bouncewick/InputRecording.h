#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bw::runtime {
class Stage;
struct OutsideInput;
}  // namespace bw::runtime

namespace bw::app {

/// Writes down every input that reaches the game, with its tick, as a bouncewick-sim script that
/// plays the run again: a header with the random seed, the state store's fields as they stand
/// once the saved records are loaded (so that the run starts from the same progress and options),
/// the start label's go-to, then each input after the ticks that ran before it.
class InputRecording {
public:
    /// The tick after which the state store's fields are written down: the saved records are
    /// loaded and the menu is not built yet.
    static constexpr std::uint64_t kStoreTick = 4;

    /// Watches `stage`, which must outlive the recording; `seed` is the run's random seed and
    /// `startLabel` the root label the run goes to after its start-up (empty for none).
    InputRecording(runtime::Stage& stage, std::uint64_t seed, std::string startLabel);
    ~InputRecording();
    InputRecording(const InputRecording&) = delete;
    InputRecording& operator=(const InputRecording&) = delete;

    /// To be called before every tick.
    void beforeTick();

    /// Adds a script line that reached the game in another way (a replayed go-to or set), after
    /// the ticks run so far.
    void addLine(std::string line) { add(std::move(line)); }

    /// The script of the run so far, ending with the ticks run since the last input.
    [[nodiscard]] std::string script() const;

    /// Writes the script to `file`; false when it cannot be written.
    bool save(const std::filesystem::path& file) const;

private:
    void note(const runtime::OutsideInput& input);
    void add(std::string line);

    runtime::Stage& m_stage;
    std::uint64_t m_seed;
    std::string m_startLabel;
    /// The ticks that had run when beforeTick() was last called.
    std::uint64_t m_ticksBefore = 0;
    /// Each line with the number of ticks that ran before it.
    std::vector<std::pair<std::uint64_t, std::string>> m_lines;
};

}  // namespace bw::app
