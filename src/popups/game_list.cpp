#include "popups/game_list.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>

#include <algorithm>

#include "app/state.h"
#include "engine/net/http.h"

namespace game {
namespace {

using rapidjson::Value;

/// A document that is safe to read from outside input.
class Tree : public rapidjson::Document {
public:
    explicit Tree(const std::string& json) {
        // Deep nesting would overflow the stack, and converting an absurd number reads astray.
        constexpr unsigned kFlags =
            rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;
        rapidjson::MemoryStream bytes(json.data(), json.size());
        rapidjson::EncodedInputStream<rapidjson::UTF8<>, rapidjson::MemoryStream> text(bytes);
        auto read = [&](auto&) {
            return !rapidjson::Reader().Parse<kFlags>(text, *this).IsError();
        };
        Populate(read);
    }

    /// The reader's call for a number. No list has a use for one, and it must not pass for text.
    bool RawNumber(const char*, rapidjson::SizeType, bool) { return Null(); }

    // Every open bracket takes memory, and a body has room for sixteen million of them.
    bool StartArray() { return ++depth < kDeepest && Document::StartArray(); }
    bool StartObject() { return ++depth < kDeepest && Document::StartObject(); }
    bool EndArray(rapidjson::SizeType count) { return --depth >= 0 && Document::EndArray(count); }
    bool EndObject(rapidjson::SizeType count) { return --depth >= 0 && Document::EndObject(count); }

private:
    using Document = rapidjson::Document;

    static constexpr int kDeepest = 1000;
    int depth = 0;
};

const Value* memberOf(const Value& object, const char* key) {
    if (!object.IsObject()) return nullptr;
    const auto found = object.FindMember(key);
    return found == object.MemberEnd() ? nullptr : &found->value;
}

std::optional<std::string> textOf(const Value& object, const char* key) {
    const Value* text = memberOf(object, key);
    if (!text || !text->IsString()) return std::nullopt;
    // One byte too many, so that what is left of an address is never taken for one.
    return std::string(text->GetString(),
                       std::min<std::size_t>(text->GetStringLength(), kLongestAddress + 1));
}

}  // namespace

std::optional<GameList> parseGameList(const std::string& json, const ListFormat& format) {
    const Tree root(json);
    const Value* elements = memberOf(root, format.member.c_str());
    if (!elements || !elements->IsArray()) return std::nullopt;

    const std::size_t count = std::min<std::size_t>(elements->Size(), format.mostRead);
    GameList games;
    for (std::size_t i = 0; i < count; ++i) {
        const Value& element = elements->Begin()[i];
        const auto picture = textOf(element, format.pictureKey);
        const auto link = textOf(element, "ituneslink");
        const auto name = format.nameKey ? textOf(element, format.nameKey) : "";
        if (!picture || !link || !name) return std::nullopt;
        if (count - i <= GameState::kMostGames) {
            games.push_back({static_cast<int>(i), *picture, *link, *name});
        }
    }
    return games;
}

}  // namespace game
