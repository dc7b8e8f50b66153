// The player's state and its files. The start-up is in DataSaverStartUp.cpp.
#include "game/core/DataSaver.h"

#include "engine/core/Log.h"
#include "game/core/GearLists.h"

namespace tc {

void DataSaver::SaveData() { energy.followPlayer(); }

bool DataSaver::LoadData() { return false; }

bool DataSaver::DataSaveManagerConversion() { return false; }

SaveClass DataSaver::record() const { return {*this, energy.saved()}; }

void DataSaver::heartsChanged() { energy.SetEnergy(static_cast<int>(hearts), static_cast<int>(maxHearts)); }

void DataSaver::InitializeEquipmentsList() { fillGearLists(equipments, equipsAmount); }

void DataSaver::GarantizarSkins() { guaranteeSkins(equipments, equipsAmount); }

void DataSaver::GiveReward() { coins += 500 * static_cast<float>(passedLevelsStars.at(0).size()); }

} // namespace tc
