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

/// Every stored or painted texture in use now. While they are held, one that is asked for again is the same copy,
/// already decoded: held over the building of a scene, what it shares with the scene before is not read anew. Sounds
/// are not held: they are quick to read, and a scene's music and crowd would be in memory together with the next's.
std::vector<std::shared_ptr<const void>> holdAll();

} // namespace assets

} // namespace tc
