/*
 * Finds assets by path, shares loaded textures and sounds through weak pointers, and reads text
 * and bytes afresh at each call. Textures may also be painted by makers registered for a path
 * prefix, which are asked before the folder. `Carryover` brackets a change of scene: built before
 * it, it notes the textures in use and holds those known to recur, and `built` then learns which
 * ones the new scene uses too.
 */
#include "engine/assets/Assets.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace tc::assets {

namespace {

/// Empty for a path that would lead out of the folder.
std::string locate(std::string_view path, std::string_view extension) {
    // Refuses the two dots anywhere, so a name like "a..b" is turned down as well.
    if (path.find("..") != std::string_view::npos) return {};
    return fmt::format("{}/{}{}", folder(), path, extension);
}

template <class Asset> using Copies = std::map<std::string, std::weak_ptr<Asset>, std::less<>>;

// One map for each asset type, made on first use. Entries stay after their asset has gone, holding
// just an expired pointer.
template <class Asset> Copies<Asset>& loaded() {
    static Copies<Asset> copies;
    return copies;
}

/// Everyone who uses an asset shares one copy, which goes when the last of them does.
template <class Asset> std::shared_ptr<Asset> shared(const std::string& file) {
    std::weak_ptr<Asset>& slot = loaded<Asset>()[file];
    std::shared_ptr<Asset> asset = slot.lock();
    // `asset` must take the new copy before `slot` does, as a weak pointer alone would let it go
    // at once. A failed load leaves the slot empty, so the next request tries again.
    if (!asset) slot = asset = Asset::open(file);
    return asset;
}

template <class Result> Result noteIfMissing(Result result, std::string_view path) {
    if (!result) log::warnOnce(fmt::format("Missing asset \"{}\"", path));
    return result;
}

using TextureMaker = std::function<TexturePtr(std::string_view)>;

std::vector<std::pair<std::string, TextureMaker>>& makers() {
    static std::vector<std::pair<std::string, TextureMaker>> all;
    return all;
}

Copies<Texture>& paintedCopies() {
    static Copies<Texture> copies;
    return copies;
}

/// The stored textures in use, then the painted ones, each by its name.
template <class Visit> void forEachTextureInUse(const Visit& visit) {
    for (const Copies<Texture>* copies : {&loaded<Texture>(), &paintedCopies()}) {
        for (const auto& [name, copy] : *copies) {
            if (TexturePtr alive = copy.lock()) visit(name, std::move(alive));
        }
    }
}

/// The textures that two scenes in a row have shown.
std::set<std::string, std::less<>>& sharedByScenes() {
    static std::set<std::string, std::less<>> names;
    return names;
}

TexturePtr painted(std::string_view path) {
    for (const auto& [prefix, maker] : makers()) {
        // The first registered prefix that fits decides, and the maker gets only the rest: with
        // the prefix "flag/", the path "flag/red" asks for "red".
        if (!path.starts_with(prefix)) continue;
        // The reference stays good even if the maker asks for other painted textures, since a map
        // does not move its entries when it grows.
        std::weak_ptr<Texture>& slot = paintedCopies()[std::string{path}];
        TexturePtr texture = slot.lock();
        if (!texture) slot = texture = maker(path.substr(prefix.size()));
        return texture;
    }
    return nullptr;
}

std::optional<std::string> read(const std::string& file) {
    const std::ifstream in{file, std::ios::binary};
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

} // namespace

const std::string& folder() {
    static const std::string path = [] {
        // A failed lookup leaves the path empty instead of throwing. Otherwise two steps up from
        // the program, as from /usr/bin/game to /usr, give the base.
        std::error_code ignored;
        const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
        return (program.parent_path().parent_path() / "share/topcorner").string();
    }();
    return path;
}

void provideTextures(std::string prefix, TextureMaker maker) {
    // A second maker for a prefix replaces the first and goes to the end of the search order.
    // Textures already painted stay shared for as long as they are used.
    std::erase_if(makers(), [&prefix](const auto& entry) { return entry.first == prefix; });
    makers().emplace_back(std::move(prefix), std::move(maker));
}

TexturePtr findTexture(std::string_view path) {
    if (TexturePtr texture = painted(path)) return texture;
    return shared<Texture>(locate(path, ".png"));
}
TexturePtr texture(std::string_view path) { return noteIfMissing(findTexture(path), path); }
AudioClipPtr sound(std::string_view path) { return noteIfMissing(shared<AudioClip>(locate(path, ".wav")), path); }
std::optional<std::string> text(std::string_view path) { return noteIfMissing(read(locate(path, ".csv")), path); }
std::optional<std::string> bytes(std::string_view file) { return noteIfMissing(read(locate(file, "")), file); }

Carryover::Carryover() {
    forEachTextureInUse([this](const std::string& name, TexturePtr texture) {
        before_.push_back(name);
        // Held so that these survive the gap between the old scene letting go and the new one
        // asking for them.
        if (sharedByScenes().contains(name)) held_.push_back(std::move(texture));
    });
}

void Carryover::built() {
    // The names come from two maps in turn, so they need sorting as a whole for the binary search.
    std::ranges::sort(before_);
    forEachTextureInUse([this](const std::string& name, const TexturePtr& texture) {
        // Besides `texture` itself, and this when it holds it.
        const long holders = texture.use_count() - 1 - (std::ranges::find(held_, texture) != held_.end() ? 1 : 0);
        // A texture kept alive only by `held_` counts 2 - 1 - 1 = 0 holders and is not taken for
        // one the new scene uses.
        if (holders > 0 && std::ranges::binary_search(before_, name)) sharedByScenes().insert(name);
    });
    // Let go only after the count; a held texture that nobody took up is freed here.
    held_.clear();
    before_.clear();
}

} // namespace tc::assets
