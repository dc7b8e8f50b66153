// Stored assets, baked from `content/` by the build and loaded by path, without an extension.
// A missing one is logged once and comes back null, which everything that draws or plays accepts.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tc {

class AudioClip;
class Texture;
using AudioClipPtr = std::shared_ptr<AudioClip>;
using TexturePtr = std::shared_ptr<Texture>;

namespace assets {

/// `share/topcorner`, beside the folder that holds the program.
const std::string& folder();

/// Paints the textures under `prefix` on demand: the maker gets the rest of the path, and answers null for a path
/// that names nothing. They are then found like any other stored texture, and shared in the same way.
void provideTextures(std::string prefix, std::function<TexturePtr(std::string_view rest)> maker);

TexturePtr texture(std::string_view path);
/// For paths that may well name nothing: a miss is not logged.
TexturePtr findTexture(std::string_view path);
AudioClipPtr sound(std::string_view path);
/// A text asset, stored as `<path>.csv`.
std::optional<std::string> text(std::string_view path);
/// Any stored file, by its full name.
std::optional<std::string> bytes(std::string_view file);

/// Carries textures over a change of scene. Of the old scene's, those that two scenes in a row have shown before are
/// held until the new one is built, which gets the same copy, already decoded, if it shows them too. The rest go with
/// the old scene, and are not in memory beside the new one. Sounds are not held: they are quick to read.
class Carryover {
public:
    /// Before the old scene goes.
    Carryover();
    /// Once the new scene is built: notes what it shows of the old one's, and lets go of the rest.
    void built();

private:
    std::vector<TexturePtr> held_;
    std::vector<std::string> before_;
};

} // namespace assets

} // namespace tc
