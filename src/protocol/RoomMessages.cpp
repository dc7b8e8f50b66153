/*
 * Turns requests and notices into bytes and back, with one list of members per message serving
 * both directions. Writer and Reader start at the variant, go on to the members of the message it
 * holds, and call themselves for whatever is nested inside. The Reader carries one flag through
 * the walk: a failed check clears it for good, and the result is given or withheld only at the
 * end. The rules on content are tested in reading alone; the Writer puts down what it is given.
 */
#include "protocol/RoomMessages.h"

#include "protocol/BackendCalls.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tc::room {

namespace {

// Each message's members, in their order on the wire.

template <class Empty>
    requires std::is_empty_v<Empty>
auto members(Empty&) {
    // With no members, such a message is nothing but the index byte of its variant.
    return std::tie();
}
// The ties hold references, so the Reader fills a message through the same list that the Writer
// goes by. This is why messages are taken as non-const even for writing. Changing the order inside
// a tie changes the wire format.
auto members(Hello& m) { return std::tie(m.version); }
auto members(Create& m) { return std::tie(m.team); }
auto members(Join& m) { return std::tie(m.name); }
auto members(Close& m) { return std::tie(m.alone); }
auto members(RemoteCall& m) { return std::tie(m.name, m.arguments); }
auto members(EnteredLobby& m) { return std::tie(m.roomCount); }
auto members(RoomListing& m) { return std::tie(m.name, m.team); }
auto members(RoomList& m) { return std::tie(m.rooms); }
auto members(EnteredRoom& m) { return std::tie(m.master); }

// Keeps the message overloads of `write` and `read` away from numbers, texts, lists and variants,
// which have no `members`.
template <class Value>
concept Message = requires(Value& value) { members(value); };

// What a message must hold to, beyond its form.

bool isTeam(std::int32_t team) { return team >= 0 && team < kCountryCount; }
// A byte above 0x7F fails whether char is signed or not: it compares either below the space or
// above the tilde.
bool isLabel(std::string_view text) {
    const auto printable = [](char each) { return each > ' ' && each <= '~'; };
    return !text.empty() && text.size() <= kMaxLabelBytes && std::ranges::all_of(text, printable);
}

// The plain overloads below win over this template, so it takes only messages without a rule of
// their own. `RoomList` needs none, as each listing in it is checked when it is read.
bool isSound(const auto&) { return true; }
bool isSound(const Hello& m) { return isLabel(m.version); }
bool isSound(const Create& m) { return isTeam(m.team); }
bool isSound(const Join& m) { return isLabel(m.name); }
bool isSound(const RemoteCall& m) { return isLabel(m.name) && m.arguments.size() <= kMaxArguments; }
bool isSound(const EnteredLobby& m) { return m.roomCount >= 0; }
bool isSound(const RoomListing& m) { return isLabel(m.name) && isTeam(m.team); }

class Writer {
public:
    std::string bytes;

    void write(bool value) { put(value, 1); }
    void write(std::int32_t value) { put(static_cast<std::uint32_t>(value), 4); }
    void write(double value) { put(std::bit_cast<std::uint64_t>(value), 8); }

    void write(const std::string& text) {
        put(text.size(), 2);
        bytes += text;
    }

    template <class Element> void write(std::vector<Element>& list) {
        // One byte of count allows 255 elements at most; kMaxListedRooms and kMaxArguments both
        // stay below that.
        put(list.size(), 1);
        for (Element& each : list) write(each);
    }

    template <class... Kinds> void write(std::variant<Kinds...>& choice) {
        put(choice.index(), 1);
        std::visit([this](auto& value) { this->write(value); }, choice);
    }

    template <Message Value> void write(Value& message) {
        std::apply([&](auto&... each) { (write(each), ...); }, members(message));
    }

private:
    void put(std::uint64_t number, int width) {
        // The lowest byte goes first whatever the machine's own order: 0x1234 in two bytes becomes
        // 34 12.
        for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
    }
};

/// Past the end of its bytes it reads zeros, and remembers that it did.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes), sound_(bytes.size() <= kMaxMessageBytes) {}

    // Bytes left over fail as well, so two messages run together count as none.
    bool readWhole() const { return sound_ && rest_.empty(); }

    void read(std::int32_t& value) { value = static_cast<std::int32_t>(takeNumber(4)); }
    void read(std::string& text) { text = take(takeNumber(2)); }

    void read(bool& value) {
        const std::uint64_t byte = takeNumber(1);
        require(byte <= 1);
        value = byte == 1;
    }

    void read(double& value) {
        value = std::bit_cast<double>(takeNumber(8));
        require(std::isfinite(value));
    }

    template <class Element> void read(std::vector<Element>& list) {
        // The count is only the sender's word, so the loop stops at the first unsound read and
        // does not go on adding empty elements.
        for (std::uint64_t left = takeNumber(1); left > 0 && sound_; --left) read(list.emplace_back());
    }

    template <class... Kinds> void read(std::variant<Kinds...>& choice) {
        const std::uint64_t wanted = takeNumber(1);
        std::uint64_t index = 0;
        // The fold tries the kinds in turn. With `wanted` at 2 the first two compare false, the
        // third is put in place and read, and its `true` ends the search. An index beyond the last
        // kind leaves the whole fold false, which makes the message unsound.
        require(((index++ == wanted && (read(choice.template emplace<Kinds>()), true)) || ...));
    }

    template <Message Value> void read(Value& message) {
        std::apply([&](auto&... each) { (read(each), ...); }, members(message));
        require(isSound(message));
    }

private:
    void require(bool condition) { sound_ = sound_ && condition; }

    std::string_view take(std::size_t count) {
        require(count <= rest_.size());
        // substr cuts a count that is too large down to what is left, and only what was taken is
        // removed, so this cannot run past the end.
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::uint64_t takeNumber(std::size_t width) {
        std::uint64_t number = 0;
        int shift = 0;
        for (const char byte : take(width)) {
            // The cast to unsigned char keeps a byte of 0x80 or more from spreading its sign over
            // the higher bytes.
            number |= std::uint64_t{static_cast<unsigned char>(byte)} << std::exchange(shift, shift + 8);
        }
        return number;
    }

    std::string_view rest_;
    bool sound_;
};

template <class Choice> std::string encodeChoice(Choice& choice) {
    Writer writer;
    writer.write(choice);
    return std::move(writer.bytes);
}

template <class Choice> std::optional<Choice> decodeChoice(std::string_view bytes) {
    Reader reader{bytes};
    Choice choice;
    reader.read(choice);
    return reader.readWhole() ? std::optional{std::move(choice)} : std::nullopt;
}

} // namespace

// Taken by value because the Writer needs a message it can bind without const. A `Join` named "ab"
// becomes 02, then 02 00, then 61 62: its place in `Request`, the length and the text.
std::string encodeRequest(Request request) { return encodeChoice(request); }
std::string encodeNotice(Notice notice) { return encodeChoice(notice); }
std::optional<Request> decodeRequest(std::string_view bytes) { return decodeChoice<Request>(bytes); }
std::optional<Notice> decodeNotice(std::string_view bytes) { return decodeChoice<Notice>(bytes); }

} // namespace tc::room
