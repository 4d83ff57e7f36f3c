#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"
#include "runtime/Ref.h"
#include "shell/GameState.h"

namespace bw::persist {

/// `Save_Data`: The save store, `mySavedData` inside the state store: it copies texts between the
/// store's fields and 95 named local records, each record's `gameinfo` being the text of one field.
///
/// Records and fields: "LevelSelectData", "Level2SelectData", "Level3SelectData" hold `Levels`,
/// `Levels2`, `Levels3` (the progress group); "LevelWSavedDataK" holds `LevelW_K` for worlds W 1
/// to 3 and slots K 1 to 30 (one group per world, slot 1 first); "SoundData" and "CSwitchData"
/// hold `SoundLevels` and `ControllerSwitch` (the options group). A group is written to the
/// platform's records as one unit.
///
/// Timeline (commands are labels; each "play" followed by a stop four frames on is a pause of four
/// ticks):
/// - 3: rest until commanded.
/// - 4 "loadData", 5, 6: load every record that was ever written into its field, within the tick
///   of the command; a record never written leaves its field alone. A record that is not all
///   UTF-8 loads without the bytes that are not, after one line in the debug log; one with
///   nothing else left leaves its field alone. When the loaded `SoundLevels`
///   equals 0 the two volumes `saveSoundFX` and `saveMusicFX` become "0", so that sound switched
///   off stays silent after a restart. Then play.
/// - 10: stop; when `Levels2` equals 1, on to "reSaveLevel2".
/// - 11 "saveData" (from 16 "reSaveData"): write the progress group, play; 15: stop; when `Levels`
///   equals 2, on to "reSaveLevel2".
/// - 22 "saveData2" (from 27 "reSaveLevel1"): write the world-1 group and rest.
/// - 33 "saveData3" (from 38 "reSaveLevel2"): write the world-2 group, play; 37: stop; when
///   `Levels` equals 2, on to "saveData4".
/// - 44 "saveData4": write the world-3 group, play; 48: stop; when `Levels` equals 2, on to
///   "reSaveSound".
/// - 58 "saveData5" (from 63 "reSaveSound"): write the options group and rest.
/// Every command label passes on to its writing frame, so a repeated command writes again, and a
/// new command drops the waiting steps of a chain. A write the platform refuses is logged there
/// and the run goes on with the texts in the store.
class SaveStore : public runtime::Clip {
public:
    explicit SaveStore(const runtime::ClipInit& init);

    /// A record and the state's field it holds.
    struct Slot {
        std::string record;
        runtime::Ref field;
    };

    /// The progress group, the world group of `world` (1 to 3) and the options group of the
    /// state this store stands in, in writing order.
    [[nodiscard]] std::vector<Slot> progressGroup() const;
    [[nodiscard]] std::vector<Slot> worldGroup(int world) const;
    [[nodiscard]] std::vector<Slot> optionsGroup() const;

private:
    [[nodiscard]] shell::GameState state() const;
    void load(const std::vector<Slot>& group) const;
    void write(const std::vector<Slot>& group) const;
    void keepSoundOff() const;
    // The text a record's gameinfo loads as, or nothing to leave its field alone.
    std::optional<std::string> loadable(const std::string& record,
                                        const std::string& gameinfo) const;
};

}  // namespace bw::persist
