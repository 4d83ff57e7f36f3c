/*
 * Turns the text of JSON layout files into SymbolLayouts, keeps them by symbol, and refuses the
 * whole set when its parts do not fit together. One file goes through parse(), where Reader checks
 * it on its own, and then through add(), which indexes it and stores it. What involves several
 * symbols, namely unknown names, cycles, depth and object counts, waits for check(), which has to
 * run after the last add(); loadFolder() does these steps in that order. Each fault found on the
 * way leaves as a LayoutError built by fail(). Lookups through find() and resolves() read the
 * stored layouts and change nothing.
 */
#include "runtime/LayoutLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/BoundedFile.h"
#include "runtime/Quoted.h"

namespace bw::runtime {

namespace {

using Json = nlohmann::json;

// Builds messages of the form "source: symbol NAME: fault", leaving out the symbol part while no
// symbol is known, as for JSON that does not parse.
[[noreturn]] void fail(const std::string& source, const std::string& symbol,
                       const std::string& fault) {
    std::string message = shortened(source);
    if (!symbol.empty()) {
        message += ": symbol " + shortened(symbol);
    }
    throw LayoutError(message + ": " + fault);
}

/// Reads a layout file's JSON into a SymbolLayout, naming the first fault it meets.
class Reader {
public:
    Reader(std::string source) : m_source(std::move(source)) {}

    // The symbol and the frame count are read first because the rest leans on them: fault() names
    // the symbol, and checkFrame() holds every later frame number against frameCount. Read the
    // other way round, a label on frame 5 would be measured against the default count of 1 and
    // refused.
    SymbolLayout read(const Json& document) {
        if (!document.is_object()) {
            fault("the file does not hold a JSON object");
        }
        allowOnly(document, "the layout",
                  {"symbol", "frames", "labels", "shapes", "sounds", "children"});
        m_layout.symbol = text(document, "symbol", "the layout", true);
        if (m_layout.symbol.empty()) {
            fault("\"symbol\" is empty");
        }
        m_layout.source = m_source;
        m_layout.frameCount = whole(document, "frames", "", 1, 1);
        readLabels(document);
        readShapes(document);
        readSounds(document);
        readChildren(document);
        m_layout.indexNames();
        // A member is not moved from implicitly on return, so the move is spelled out to spare a
        // copy. It leaves m_layout emptied, so a Reader serves for one document.
        return std::move(m_layout);
    }

private:
    // Being noreturn, it lets integer() end in a fault with no value to return, and lets callers
    // go on after a failed test as if it had held.
    [[noreturn]] void fault(const std::string& what) const {
        fail(m_source, m_layout.symbol, what);
    }

