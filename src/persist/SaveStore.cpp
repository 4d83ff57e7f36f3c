/*
 * Copies game progress, star results and options between the state's fields and named local
 * records, driven by frame handlers. Each group function pairs record names with references to
 * fields, and load() and write() walk the same pairs in opposite directions, so a record and its
 * field are matched in one place. Loading runs over frames 4 to 6; writing is a chain of frames in
 * which a check after a write decides whether the next group follows.
 */
#include "persist/SaveStore.h"

#include "platform/Platform.h"
#include "runtime/Quoted.h"
#include "runtime/Value.h"

namespace bw::persist {
SaveStore::SaveStore(const runtime::ClipInit& init) : Clip(init) {
    frame(3, [this] { stop(); });
    frame(4, [this] {
        stop();
        load(progressGroup());
        load(optionsGroup());
        load(worldGroup(1));
        nextFrame();
    });
    frame(5, [this] {
        load(worldGroup(2));
        nextFrame();
    });
    frame(6, [this] {
        load(worldGroup(3));
        // This needs `SoundLevels` as loaded with the options group on frame 4, so it must stay
        // after that load.
        keepSoundOff();
        play();
    });
    frame(10, [this] {
        stop();
        if (state().levels(2).equals(1)) {
            gotoAndPlay("reSaveLevel2");
        }
    });
    frame(11, [this] {
        stop();
        write(progressGroup());
        play();
    });
    frame(15, [this] {
        stop();
        // With `Levels` at 2, one "saveData" command runs through frames 11, 15, 38, 33, 37, 44,
        // 48, 63 and 58, writing progress, world 2, world 3 and options. World 1 is not on that
        // path; frame 22 writes it.
        if (state().levels(1).equals(2)) {
            gotoAndPlay("reSaveLevel2");
        }
    });
    frame(16, [this] { gotoAndPlay("saveData"); });
    frame(22, [this] {
        stop();
        write(worldGroup(1));
    });
    frame(27, [this] { gotoAndPlay("saveData2"); });
    frame(33, [this] {
        stop();
        write(worldGroup(2));
        play();
    });
    frame(37, [this] {
        stop();
        if (state().levels(1).equals(2)) {
            gotoAndPlay("saveData4");
        }
    });
    frame(38, [this] { gotoAndPlay("saveData3"); });
    frame(44, [this] {
        stop();
        write(worldGroup(3));
        play();
    });
    frame(48, [this] {
        stop();
        if (state().levels(1).equals(2)) {
            gotoAndPlay("reSaveSound");
        }
    });
    frame(58, [this] {
        stop();
        write(optionsGroup());
    });
    frame(63, [this] { gotoAndPlay("saveData5"); });
}

shell::GameState SaveStore::state() const {
    return shell::GameState(parentRef());
}

std::vector<SaveStore::Slot> SaveStore::progressGroup() const {
    const auto state = this->state();
    return {{"LevelSelectData", state.levels(1)},
            {"Level2SelectData", state.levels(2)},
            {"Level3SelectData", state.levels(3)}};
}

std::vector<SaveStore::Slot> SaveStore::worldGroup(int world) const {
    const auto state = this->state();
    const std::string number = std::to_string(world);
    std::vector<Slot> group;
    group.reserve(shell::GameState::kSlotsPerWorld);
    for (int slot = 1; slot <= shell::GameState::kSlotsPerWorld; ++slot) {
        // World 2, slot 5 pairs the record "Level2SavedData5" with bestStars(2, 5). Changing how
        // the name is built would leave records already written under the old names unread.
        group.push_back(
            {"Level" + number + "SavedData" + std::to_string(slot), state.bestStars(world, slot)});
    }
    return group;
}

std::vector<SaveStore::Slot> SaveStore::optionsGroup() const {
    const auto state = this->state();
    return {{"SoundData", state.soundLevels()}, {"CSwitchData", state.controllerSwitch()}};
}

void SaveStore::load(const std::vector<Slot>& group) const {
    auto& records = platform().records;
    for (const auto& [record, field] : group) {
        // A record that yields nothing is skipped, so its field keeps the text it had before the
        // load.
        if (const auto gameinfo = records.read(record)) {
            if (const auto text = loadable(record, *gameinfo)) {
                field.setText(*text);
            }
        }
    }
}

std::optional<std::string> SaveStore::loadable(const std::string& record,
                                               const std::string& gameinfo) const {
    std::size_t dropped = 0;
    std::string text = runtime::value::withoutMalformedUtf8(gameinfo, dropped);
    // This test comes before the one for empty text, so an undamaged but empty record loads as
    // empty text and clears its field. Only a record that lost all its bytes is turned away below.
    if (dropped == 0) {
        return text;
    }
    const std::string bytes = std::to_string(dropped) + (dropped == 1 ? " byte" : " bytes");
    // What is left of a damaged number is most often the number itself, as the level reached.
    if (text.empty()) {
        platform().log.write("records: \"" + record + "\" holds no UTF-8 text (" + bytes +
                             "); its field keeps its text");
        return std::nullopt;
    }
    platform().log.write("records: \"" + record + "\" is not all UTF-8; loaded " +
                         runtime::inQuotes(text) + " without its " + bytes + " that are not");
    return text;
}

void SaveStore::write(const std::vector<Slot>& group) const {
    // The whole group is gathered before the single call to the records, which lets it be handed
    // over as one unit.
    std::vector<platform::Record> records;
    records.reserve(group.size());
    for (const auto& [record, field] : group) {
        records.push_back({record, field.text()});
    }
    // A refused group is logged by the store; the run goes on with the texts in the fields.
    platform().records.write(records);
}

void SaveStore::keepSoundOff() const {
    const auto state = this->state();
    // The two volumes belong to no group, so loading cannot set them; they have to be derived from
    // `SoundLevels` here. Only the fields change, as nothing is written to the records.
    if (state.soundLevels().equals(0)) {
        state.saveSoundFX().setText("0");
        state.saveMusicFX().setText("0");
    }
}

}  // namespace bw::persist
