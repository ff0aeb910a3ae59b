/*
 * Turns an XML property list into a ParticleRecipe. load() parses the text into a tree that it
 * owns, checks that the root is a dictionary, and copies the values over the defaults that the
 * recipe already holds. A number that is absent or of another type therefore leaves its default in
 * place.
 */
#include "engine/scene/particle_recipe.h"

#include <plist/plist.h>

#include <charconv>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using PropertyList = Handle<void, plist_free>;

// A failed parse leaves root null, which load() then finds to be no dictionary.
PropertyList parse(const std::string& text) {
    plist_t root = nullptr;
    plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &root);
    return PropertyList(root);
}

// The view points into the node's own text, so it must not outlive the list. Anything but a string
// gives an empty view.
std::string_view textOf(plist_t node) {
    return plist_get_node_type(node) == PLIST_STRING ? plist_get_string_ptr(node, nullptr) : "";
}

void read(plist_t dictionary, const std::string& key, float& value) {
    plist_t node = plist_dict_get_item(dictionary, key.c_str());
    if (plist_get_node_type(node) == PLIST_REAL) {
        double real = 0;
        plist_get_real_val(node, &real);
        value = static_cast<float>(real);
    } else if (plist_get_node_type(node) == PLIST_UINT) {
        // Negative whole numbers arrive as unsigned bits: 0xFFFFFFFFFFFFFFFB has to pass through
        // the signed type to become -5.
        std::uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        value = static_cast<float>(static_cast<std::int64_t>(bits));
    }
}

// One name covers two keys: "speed" fills the middle and "speedSpread" the spread. Either may be
// absent.
void read(plist_t dictionary, const std::string& key, ParticleRecipe::Varied& value) {
    read(dictionary, key, value.middle);
    read(dictionary, key + "Spread", value.spread);
}

Pixel colourOf(std::string_view text) {
    unsigned rgb = 0xFFFFFF;
    // "#FF8000" gives 255, 128, 0. Text without the leading sign, or with no hex digit after it,
    // leaves rgb white.
    if (text.starts_with('#')) std::from_chars(text.begin() + 1, text.end(), rgb, 16);
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return {byte(16), byte(8), byte(0), 255};
}

}  // namespace

float ParticleRecipe::Varied::pick() const {
    return randomAround(middle, spread);
}

ParticleRecipe ParticleRecipe::load(std::string_view name) {
    const PropertyList list = parse(readFile(assetPath(name)));
    ParticleRecipe recipe;
    if (plist_get_node_type(list.get()) != PLIST_DICT) {
        logBadAsset(name);
        return recipe;
    }

    plist_t root = list.get();
    recipe.picture = textOf(plist_dict_get_item(root, "picture"));
    read(root, "burst", recipe.burst);
    read(root, "rate", recipe.rate);
    read(root, "duration", recipe.duration);
    read(root, "fade", recipe.fade);
    read(root, "gravity", recipe.gravity);
    read(root, "drag", recipe.drag);
    read(root, "growth", recipe.growth);
    read(root, "life", recipe.life);
    read(root, "x", recipe.x);
    read(root, "y", recipe.y);
    read(root, "direction", recipe.direction);
    read(root, "speed", recipe.speed);
    read(root, "size", recipe.size);
    read(root, "turn", recipe.turn);
    read(root, "spin", recipe.spin);

    plist_t colours = plist_dict_get_item(root, "colours");
    // Without such an array the size is 0 and the colours stay empty, which Particles::emit()
    // draws as white.
    for (std::uint32_t i = 0; i < plist_array_get_size(colours); ++i) {
        recipe.colours.push_back(colourOf(textOf(plist_array_get_item(colours, i))));
    }
    return recipe;
}

}  // namespace engine