    // Makes a misspelt key an error. Without this, "volum" in a sound would be passed over and the
    // sound would silently play at the default volume.
    void allowOnly(const Json& object, const std::string& where,
                   std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, value] : object.items()) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                fault(where + " has an unknown key " + inQuotes(key));
            }
        }
    }

    // `required` asks only that the key is there: an empty text passes, so callers that need more
    // test for it themselves. A key that is present with another type, null included, is a fault
    // and does not fall back.
    std::string text(const Json& object, const char* key, const std::string& where,
                     bool required = false, std::string fallback = {}) const {
        // This test has to come before object[key]: on a const Json, operator[] must not be given
        // a key that is absent.
        if (!object.contains(key)) {
            if (required) {
                fault(where + " lacks \"" + key + "\"");
            }
            return fallback;
        }
        if (!object[key].is_string()) {
            fault(where + ": \"" + key + "\" must be a text");
        }
        return object[key].get<std::string>();
    }

    /// The whole number `value` holds, checked before it is narrowed: JSON integers are read as
    /// 64 bits, and an integer too long even for those arrives as a floating-point number.
    std::int64_t integer(const Json& value, const std::string& what) const {
        // The parser stores integers written without a minus sign as unsigned, and
        // is_number_integer() is true for those too, so the unsigned case is taken first.
        // Otherwise 9223372036854775808, one past the largest int64, would be converted before
        // anything compared it.
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                fault(what + " " + value.dump() + " is out of range");
            }
            return static_cast<std::int64_t>(value.get<std::uint64_t>());
        }
        if (value.is_number_integer()) {
            return value.get<std::int64_t>();
        }
        // Only picks the better message. 100000000000000000000 arrives as a double, is whole and
        // lies beyond 2^63, so it is called out of range; 2.5 falls through to the next fault, and
        // so does 2.0, since a number written with a fraction is not taken as an integer.
        if (value.is_number_float() && std::isfinite(value.get<double>()) &&
            std::trunc(value.get<double>()) == value.get<double>() &&
            std::abs(value.get<double>()) >= 0x1p63) {
            fault(what + " " + value.dump() + " is out of range");
        }
        fault(what + " must be a whole number");
    }

    /// A count read from `key`: from `least` to the largest int.
    int whole(const Json& object, const char* key, const std::string& where, int fallback,
              int least) const {
        if (!object.contains(key)) {
            return fallback;
        }
        // `where` is empty for keys of the layout itself, which gives "frames" alone, while a
        // sound gives: sound 2: "plays".
        const std::string what = (where.empty() ? "" : where + ": ") + "\"" + key + "\"";
        const std::int64_t value = integer(object[key], what);
        // Both bounds are tested on the 64-bit value. Narrowed first, 4294967297 would become 1
        // and pass as a valid count.
        if (value < least) {
            fault(what + " must be at least " + std::to_string(least));
        }
        if (value > std::numeric_limits<int>::max()) {
            fault(what + " must be at most " + std::to_string(std::numeric_limits<int>::max()) +
                  ", not " + std::to_string(value));
        }
        return static_cast<int>(value);
    }

    /// A frame number read from `value`, within the symbol's frames.
    int frameNumber(const Json& value, const std::string& where, const std::string& what) const {
        const std::int64_t frame = integer(value, where + ": " + what);
        checkFrame(frame, where);
        return static_cast<int>(frame);
    }

    double number(const Json& object, const char* key, const std::string& where,
                  double fallback) const {
        if (!object.contains(key)) {
            return fallback;
        }
        if (!object[key].is_number() || !std::isfinite(object[key].get<double>())) {
            fault(where + ": \"" + key + "\" must be a finite number");
        }
        return object[key].get<double>();
    }

    // Takes the frame in 64 bits so that frameNumber() can call it before narrowing; once it
    // returns, the number lies between 1 and an int, and the cast loses nothing.
    void checkFrame(std::int64_t frame, const std::string& where) const {
        if (frame < 1 || frame > m_layout.frameCount) {
            fault(where + ": frame " + std::to_string(frame) + " is out of range 1-" +
                  std::to_string(m_layout.frameCount));
        }
    }

    // An item without "frames" is on every frame of the symbol. Both ends are included, so [3, 3]
    // is a single frame and only a first frame greater than the last is refused.
    FrameSpan span(const Json& object, const std::string& where) const {
        if (!object.contains("frames")) {
            return {1, m_layout.frameCount};
        }
        const auto& frames = object["frames"];
        // Settles the form of the list only; that each number is whole and within the symbol is
        // left to frameNumber(), which can say which of the two is at fault.
        if (!frames.is_array() || frames.size() != 2 || !frames[0].is_number() ||
            !frames[1].is_number()) {
            fault(where + ": \"frames\" must be [first, last]");
        }
        FrameSpan result{frameNumber(frames[0], where, "the first frame"),
                         frameNumber(frames[1], where, "the last frame")};
        if (result.first > result.last) {
            fault(where + ": frames " + std::to_string(result.first) + "-" +
                  std::to_string(result.last) + " run backwards");
        }
        return result;
    }

    // The object must hold "box": callers test for it first, because what its absence means
    // depends on the item. A width or height of zero is accepted.
    Rect box(const Json& object, const std::string& where) const {
        const auto& value = object["box"];
        if (!value.is_array() || value.size() != 4 ||
            !std::all_of(value.begin(), value.end(), [](const Json& n) {
                return n.is_number() && std::isfinite(n.get<double>());
            })) {
            fault(where + ": \"box\" must be [x, y, width, height] of finite numbers");
        }
        const double width = value[2].get<double>();
        const double height = value[3].get<double>();
        if (width < 0 || height < 0) {
            fault(where + ": \"box\" has a negative size");
        }
        return Rect::fromSize(value[0].get<double>(), value[1].get<double>(), width, height);
    }

    // Several labels may name the same frame. labelOn() then answers with the one that sorts
    // first, since it walks the ordered map of labels.
    void readLabels(const Json& document) {
        if (!document.contains("labels")) {
            return;
        }
        const auto& labels = document["labels"];
        if (!labels.is_object()) {
            fault("\"labels\" must map each label to its frame");
        }
        for (const auto& [label, frame] : labels.items()) {
            const std::string where = "label " + inQuotes(label);
            if (!frame.is_number()) {
                fault(where + " must name a whole frame number");
            }
            m_layout.labels[label] = frameNumber(frame, where, "its frame");
        }
    }

    const Json& list(const Json& document, const char* key) const {
        // The function returns a reference, so a missing key needs an empty list that outlives the
        // call. With it, callers loop over a left-out list and an empty one alike.
        static const Json empty = Json::array();
        if (!document.contains(key)) {
            return empty;
        }
        if (!document[key].is_array()) {
            fault(std::string("\"") + key + "\" must be a list");
        }
        return document[key];
    }

    void readShapes(const Json& document) {
        int index = 0;
        for (const auto& item : list(document, "shapes")) {
            // Counted from 1, so the first shape in the file is "shape 1" in messages.
            const std::string where = "shape " + std::to_string(++index);
            if (!item.is_object()) {
                fault(where + " must be an object");
            }
            allowOnly(item, where, {"frames", "box"});
            if (!item.contains("box")) {
                fault(where + " lacks \"box\"");
            }
            m_layout.shapes.push_back(Shape{span(item, where), box(item, where)});
        }
    }

    void readSounds(const Json& document) {
        int index = 0;
        for (const auto& item : list(document, "sounds")) {
            const std::string where = "sound " + std::to_string(++index);
            if (!item.is_object()) {
                fault(where + " must be an object");
            }
            allowOnly(item, where, {"frame", "asset", "plays", "volume"});
            FrameSound sound;
            // Read through frameNumber() and not whole(), which would accept any positive int: a
            // sound has to stand on a frame the symbol has.
            sound.frame =
                item.contains("frame") ? frameNumber(item["frame"], where, "\"frame\"") : 1;
            sound.asset = text(item, "asset", where, true);
            sound.playCount = whole(item, "plays", where, 1, 1);
            sound.volume = number(item, "volume", where, 1);
            if (sound.volume < 0 || sound.volume > 1) {
                fault(where + ": \"volume\" must lie from 0 to 1");
            }
            m_layout.sounds.push_back(std::move(sound));
        }
    }

    void readChildren(const Json& document) {
        int index = 0;
        for (const auto& item : list(document, "children")) {
            // Faults call the child by its place in the list until its name has been read and
            // accepted, and by its name from then on.
            std::string where = "child " + std::to_string(++index);
            if (!item.is_object()) {
                fault(where + " must be an object");
            }
            allowOnly(item, where,
                      {"name", "kind", "symbol", "frames", "x", "y", "visible", "box", "text"});
            Placement placement;
            placement.name = text(item, "name", where, true);
            // The dot separates the steps of a path in resolves(), so a child named "menu.ok"
            // would be taken for "ok" inside "menu" and never be found.
            if (placement.name.empty() || placement.name.find('.') != std::string::npos) {
                fault(where + ": \"name\" must be a non-empty instance name without dots");
            }
            where = "child " + inQuotes(placement.name);
            const std::string kind = text(item, "kind", where, false, "clip");
            if (kind == "clip") {
                placement.kind = ChildKind::Clip;
            } else if (kind == "text") {
                placement.kind = ChildKind::Text;
            } else if (kind == "button") {
                placement.kind = ChildKind::Button;
            } else {
                fault(where + ": unknown kind " + inQuotes(kind) + " (clip, text or button)");
            }
            placement.symbol = text(item, "symbol", where);
            // A clip is nothing without its symbol and a text field cannot have one; a button may
            // go either way, and its symbol decides below whether it needs a box.
            if (placement.kind == ChildKind::Clip && placement.symbol.empty()) {
                fault(where + " lacks \"symbol\"");
            }
            if (placement.kind == ChildKind::Text && !placement.symbol.empty()) {
                fault(where + ": a text field has no symbol");
            }
            placement.frames = span(item, where);
            placement.x = number(item, "x", where, 0);
            placement.y = number(item, "y", where, 0);
            if (item.contains("visible")) {
                if (!item["visible"].is_boolean()) {
                    fault(where + ": \"visible\" must be true or false");
                }
                placement.visible = item["visible"].get<bool>();
            }
            // A given box is read for every kind. It may be left out only where a symbol is named:
            // by a clip, or by a button with a symbol.
            if (item.contains("box")) {
                placement.box = box(item, where);
            } else if (placement.kind == ChildKind::Text ||
                       (placement.kind == ChildKind::Button && placement.symbol.empty())) {
                fault(where + " lacks \"box\"");
            }
            placement.text = text(item, "text", where);
            // One name may be placed several times as long as the stretches do not meet. Frames
            // 1-5 and 6-9 pass, because 6 <= 5 fails; 1-5 and 5-9 share frame 5 and are refused.
            // Looking only at placements of the same name keeps this short for symbols with many
            // children.
            auto& sameName = m_placedByName[placement.name];
            for (const std::size_t other : sameName) {
                const auto& frames = m_layout.children[other].frames;
                if (frames.first <= placement.frames.last &&
                    placement.frames.first <= frames.last) {
                    fault(where + " is placed twice on the same frames");
                }
            }
            // The size before the push is the index the child is about to get. Indices are kept,
            // not pointers, because a growing vector moves its elements.
            sameName.push_back(m_layout.children.size());
            m_layout.children.push_back(std::move(placement));
        }
    }

    std::string m_source;
    // Filled step by step, and consulted meanwhile for the symbol in messages, the frame count and
    // the earlier children.
    SymbolLayout m_layout;
    /// The children read so far by instance name, for the check of names placed twice.
    std::unordered_map<std::string, std::vector<std::size_t>> m_placedByName;
};

}  // namespace

