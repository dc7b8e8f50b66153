/*
 * Works out one stage number at start and uses it to pick an entry from each list of dressings,
 * which it then writes into the flip-books, smoke and keeper materials.
 */
#include "game/shooting/scenery/stageManager.h"

#include "engine/render/ParticleSystem.h"
#include "game/career/LevelManager.h"
#include "game/core/DataSaver.h"
#include "game/shooting/scenery/animacion_crowd.h"

namespace tc {

namespace {

constexpr int kPrizeWheelStage = 2;

template <class Entry> Entry ofStage(const std::vector<Entry>& byStage, int stage) {
    // Wraps round the list: stage 7 of 3 entries takes entry 1. An empty list gives a default
    // entry.
    return byStage.empty() ? Entry{} : byStage[static_cast<std::size_t>(stage) % byStage.size()];
}

void fill(const Ref<animacion_crowd>& book, stageManager::Perstage pages) {
    if (!book || pages.textures.empty()) return;
    book->sprites = std::move(pages.textures);
    // Shown at once, because the flip-book waits a full interval before it sets its first texture.
    book->mainMat->texture = book->sprites.front();
}

} // namespace

int stageManager::stage() const {
    if (LevelManager::Ruleta) return kPrizeWheelStage;
    // With fewer than two dressings for either the crowd or the flags, everything stays at stage
    // 0.
    const bool hasChoice = crowdTextures.size() >= 2 && banderasTextures.size() >= 2;
    return hasChoice && DataSaver::instance ? DataSaver::instance->currentStage : 0;
}

void stageManager::start() {
    const int current = stage();
    fill(crowdMaterial, ofStage(crowdTextures, current));
    fill(banderasMaterial, ofStage(banderasTextures, current));
    for (const auto& smoke : greenSmoke) smoke->startColor = ofStage(greenSmokeColors, current);
    for (const auto& smoke : yellowSmoke) smoke->startColor = ofStage(yellowSmokeColors, current);

    const Perstage kit = ofStage(goalkeeperTex, current);
    // The shorter list sets the limit, so materials without a texture keep their own.
    for (std::size_t i = 0; i < std::min(goalKeeperMaterial.size(), kit.textures.size()); ++i)
        goalKeeperMaterial[i]->texture = kit.textures[i];
}

} // namespace tc
