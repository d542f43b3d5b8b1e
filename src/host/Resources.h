#pragma once
// Resources by path, relative to the asset folder. Text files come from disk; pictures,
// materials and templates are registered by the content under a path and looked up here.
// An empty or absolute path, one that climbs out with "..", or one holding a backslash or a
// NUL byte is refused with a log line, for text files and registered resources alike.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace host {

class Log;

class Resources {
public:
    Resources(std::filesystem::path assetRoot, Log& log);

    const std::filesystem::path& assetRoot() const { return assetRoot_; }
    void SetAssetRoot(std::filesystem::path root) { assetRoot_ = std::move(root); }

    // Reads "<root>/<path>", trying "<path>.txt" when the path has no such file. A refused,
    // missing or unreadable file gives no value and a log line.
    std::optional<std::string> LoadText(std::string_view path) const;
    // Whether LoadText would find a file at the path, asked without a log line: for data a
    // build can do without.
    bool HasText(std::string_view path) const;

    // Registered resources of any type (templates, materials, sprites, clips).
    template <class T>
    void Register(std::string_view path, std::shared_ptr<T> resource) {
        if (!IsSafePath(path)) return;
        registry_[Key{std::type_index(typeid(T)), std::string(path)}] = std::move(resource);
        ++registrations_;
    }
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) const {
        if (!IsSafePath(path)) return nullptr;
        auto it = registry_.find(Key{std::type_index(typeid(T)), std::string(path)});
        if (it == registry_.end()) return nullptr;
        return std::static_pointer_cast<T>(it->second);
    }

    // Registrations so far: each a resource made (painted, generated, read), the measure of
    // the work a scene build does on first use.
    size_t registrations() const { return registrations_; }

    // True for relative paths that stay inside the asset folder; logs the refusal otherwise.
    bool IsSafePath(std::string_view path) const;

private:
    std::optional<std::filesystem::path> FindText(std::string_view path) const;

    struct Key {
        std::type_index type;
        std::string path;
        bool operator==(const Key& o) const { return type == o.type && path == o.path; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return k.type.hash_code() ^ (std::hash<std::string>()(k.path) << 1);
        }
    };

    std::filesystem::path assetRoot_;
    Log& log_;
    std::unordered_map<Key, std::shared_ptr<void>, KeyHash> registry_;
    size_t registrations_ = 0;
};

}  // namespace host
