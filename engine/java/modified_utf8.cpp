/*
 * Rewrites any bytes as modified UTF-8, one character at a time. Each becomes one 16-bit unit or a
 * surrogate pair, and each unit takes one to three bytes. Invalid input uses up one byte and
 * yields one replacement, so the loop goes on at the next byte.
 */
#include <array>
#include <bit>

#include "engine/java/java.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes one character off the front of `bytes`, or one byte if none starts there.
char32_t takeCharacter(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The leading one bits give the length: 0xE2 is 11100010, hence 3. ASCII gives 0 and a
    // continuation byte 1.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    const std::string_view sequence = bytes.substr(0, length);
    bytes.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || sequence.size() < length) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (const char next : sequence.substr(1)) {
        if ((next & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | static_cast<char32_t>(next & 0x3F);
    }
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    const bool isJavaNul = length == 2 && character == 0;
    // A value below the smallest for its length is an overlong form; only C0 80, Java's own zero,
    // is let through.
    if ((character < kSmallest[length] && !isJavaNul) || character > 0x10FFFF) return kReplacement;
    bytes.remove_prefix(length - 1);
    return character;
}

void appendUnit(std::string& text, char32_t unit) {
    const auto append = [&](char32_t byte) { text += static_cast<char>(byte); };
    // Zero takes the two-byte form C0 80, so it cannot end the C string early.
    if (unit != 0 && unit < 0x80) return append(unit);
    if (unit < 0x800) {
        append(0xC0 | unit >> 6);
    } else {
        append(0xE0 | unit >> 12);
        append(0x80 | (unit >> 6 & 0x3F));
    }
    append(0x80 | (unit & 0x3F));
}

}  // namespace

std::string toModifiedUtf8(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const char32_t character = takeCharacter(bytes);
        if (character < 0x10000) {
            appendUnit(text, character);
        } else {
            // U+1F600 less 0x10000 is 0xF600, which gives the pair D83D and DE00.
            appendUnit(text, 0xD800 + ((character - 0x10000) >> 10));
            appendUnit(text, 0xDC00 + (character & 0x3FF));
        }
    }
    return text;
}

}  // namespace engine