// The plain button's layout does not pass through add(), so it is indexed here. With no children
// it then gives placement set 0 on every frame, where an unindexed layout would give -1.
LayoutLibrary::LayoutLibrary() {
    m_plainButton.source = "(built in)";
    m_plainButton.indexNames();
}

// Checks the one layout by itself and stores nothing; the symbols its children name may still be
// unknown.
SymbolLayout LayoutLibrary::parse(std::string_view json, const std::string& source) {
    Json document;
    try {
        document = Json::parse(json);
    } catch (const Json::exception& error) {
        // Parse errors, and numbers too large for a double (1e999).
        fail(source, "", "malformed JSON: " + shortened(error.what(), 4 * kQuoteLimit));
    }
    return Reader(source).read(document);
}

// The first layout of a symbol stays when a second one is refused. The names inside the layout are
// not looked up here, so layouts can be added in any order.
void LayoutLibrary::add(SymbolLayout layout) {
    if (auto existing = m_layouts.find(layout.symbol); existing != m_layouts.end()) {
        fail(layout.source, layout.symbol, "already laid out in " + existing->second.source);
    }
    // A layout handed in by a caller may have been built or changed without parse(), so its
    // indices are built afresh whatever state they are in.
    layout.indexNames();
    // The key gets a string of its own, independent of the layout that the same call moves from.
    std::string symbol = layout.symbol;
    m_layouts.emplace(std::move(symbol), std::move(layout));
}

