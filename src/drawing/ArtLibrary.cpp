/*
 * Turns the art manifest and the SVG files it names into checked entries, and picks from them the
 * ones that draw a given object. load parses the manifest, passes each element of its art list to
 * parseEntry, and indexes the results by symbol; find starts from that index and narrows by
 * parent, frame and instance. The small readers above parseEntry throw EntryFault on a bad value,
 * and load catches it per entry, so one bad entry does not stop the rest. One running byte count
 * goes through all the parseEntry calls, so the limit on SVG text holds for the whole manifest.
 */
#include "drawing/ArtLibrary.h"

#include <cmath>
#include <set>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "drawing/SvgRoot.h"
#include "platform/BoundedFile.h"
#include "runtime/Clip.h"
#include "runtime/DisplayObject.h"

namespace bw::drawing {

namespace {

using nlohmann::json;

/// A fault in one entry; the message says what is wrong with it.
class EntryFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The keys parseEntry accepts. It refuses an entry with any other key, so a new key has to be
// added here as well as read there.
const std::set<std::string, std::less<>> kKeys = {
    "symbol", "instance", "parent", "frames", "file",   "box", "slice",
    "flip",   "caption",  "inset",  "none",   "scroll", "fade"};

/// A number no further from 0 than `reach`.
double number(const json& value, const char* what, double reach = ArtLibrary::kNumberReach) {
    if (!value.is_number()) {
        throw EntryFault(std::string(what) + " must be a number");
    }
    const double read = value.get<double>();
    // The limit itself passes: a box width of 4096 is taken, one of 4096.5 is refused. Only the
    // distance from 0 is checked, so callers that need a positive value test the sign themselves.
    if (std::abs(read) > reach) {
        throw EntryFault(std::string(what) + " " + value.dump() + " lies outside ±" +
                         std::to_string(static_cast<long long>(reach)) + ", the limit");
    }
    return read;
}

/// A frame number: a whole number from 1 to the largest int.
bool frameNumber(const json& value) {
    // The range is compared as a double before anyone calls get<int>(), so 3000000000 is refused
    // here instead of being narrowed to a wrong int. A value written as 1.0 is a floating-point
    // number in JSON and is refused too.
    return value.is_number_integer() && value.get<double>() >= 1 && value.get<double>() <= INT_MAX;
}

// Gives an empty string only when the key is absent; a key that is present but empty or not a
// string is a fault. Callers can therefore take an empty result to mean that the key was left out.
std::string text(const json& entry, const char* key) {
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return {};
    }
    if (!found->is_string() || found->get<std::string>().empty()) {
        throw EntryFault(std::string("\"") + key + "\" must be a name");
    }
    return found->get<std::string>();
}

// An absent key gives `otherwise`; a present one must be a real boolean, so 0, 1 or "true" is a
// fault.
bool flag(const json& entry, const char* key, bool otherwise) {
    const auto found = entry.find(key);
    if (found == entry.end()) {
        return otherwise;
    }
    if (!found->is_boolean()) {
        throw EntryFault(std::string("\"") + key + "\" must be true or false");
    }
    return found->get<bool>();
}

// Reads the "clip" inside a scroll or fade object; `key` is only the name of that object for the
// message. The path is not looked up here, as no stage is at hand while the art loads.
std::string trackedClip(const json& object, const char* key) {
    const auto clip = object.find("clip");
    if (clip == object.end() || !clip->is_string() || clip->get<std::string>().empty()) {
        throw EntryFault(std::string("\"") + key + "\" needs the \"clip\" it follows");
    }
    return clip->get<std::string>();
}

// Turns the error text that readBoundedFile fills in into an EntryFault naming the file, so that a
// failed read drops the entry like any other fault.
std::string readFile(const std::filesystem::path& file, platform::FileLimit limit) {
    std::string error;
    auto content = platform::readBoundedFile(file, limit, error);
    if (!content) {
        throw EntryFault(file.string() + " " + error);
    }
    return std::move(*content);
}

/// The entry, its SVG read from `folder`; `svgBytes` counts the bytes of SVG read so far.
ArtEntry parseEntry(const json& entry, const std::filesystem::path& folder,
                    std::uintmax_t& svgBytes) {
    if (!entry.is_object()) {
        throw EntryFault("must be an object");
    }
    // Checked before any field is read, so that a misspelt optional key such as "flp" is reported
    // instead of quietly leaving its default in place.
    for (const auto& [key, value] : entry.items()) {
        if (!kKeys.contains(key)) {
            throw EntryFault("unknown key \"" + key + "\"");
        }
    }
    ArtEntry made;
    made.symbol = text(entry, "symbol");
    made.instance = text(entry, "instance");
    made.parent = text(entry, "parent");
    // A parent alone is not enough: find narrows by parent but needs a symbol or an instance to
    // tell which object inside it is meant.
    if (made.symbol.empty() && made.instance.empty()) {
        throw EntryFault("names neither a symbol nor an instance");
    }
    if (const auto frames = entry.find("frames"); frames != entry.end()) {
        // The order of these tests matters: the size is known before the elements are indexed, and
        // both elements pass frameNumber before get<int>() compares them. [12, 17] and [5, 5]
        // pass, [17, 12] does not.
        if (!frames->is_array() || frames->size() != 2 || !frameNumber((*frames)[0]) ||
            !frameNumber((*frames)[1]) || (*frames)[1].get<int>() < (*frames)[0].get<int>()) {
            throw EntryFault("\"frames\" must be [first, last] with 1 <= first <= last");
        }
        made.firstFrame = (*frames)[0].get<int>();
        made.lastFrame = (*frames)[1].get<int>();
    }
    if (const auto inset = entry.find("inset"); inset != entry.end()) {
        if (!inset->is_array() || inset->size() != 4) {
            throw EntryFault("\"inset\" must be [left, top, right, bottom]");
        }
        for (std::size_t side = 0; side < 4; ++side) {
            made.inset[side] = number((*inset)[side], "inset");
            if (made.inset[side] < 0) {
                throw EntryFault("\"inset\" must not be below 0");
            }
        }
    }
    if (const auto scroll = entry.find("scroll"); scroll != entry.end()) {
        if (!scroll->is_object() || !scroll->contains("rate")) {
            throw EntryFault("\"scroll\" must be {\"clip\": path, \"rate\": number}");
        }
        made.scroll = ArtScroll{trackedClip(*scroll, "scroll"), number(scroll->at("rate"), "rate")};
    }
    // The entry returns with `file` still empty, which is what drawsNothing() tests. Its symbol,
    // instance, parent and frames are already set by now, so find still matches it and the object
    // is not taken for one without art.
    if (flag(entry, "none", false)) {
        if (entry.contains("file") || entry.contains("box")) {
            throw EntryFault("\"none\" draws nothing and takes no file or box");
        }
        return made;
    }
    const std::string file = text(entry, "file");
    if (file.empty()) {
        throw EntryFault("needs a \"file\" (or \"none\": true)");
    }
    const auto box = entry.find("box");
    if (box == entry.end() || !box->is_array() || box->size() != 4) {
        throw EntryFault("\"box\" must be [x, y, width, height]");
    }
    const double x = number((*box)[0], "box x");
    const double y = number((*box)[1], "box y");
    // Width and height get the tighter kBoxSide limit, since they decide how large the art is
    // rasterised; x and y keep the wider default reach.
    const double width = number((*box)[2], "box width", ArtLibrary::kBoxSide);
    const double height = number((*box)[3], "box height", ArtLibrary::kBoxSide);
    made.box = runtime::Rect::fromSize(x, y, width, height);
    // number() lets negative values through, so they are refused here together with 0.
    if (made.box.width() <= 0 || made.box.height() <= 0) {
        throw EntryFault("\"box\" must have a width and a height above 0");
    }
    if (const auto slice = entry.find("slice"); slice != entry.end()) {
        made.slice = number(*slice, "slice");
        // The corners on opposite sides must not overlap. In a box of 120 by 64 a slice of 28
        // takes 56 of the 64 rows and passes; 33 would take 66 and is refused.
        if (made.slice < 0 || 2 * made.slice > made.box.width() ||
            2 * made.slice > made.box.height()) {
            throw EntryFault("\"slice\" must fit twice into the box");
        }
    }
    made.flip = flag(entry, "flip", false);
    made.caption = flag(entry, "caption", true);
    if (const auto fade = entry.find("fade"); fade != entry.end()) {
        if (!fade->is_object() || !fade->contains("from") || !fade->contains("to")) {
            throw EntryFault("\"fade\" must be {\"clip\": path, \"from\": y, \"to\": y}");
        }
        made.fade = ArtFade{trackedClip(*fade, "fade"), number(fade->at("from"), "from"),
                            number(fade->at("to"), "to")};
        // `from` may lie above or below `to`, but equal values would leave no distance to fade
        // over.
        if (made.fade->from == made.fade->to) {
            throw EntryFault("\"fade\" needs \"from\" and \"to\" apart");
        }
    }
    made.file = folder / file;
    made.svg = readFile(made.file, {ArtLibrary::kSvgBytes, "an SVG"});
    // The count is raised only after this test, so a file that does not fit uses up nothing and a
    // smaller one later may still be taken. A file named by two entries is read and counted twice.
    if (svgBytes + made.svg.size() > ArtLibrary::kAllSvgBytes) {
        throw EntryFault(made.file.string() + " would take the art's SVG past " +
                         platform::byteCount(ArtLibrary::kAllSvgBytes) + " all told, the limit");
    }
    svgBytes += made.svg.size();
    // Rasterising every file here only to see that it draws took most of the start-up; the
    // drawing is rasterised when it is first shown, and one that fails then is drawn as its box.
    if (!SvgRoot::sized(made.svg)) {
        throw EntryFault(made.file.string() + " is not a drawable SVG");
    }
    return made;
}

}  // namespace

