#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The values that outlast a run. Any thread may call it.
/// A key that was never written, or written with another type, reads as false, 0 or empty.
class Store {
public:
    using Value = std::variant<bool, int, std::string>;

    /// A missing or damaged file gives an empty store.
    explicit Store(std::string path);
    ~Store();

    bool getBool(std::string_view key) const { return get<bool>(key); }
    int getInt(std::string_view key) const { return get<int>(key); }
    std::string getString(std::string_view key) const { return get<std::string>(key); }
    void set(std::string_view key, Value value);

    /// Asks for the values to be on disk by the end of the frame, however often it is called.
    void flush();
    void saveIfFlushed();
    void save();

private:
    template <class T>
    T get(std::string_view key) const {
        const std::scoped_lock lock(mutex_);
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    void write();

    mutable std::mutex mutex_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
    bool flushed_ = false;
};

Store& store();

}  // namespace engine
