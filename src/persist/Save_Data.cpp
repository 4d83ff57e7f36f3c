/*
 * Moves saved texts between local records and the fields of the parent clip, with a timeline of
 * frame handlers as its control flow. The group functions give pairs of record name and field
 * name, and load() and write() look each field up by name in the parent when they run. Frames 4 to
 * 6 load all groups in turn, while the later frames write one group each, or check a level field
 * to choose whether the chain goes on.
 */
#include "persist/Save_Data.h"

#include "platform/Platform.h"
#include "runtime/Quoted.h"
#include "runtime/Value.h"

namespace bw::persist {
namespace {

constexpr int kSlotsPerWorld = 30;

}  // namespace

Save_Data::Save_Data(const runtime::ClipInit& init) : Clip(init) {
    frame(3, [this] { stop(); });
    frame(4, [this] {
        stop();
        load(progressGroup());
        load(optionsGroup());
        load(worldGroup(1));
        // Steps on although the clip has just been stopped, so the loading carries on through
        // frames 5 and 6 until play() there sets the clip running.
        nextFrame();
    });
    frame(5, [this] {
        load(worldGroup(2));
        nextFrame();
    });
    frame(6, [this] {
        load(worldGroup(3));
        // Runs once the options group from frame 4 is in place; earlier, it would judge sound by
        // the value from before the load.
        keepSoundOff();
        play();
    });
    frame(10, [this] {
        stop();
        // After a load, this check can start a write: `Levels2` at 1 leads by way of
        // "reSaveLevel2" to the world 2 group on frame 33.
        if (parentRef()["Levels2"].equals(1)) {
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
        if (parentRef()["Levels"].equals(2)) {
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
        // The stop holds when the check fails, so the chain ends here with world 3 and the options
        // unwritten.
        stop();
        if (parentRef()["Levels"].equals(2)) {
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
        if (parentRef()["Levels"].equals(2)) {
            gotoAndPlay("reSaveSound");
        }
    });
    frame(58, [this] {
        stop();
        write(optionsGroup());
    });
    frame(63, [this] { gotoAndPlay("saveData5"); });
}

std::vector<Save_Data::Slot> Save_Data::progressGroup() {
    return {{"LevelSelectData", "Levels"},
            {"Level2SelectData", "Levels2"},
            {"Level3SelectData", "Levels3"}};
}

std::vector<Save_Data::Slot> Save_Data::worldGroup(int world) {
    const std::string number = std::to_string(world);
    std::vector<Slot> group;
    group.reserve(kSlotsPerWorld);
    for (int slot = 1; slot <= kSlotsPerWorld; ++slot) {
        const std::string slotNumber = std::to_string(slot);
        // For world 3, slot 12 this gives the record "Level3SavedData12" and the field
        // "Level3_12". The field name must match the parent's exactly, since it is looked up as
        // text.
        group.push_back(
            {"Level" + number + "SavedData" + slotNumber, "Level" + number + "_" + slotNumber});
    }
    return group;
}

std::vector<Save_Data::Slot> Save_Data::optionsGroup() {
    return {{"SoundData", "SoundLevels"}, {"CSwitchData", "ControllerSwitch"}};
}

void Save_Data::load(const std::vector<Slot>& group) const {
    auto& records = platform().records;
    for (const auto& [record, field] : group) {
        if (const auto gameinfo = records.read(record)) {
            if (const auto text = loadable(record, *gameinfo)) {
                parentRef()[field].setText(*text);
            }
        }
    }
}

std::optional<std::string> Save_Data::loadable(const std::string& record,
                                               const std::string& gameinfo) const {
    std::size_t dropped = 0;
    std::string text = runtime::value::withoutMalformedUtf8(gameinfo, dropped);
    // `dropped` counts the bytes removed, so 0 means the text is intact, even if it is empty. A
    // record holding "7" and one stray 0xFF byte gives dropped 1 and loads as "7", after a log
    // line.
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

void Save_Data::write(const std::vector<Slot>& group) const {
    std::vector<platform::Record> records;
    records.reserve(group.size());
    for (const auto& [record, field] : group) {
        // Texts are read from the parent at this moment, so the group holds the values current
        // when the writing frame runs.
        records.push_back({record, parentRef()[field].text()});
    }
    // A refused group is logged by the store; the run goes on with the texts in the fields.
    platform().records.write(records);
}

void Save_Data::keepSoundOff() const {
    // Neither volume has a record of its own, so a saved `SoundLevels` of 0 has to be carried over
    // to both after loading.
    if (parentRef()["SoundLevels"].equals(0)) {
        parentRef()["saveSoundFX"].setText("0");
        parentRef()["saveMusicFX"].setText("0");
    }
}

}  // namespace bw::persist
