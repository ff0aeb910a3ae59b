#pragma once

#include "app/vocabulary.h"
#include "engine/net/http.h"
#include "popups/game_list.h"

namespace game {

/// A picture from the web, or from the copy that was stored of one.
struct WebPicture {
    TextureRef texture;  ///< Null if it did not come, or does not decode.
    std::shared_ptr<const std::string> file;
};

/// The way from the maker's web service to a node: a list is fetched, stored and read back, then
/// its pictures are fetched and decoded.
///
/// Files, parsing and decoding are left to the worker, since what comes may be huge. Callbacks run
/// on the frame thread, and not at all once the requester is gone.
class WebChain : Pinned {
public:
    struct ListRequest {
        const char* path;
        const char* file;
        ListFormat format;
        /// While it says no, the answer is dropped without a trace.
        std::function<bool()> isWanted = [] { return true; };
        const char* heading = nullptr;  ///< Logged before a good answer.
        bool logsPath = true;
        std::function<void()> onFailure = [] {};
        /// Gets nothing if what was read back is empty or has the wrong shape.
        std::function<void(const std::optional<GameList>&)> onList;
    };

    using OnPicture = std::function<void(const WebPicture&)>;

    explicit WebChain(const Node& requester)
        : requester(std::make_shared<const Node*>(&requester)) {}

    void requestList(const ListRequest& request);
    /// The texture has no more pixels than `shownSize`, the room that it gets on the screen.
    void getProfilePictureFromServer(const std::string& address, Vec2 shownSize, OnPicture use);
    void loadPicture(const std::string& path, Vec2 shownSize, OnPicture use);

private:
    void onListAnswer(const ListRequest& request, Response response);
    void writeFileFromRequest(const ListRequest& request, std::string body);
    void decode(std::function<std::string()> read, Vec2 shownSize, OnPicture use);

    auto whileRequesterLasts(auto callback) const;
    /// Runs `work` on the worker, and hands its result to `use` on the frame thread.
    void inBackground(auto work, auto use) const;

    std::shared_ptr<const Node*> requester;  ///< Callbacks hold it weakly.
};

/// Opens a link that a list gave, unless it leads somewhere else than the web.
void openListedLink(const std::string& link);

}  // namespace game
