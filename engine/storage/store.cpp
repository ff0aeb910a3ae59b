/*
 * Keeps typed values in memory and mirrors them in one JSON file. The constructor loads them,
 * set() marks a change and flush() only raises a flag; the writing is left to saveIfFlushed(),
 * save() and the destructor. mutex_ guards the values and both flags.
 */
#include "engine/storage/store.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <utility>

#include "engine/storage/files.h"

namespace engine {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void put(Writer& writer, bool value) {
    writer.Bool(value);
}

void put(Writer& writer, int value) {
    writer.Int(value);
}

// The length is passed along, so a string with a zero byte inside is written whole.
void put(Writer& writer, const std::string& value) {
    writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

Store::Store(std::string path) : path_(std::move(path)) {
    const std::string text = readFile(path_);
    rapidjson::Document document;
    // The iterative parser keeps nesting off the call stack, however deep a damaged file goes.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError() || !document.IsObject()) return;

    // Other kinds, such as fractions, lists and numbers too large for int, are skipped, and so
    // vanish from the file at the next write.
    for (const auto& [name, value] : document.GetObject()) {
        if (value.IsBool()) values_[textOf(name)] = value.GetBool();
        if (value.IsInt()) values_[textOf(name)] = value.GetInt();
        if (value.IsString()) values_[textOf(name)] = textOf(value);
    }
}

Store::~Store() {
    save();
}

void Store::set(std::string_view key, Value value) {
    const std::scoped_lock lock(mutex_);
    // A new entry starts as false. Without isNew, setting a new key to false would look like no
    // change and never be saved.
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    changed_ = changed_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Store::flush() {
    const std::scoped_lock lock(mutex_);
    flushed_ = true;
}

void Store::saveIfFlushed() {
    const std::scoped_lock lock(mutex_);
    if (std::exchange(flushed_, false)) write();
}

void Store::save() {
    const std::scoped_lock lock(mutex_);
    write();
}

// The caller must hold mutex_. It stays locked during the disk write, so other threads that use
// the store wait.
void Store::write() {
    if (!changed_) return;
    rapidjson::StringBuffer text;
    Writer writer(text);
    writer.StartObject();
    for (const auto& [key, value] : values_) {
        put(writer, key);
        std::visit([&](const auto& held) { put(writer, held); }, value);
    }
    writer.EndObject();
    // A failed write leaves changed_ set, so the next save tries again.
    changed_ = !writeFile(path_, {text.GetString(), text.GetSize()}, Outlast::powerCut);
}

}  // namespace engine