// Nothing is rolled back on a fault: layouts added before it stay in the library, and after a
// failed check() all of them do.
void LayoutLibrary::loadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        fail(folder.string(), "", "no such folder of layouts");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        // Anything but a folder is read, so that a FIFO or a device in the place of a layout is
        // refused by name instead of passed over.
        if (entry.path().extension() == ".json" && !entry.is_directory()) {
            files.push_back(entry.path());
        }
    }
    // A folder that cannot be opened gives a walk with no entries and sets `error`; without this
    // test it would pass for a folder that holds no layouts.
    if (error) {
        fail(folder.string(), "", "cannot be read: " + error.message());
    }
    // Directory order is unspecified. Sorted, the same folder reports the same first fault each
    // time, and of two files for one symbol the later path is the one refused.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string fault;
        const auto contents = platform::readBoundedFile(file, {kFileBytes, "a layout"}, fault);
        if (!contents) {
            fail(file.string(), "", fault);
        }
        add(parse(*contents, file.string()));
    }
    // Only now, because a file may name a symbol that a later file lays out.
    check();
}

namespace {

/// The most objects that the children of `layout` stand for on any one frame, given what each
/// placed child stands for.
std::uint64_t busiestFrame(const SymbolLayout& layout,
                           const std::function<std::uint64_t(const Placement&)>& objectsOf) {
    // Each placement adds its objects on its first frame and takes them away after its last.
    std::vector<std::pair<std::int64_t, std::int64_t>> changes;
    changes.reserve(2 * layout.children.size());
    for (const auto& child : layout.children) {
        // Signed, so that the same count can be taken away again with a negative entry.
        const auto objects = static_cast<std::int64_t>(objectsOf(child));
        changes.emplace_back(child.frames.first, objects);
        // Widened before adding one, since the last frame may be the largest int.
        changes.emplace_back(std::int64_t{child.frames.last} + 1, -objects);
    }
    std::sort(changes.begin(), changes.end());
    std::int64_t shown = 0;
    std::int64_t most = 0;
    for (std::size_t at = 0; at < changes.size(); ++at) {
        shown += changes[at].second;
        // The total counts only once all the changes of a frame are in. With 3 objects on frames
        // 1-5 and 4 on 6-10 the changes are (1, 3), (6, -3), (6, 4), (11, -4): the totals looked
        // at are 3, 4 and 0, so the answer is 4, and the 0 halfway through frame 6 is passed over.
        if (at + 1 == changes.size() || changes[at + 1].first != changes[at].first) {
            most = std::max(most, shown);
        }
    }
    return static_cast<std::uint64_t>(most);
}

}  // namespace

