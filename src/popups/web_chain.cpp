/*
 * Fetches lists and pictures and hands them to callbacks on the frame thread. A list goes from the
 * answer into a file, and is read back and parsed on the worker. A picture, downloaded or stored,
 * is decoded and shrunk there, and becomes a texture only back on the frame thread. Each return to
 * the frame thread first checks that the requesting node is still in place.
 */
#include "popups/web_chain.h"

#include <glm/common.hpp>

#include "app/admob_helper.h"
#include "app/settings.h"
#include "engine/core/environment.h"
#include "engine/core/mailbox.h"
#include "engine/core/worker.h"
#include "engine/render/resize.h"
#include "engine/storage/files.h"

namespace game {
namespace {

std::string webHost() {
    return fromEnvironment("FIVEDISHES_WEB_HOST", settings::kWebHost);
}

std::optional<GameList> loadDataWithRapidJson(const std::string& path, const ListFormat& format) {
    return parseGameList(readFile(path), format);
}

// Carries an image and not a texture, because it is made on the worker. The file is passed on even
// when the image is missing.
struct Decoded {
    std::shared_ptr<const std::string> file;
    std::optional<Image> image;
};

Decoded decodeToFit(std::string bytes, Vec2 room) {
    auto image = Image::decode(bytes);
    if (image) {
        // Each side is capped by itself and none is enlarged: 1000 x 150 in a room of 200.5 x 300
        // becomes 201 x 150.
        const Vec2 size = glm::min(Vec2(image->width, image->height), glm::ceil(room));
        image = resized(std::move(*image), size);
    }
    // The bytes are moved away only now, after decoding has read them.
    return {std::make_shared<const std::string>(std::move(bytes)), std::move(image)};
}

}  // namespace

// The lock keeps the stored pointer alive, not the node. The result must therefore run on the
// frame thread, where the node cannot vanish between the check and the call.
auto WebChain::whileRequesterLasts(auto callback) const {
    return [weak = std::weak_ptr(requester), callback = std::move(callback)](auto result) {
        const auto node = weak.lock();
        if (node && !(*node)->isRemoved()) callback(std::move(result));
    };
}

void WebChain::inBackground(auto work, auto use) const {
    // The mailbox is taken here, on the caller's thread, and not inside the job. `work` runs
    // without any check on the requester, so it must own all that it uses and leave nodes alone.
    worker().post([&frameThread = mailbox(), work = std::move(work),
                   use = whileRequesterLasts(std::move(use))]() mutable {
        frameThread.post([result = work(), use]() mutable { use(std::move(result)); });
    });
}

void WebChain::requestList(const ListRequest& request) {
    // The request is copied into the callback, since the caller's may be gone when the answer
    // comes.
    http().get("https://" + webHost() + request.path,
               whileRequesterLasts([this, request](Response response) {
                   if (request.isWanted()) onListAnswer(request, std::move(response));
               }));
}

void WebChain::onListAnswer(const ListRequest& request, Response response) {
    if (!response.succeeded) {
        logLine("onHttpRequestCompleted - Response code: %lu",
                static_cast<unsigned long>(response.code));
        logLine("onHttpRequestCompleted - Response failed");
        logLine("onHttpRequestCompleted - Error buffer: %s", response.error.c_str());
        return request.onFailure();
    }
    if (request.heading) logLine("%s", request.heading);
    logLine("\n");
    writeFileFromRequest(request, std::move(response.body));
}

void WebChain::writeFileFromRequest(const ListRequest& request, std::string body) {
    const std::string path = writablePath(request.file);
    if (request.logsPath) logLine("Path= %s", path.c_str());
    inBackground(
        [path, body = std::move(body), format = request.format] {
            writeFile(path, body);  // If that fails, the list of an earlier run serves.
            return loadDataWithRapidJson(path, format);
        },
        [request](const std::optional<GameList>& games) {
            // Asked a second time, as the popup may have closed while the worker was busy.
            if (request.isWanted()) request.onList(games);
        });
}

void WebChain::getProfilePictureFromServer(const std::string& address, Vec2 shownSize,
                                           OnPicture use) {
    logLine("%s", address.c_str());
    http().get(address,
               whileRequesterLasts([this, shownSize, use = std::move(use)](Response response) {
                   if (!response.succeeded) return use({});
                   // The body is moved through to the worker, so this reader yields it once.
                   decode([body = std::move(response.body)]() mutable { return std::move(body); },
                          shownSize, use);
               }));
}

void WebChain::loadPicture(const std::string& path, Vec2 shownSize, OnPicture use) {
    decode([path] { return readFile(path); }, shownSize, std::move(use));
}

void WebChain::decode(std::function<std::string()> read, Vec2 shownSize, OnPicture use) {
    inBackground([read = std::move(read), shownSize] { return decodeToFit(read(), shownSize); },
                 [use = std::move(use)](const Decoded& decoded) {
                     // A failed decoding still calls back, with a null texture beside the bytes.
                     use({decoded.image ? std::make_shared<Texture>(*decoded.image) : nullptr,
                          decoded.file});
                 });
}

void openListedLink(const std::string& link) {
    if (isWebAddress(link)) AdmobHelper::showMoreApps(link);
}

}  // namespace game
