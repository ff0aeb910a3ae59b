#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// One of the maker's other games, as the web service lists it.
struct ListedGame {
    int index;
    std::string picture;
    std::string link;
    std::string name;
};

using GameList = std::vector<ListedGame>;

/// Where in a list's JSON its games are.
struct ListFormat {
    std::string member;
    const char* pictureKey;
    const char* nameKey = nullptr;  ///< If the games have names.
    std::size_t mostRead = std::numeric_limits<std::size_t>::max();
};

/// Nothing, if the text has any other shape. Whatever the text, the result is small: of a very
/// long list it holds the end, and of a very long string the beginning.
std::optional<GameList> parseGameList(const std::string& json, const ListFormat& format);

}  // namespace game