// Does not throw for a bad manifest or entry: each is reported on `errors`. The returns before the
// entry loop give a library without entries, for which find returns nothing.
ArtLibrary ArtLibrary::load(const std::filesystem::path& folder, std::ostream& errors) {
    ArtLibrary library;
    const std::filesystem::path manifest = folder / "manifest.json";
    std::string unread;
    const auto text =
        platform::readBoundedFile(manifest, {kManifestBytes, "the art's manifest"}, unread);
    if (!text) {
        errors << "bouncewick: " << manifest.string() << " " << unread << "; drawing boxes\n";
        return library;
    }
    json document;
    try {
        document = json::parse(*text);
    } catch (const std::exception& fault) {
        errors << "bouncewick: " << manifest.string() << ": " << fault.what()
               << "; drawing boxes\n";
        return library;
    }
    // contains() has to come before the [] access, because [] on a non-const JSON object would
    // insert a missing key as null.
    if (!document.is_object() || !document.contains("art") || !document["art"].is_array()) {
        errors << "bouncewick: " << manifest.string() << ": needs an \"art\" list; drawing boxes\n";
        return library;
    }
    if (const auto font = document.find("font"); font != document.end() && font->is_string()) {
        // The font is opened by file name later; a FIFO there would hold the window.
        std::error_code error;
        // The path is used as the manifest writes it, not joined to `folder` as the SVG files are.
        // With the error code given, a path that cannot be examined counts as not regular instead
        // of throwing.
        if (std::filesystem::is_regular_file(font->get<std::string>(), error)) {
            library.m_font = font->get<std::string>();
        } else {
            errors << "bouncewick: " << manifest.string() << ": the font "
                   << font->get<std::string>()
                   << " is missing or not a regular file; writing in the window's own font\n";
        }
    }
    std::size_t index = 0;
    std::uintmax_t svgBytes = 0;
    for (const auto& entry : document["art"]) {
        // Counted before parsing, so the number in a message is the entry's place in the manifest
        // from 1, refused entries included.
        ++index;
        try {
            // parseEntry throws before push_back runs, so a refused entry leaves nothing half made
            // in the list.
            library.m_entries.push_back(parseEntry(entry, folder, svgBytes));
        } catch (const std::exception& fault) {
            // The entry is known to be bad, so its name cannot be relied on either: each step
            // checks the type before reading, and "?" stands in when neither a symbol nor an
            // instance is a string.
            const std::string name =
                entry.is_object() && entry.contains("symbol") && entry["symbol"].is_string()
                    ? entry["symbol"].get<std::string>()
                : entry.is_object() && entry.contains("instance") && entry["instance"].is_string()
                    ? entry["instance"].get<std::string>()
                    : "?";
            errors << "bouncewick: " << manifest.string() << ": entry " << index << " (" << name
                   << ") " << fault.what() << "; it is drawn as a box\n";
        }
    }
    // Built once the list is complete, so the indexes match the entries that were kept. Entries
    // without a symbol gather under the empty string, where find meets them for objects whose
    // symbol() is empty.
    for (std::size_t i = 0; i < library.m_entries.size(); ++i) {
        library.m_bySymbol[library.m_entries[i].symbol].push_back(i);
    }
    return library;
}