// Unknown names are ruled out for all layouts before the walk starts, because the walk follows
// each name without testing that it exists.
void LayoutLibrary::check() const {
    for (const auto& [symbol, layout] : m_layouts) {
        for (const auto& child : layout.children) {
            if (!child.symbol.empty() && !m_layouts.contains(child.symbol)) {
                fail(layout.source, symbol,
                     "child " + inQuotes(child.name) + " names the unknown symbol " +
                         shortened(child.symbol));
            }
        }
    }
    // Depth first, on a stack of its own so that a chain of any length is refused instead of
    // overflowing the call stack. A symbol that contains itself, directly or deeper, would be
    // created without end; one nested too deep, or standing for too many objects, would exhaust
    // the stack or the memory once built.
    struct Measure {
        // Set while the symbol is on the current path; meeting it again then means that it
        // contains itself.
        bool open = false;
        // Set once depth and objects are final, so that a symbol used in many places is measured
        // once.
        bool done = false;
        // The levels from this symbol down, itself included: 1 for a symbol whose children name no
        // symbols.
        int depth = 0;
        // The symbol's own object plus those of its busiest frame: three text fields shown
        // together make 4, and a clip showing two of those clips at once makes 9.
        std::uint64_t objects = 0;
    };
    // The keys are views of strings held by m_layouts, which does not change during the walk.
    // References to a std::map's values stay valid as others are added, so a Measure& may be held
    // across insertions.
    std::map<std::string_view, Measure> measures;
    struct Visit {
        const SymbolLayout* layout;
        // The child to look at next, so that the symbol resumes where it left off when a nested
        // one is finished.
        std::size_t next = 0;
    };
    std::vector<Visit> path;
    // Meant for symbols whose nested symbols are all done: for one not yet measured, operator[]
    // would make a fresh entry and count it as 0.
    const auto objectsOf = [&measures](const Placement& child) {
        return child.symbol.empty() ? std::uint64_t{1} : measures[child.symbol].objects;
    };
    // Any symbol may be the outermost one, so each serves as a start unless an earlier walk has
    // already measured it.
    for (const auto& [start, startLayout] : m_layouts) {
        if (measures[start].done) {
            continue;
        }
        measures[start].open = true;
        path.push_back({&startLayout});
        while (!path.empty()) {
            Visit& visit = path.back();
            const SymbolLayout& layout = *visit.layout;
            if (visit.next < layout.children.size()) {
                // The index moves on before anything is pushed, as the push may reallocate `path`
                // and leave `visit` dangling. `layout` refers into m_layouts and is not affected.
                const Placement& child = layout.children[visit.next++];
                if (child.symbol.empty()) {
                    continue;
                }
                const SymbolLayout& inner = m_layouts.find(child.symbol)->second;
                Measure& measure = measures[inner.symbol];
                // If A places B and B places A, A is still open when B's child is looked at. Two
                // children of the same symbol are no cycle: the first visit has closed it before
                // the second is reached.
                if (measure.open) {
                    fail(layout.source, layout.symbol,
                         "child " + inQuotes(child.name) + " contains " + shortened(layout.symbol) +
                             " again");
                }
                // The symbols on the path so far, the child's, and those nested in it.
                const auto depth =
                    static_cast<int>(path.size()) + (measure.done ? measure.depth : 1);
                // With two symbols on the path and a child already measured as 3 deep, the depth
                // is 5. A child not yet measured counts as 1, and its own children are tested in
                // turn as the walk goes down.
                if (depth > kNesting) {
                    fail(layout.source, layout.symbol,
                         shortened(path.front().layout->symbol) + " nests symbols " +
                             std::to_string(depth) + " deep through child " + inQuotes(child.name) +
                             ", over the limit of " + std::to_string(kNesting));
                }
                if (!measure.done) {
                    measure.open = true;
                    path.push_back({&inner});
                }
                continue;
            }
            // Reached when no child is left to visit, so every nested symbol has its final figures
            // by now.
            int deepest = 0;
            for (const auto& child : layout.children) {
                if (!child.symbol.empty()) {
                    deepest = std::max(deepest, measures[child.symbol].depth);
                }
            }
            Measure& measure = measures[layout.symbol];
            measure.depth = 1 + deepest;
            // Nested symbols have each passed the kObjects limit already, so the sum is bounded by
            // the number of placements times that limit and does not snowball from level to level.
            measure.objects = 1 + busiestFrame(layout, objectsOf);
            if (measure.objects > kObjects) {
                fail(layout.source, layout.symbol,
                     "stands for " + std::to_string(measure.objects) +
                         " objects on one frame, over the limit of " + std::to_string(kObjects));
            }
            // Closed on leaving the path, so that other symbols may contain this one too.
            measure.open = false;
            measure.done = true;
            path.pop_back();
        }
    }
}

// Takes the path a step at a time: "menu.ok" looks for "menu" here and then for "ok" in the symbol
// of that child. Frames play no part, so a child counts whichever frames it is placed on. The rest
// is shorter at each call, so the recursion ends with the path.
bool LayoutLibrary::resolves(std::string_view symbol, std::string_view path) const {
    const SymbolLayout* layout = find(symbol);
    if (!layout) {
        return false;
    }
    const auto dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    const std::string_view rest =
        dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    // The same name may stand for different symbols on different frames, so a placement that lacks
    // the rest of the path does not end the search; a later one may have it.
    return std::any_of(
        layout->children.begin(), layout->children.end(), [&](const Placement& child) {
            if (child.name != name) {
                return false;
            }
            // Text fields and plain buttons hold nothing further.
            return rest.empty() || (!child.symbol.empty() && resolves(child.symbol, rest));
        });
}

const SymbolLayout* LayoutLibrary::find(std::string_view symbol) const {
    auto found = m_layouts.find(symbol);
    return found == m_layouts.end() ? nullptr : &found->second;
}

}  // namespace bw::runtime