namespace {

// "selectBtn_*" matches "selectBtn_3" and also "selectBtn_" itself; a "*" anywhere but at the end
// is an ordinary character.
bool namesInstance(const std::string& pattern, const std::string& name) {
    if (!pattern.empty() && pattern.back() == '*') {
        return std::string_view(name).starts_with(
            std::string_view(pattern).substr(0, pattern.size() - 1));
    }
    return pattern == name;
}

}  // namespace

// The pointers returned point into m_entries, so they hold only as long as this library keeps its
// entries.
std::vector<const ArtEntry*> ArtLibrary::find(const runtime::DisplayObject& object) const {
    std::vector<const ArtEntry*> named;
    std::vector<const ArtEntry*> every;
    const auto found = m_bySymbol.find(object.symbol());
    if (found == m_bySymbol.end()) {
        return named;
    }
    const auto* clip = const_cast<runtime::DisplayObject&>(object).asClip();
    // An object that is not a clip has no frames of its own and counts as standing on frame 1, so
    // an entry whose frames start later never matches it by its own frame.
    const int frame = clip ? clip->currentFrame() : 1;
    const runtime::Clip* parent = object.parent();
    for (const std::size_t index : found->second) {
        const ArtEntry& entry = m_entries[index];
        if (!entry.parent.empty() && (!parent || parent->symbol() != entry.parent)) {
            continue;
        }
        // `parent` cannot be null in the second case: an entry that names a parent was skipped
        // above when the object has none.
        const int counted = entry.parent.empty() ? frame : parent->currentFrame();
        if (counted < entry.firstFrame || counted > entry.lastFrame) {
            continue;
        }
        if (entry.instance.empty()) {
            every.push_back(&entry);
        } else if (namesInstance(entry.instance, object.name())) {
            named.push_back(&entry);
        }
    }
    // Entries for a named instance replace the general ones and are not added to them. With one
    // entry for "Land" and one for its instance "finalLand", that instance gets only the second.
    return named.empty() ? every : named;
}

}  // namespace bw::drawing
